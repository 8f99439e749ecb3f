#pragma once

#include <string>
#include <string_view>

#include "scenes/figures/figures.h"
#include "services/vocabulary.h"

namespace wex {

class FinalScore;

/// "Levels/Final Scene": the village green after a game, where the results are posted.
void BuildResultsScene();

namespace results {

inline constexpr float kPixelsPerUnit = 100;
inline const std::string kArt = "Sprites/Results/";

/// What the green is dressed for.
struct Occasion {
  bool won = false;
  /// The player's own line went, and how the match ended is not known here.
  bool unknown = false;
  bool twoPlayers = false;
  figures::Villager who = figures::Villager::Tobin;
  figures::Dress dress = figures::Dress::Plain;
};

/// The sky, the village and what goes on in it.
void BuildGreen(const Occasion& occasion);
/// The player, and the zombie who has the last word.
void AddCast(FinalScore& controller, SceneObject& canvas, const Occasion& occasion);
/// Confetti and streamers.
void BuildCelebration(FinalScore& controller);
/// The level-up, the rosettes and their continue button.
void BuildAnnouncements(FinalScore& controller, const Occasion& occasion);

}  // namespace results
}  // namespace wex
