#pragma once

#include "frontend/characterchoice_arrows.h"
#include "services/vocabulary.h"
#include "support/engine_test.h"

namespace wex {
class GameLogic;
class Player;
}  // namespace wex

namespace wex::testing {

using Character = CharacterchoiceArrows::CHARACTER_CHOICE;

/// How well the scripted player plays.
struct Skill {
  float tapsPerSecond = 4;
  /// A tap lands up to this many world units beside its mark.
  float aimError = 0;
  /// Only enemies this near the player are tapped, and the buildings are left to their fate.
  float guardsOnlyWithin = 0;
};

/// Plays the shipped scenes.
class Play : public EngineTest {
 protected:
  /// Starts the game as `main` does, and runs to the splash scene's first frame.
  void Launch();
  /// Runs until that scene is the active one and has had its first frame.
  bool RunUntilScene(std::string_view name, Duration limit = 30s);

  /// Makes what the splash scene would, pool included, unless this run has it already. The profile
  /// and the session store can be changed after it.
  void PrepareRun();
  /// The next start of the game, as far as `PrepareRun` takes it.
  void Reboot();
  /// Goes straight to the first frame of the game scene, in the mode that the session store holds.
  void StartLevel(int index, Character who = Character::TOBIN);
  /// The same and past the countdown, but the round's zombies never come.
  void StartEmptyLevel(int index, Character who = Character::TOBIN);
  /// The same, and past the countdown of that round.
  void StartRound(int index, int round, Character who = Character::TOBIN);

  static GameLogic& Session();
  static Player& Hero();
  /// The living zombies that a tap can reach, and the ghosts likewise.
  static std::vector<Ref<SceneObject>> ZombiesOnScreen();
  static std::vector<Ref<SceneObject>> GhostsOnScreen();
  /// Takes a zombie from the pool and stands it at a point of the world.
  static Ref<SceneObject> PutZombie(Vec2 at, bool super = false);

  // The scripted player, who uses only touches.

  /// Taps whichever enemy is nearest to the player or a building, until `done`. False, and the test
  /// fails, when that has not come true within `limit`.
  bool PlayUntil(const std::function<bool()>& done, Duration limit = 120s, Skill skill = {});
  /// Pushes the stick straight towards a point until the player is there, or `done`.
  bool WalkTo(Vec2 target, Duration limit = 15s, const std::function<bool()>& done = {});
};

}  // namespace wex::testing
