#pragma once

#include <set>

#include "bonuses/bonus.h"
#include "platform/audio/audio.h"
#include "playfield/player.h"
#include "playfield/property.h"
#include "playfield/zombie.h"
#include "session/game_logic.h"
#include "support/play.h"

namespace wex::testing {

/// Plays with bonuses.
class BonusPlay : public Play {
 protected:
  using Kind = Bonus::TypeOfBonus;
  using State = GameLogic::GameState;

  /// On the first level, away from the buildings and the player.
  static constexpr Vec2 kOpenGround{-12, -6};

  /// A round without zombies, in which the clock deals nothing.
  void StartQuietLevel(int index = 0, Character who = Character::TOBIN);
  /// The level's list of approved kinds, for the games that start from now on.
  void Approve(int index, std::vector<Kind> kinds);

  static Vec2 HeroAt() { return Hero().Object().Position().Xy(); }
  static Property& Building(std::string_view name);
  /// One that stays where it is, and still meets what touches it.
  Zombie& Stand(Vec2 at, bool super = false);

  /// Of any kind: one that no level deals lies in a template of its own.
  static Ref<Bonus> Drop(Kind kind, Vec2 at);
  /// Drops an item on the player, and runs until it has reached the HUD.
  Ref<Bonus> Collect(Kind kind);
  /// Collects an item and presses its button.
  Ref<Bonus> Select(Kind kind);
  void PressButtonOf(Ref<Bonus> bonus);
  /// Steers the player round whatever is in the way, until the item is picked up.
  bool Fetch(Ref<SceneObject> item);

  /// The names of the root objects, switched on or not.
  static std::multiset<std::string> Roots();
  static bool Sounds(std::string_view clipName);
};

}  // namespace wex::testing
