#pragma once

#include "playfield/global_flock.h"
#include "playfield/property.h"
#include "playfield/zombie.h"
#include "services/dont_destroy.h"
#include "session/game_logic.h"
#include "support/play.h"

namespace wex::testing {

/// The game scene in mid-round, cleared to open ground, with the player standing in a corner.
class Arena : public Play {
 protected:
  using Status = Zombie::Status;

  Arena();

  static DontDestroy& Store() { return *DontDestroy::Instance; }
  static GlobalFlock& Flock() { return *GlobalFlock::Instance; }
  static MapRows OpenGround() { return {kGridRows, std::string(kGridColumns, kFreeCell)}; }
  static int Score() { return Session().GetLevelManager()->GetTotalScore(); }
  static int LivesInPlay() { return Flock().GetZombiesLeft(GlobalFlock::kLivesAndGhosts); }
  static Vec2 PlaceOf(const platform::Component& thing) { return thing.Object().Position().Xy(); }
  static float SizeOf(const Zombie& zombie) { return zombie.Object().LocalScale().x; }

  /// At its walking speed, with strengths of 10.
  static Zombie& Put(Vec2 at, bool super = false);
  /// One that only stands there; the round lasts as long as it does.
  static Zombie& PutBystander(Vec2 at = {-22, 11});
  static Property& PutHouse(Vec2 at);
  /// Has it walk straight on to the cell of a point.
  void Send(Zombie& zombie, Vec2 to);
  /// What a tap with the syringe does to it.
  static void Inject(Zombie& zombie);
};

}  // namespace wex::testing
