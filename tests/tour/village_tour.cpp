/*
 * Captures each village in the middle of a fight, in both skins, and then a set of effects in an
 * empty level. The fights run until the state of the game fits the picture, not for a fixed time.
 */
#include <algorithm>

#include "platform/animation/animator.h"
#include "playfield/player.h"
#include "playfield/property.h"
#include "scenes/world/effects.h"
#include "services/user_settings.h"
#include "support/play.h"

namespace wex::testing {
namespace {

class VillageTour : public Play, public ::testing::WithParamInterface<std::tuple<int, bool>> {};

TEST_P(VillageTour, InMidFight) {
  constexpr const char* kNames[] = {"market_square", "two_bridges", "two_ramps", "york_hill",
                                    "eyebrows"};
  const auto [level, halloween] = GetParam();
  PrepareRun();
  if (halloween) UserSettings::gamerSkin = UserSettings::SKINS::HALLOWEEN_ALL;
  // Characters rotate with the level: levels 0 to 4 are played by numbers 1, 2, 3, 1 and 2.
  StartRound(level, 8, static_cast<Character>(1 + level % 3));

  // Let them come until the village shows it, and then fight back.
  RunUntil(
      [] {
        // Health is set again at every check, so the hero lasts while a building is worn down
        // below 70 percent.
        Hero().SetHealth(80);
        return std::ranges::any_of(platform::FindAllOfType<Property>(), [](Ref<Property> building) {
          return building->health < building->maxHealth * 0.7;
        });
      },
      90s);
  const std::size_t crowd = ZombiesOnScreen().size();
  // Adding on the left avoids an unsigned subtraction that would wrap for a crowd under three.
  // From a crowd of 10 play stops at 7.
  PlayUntil([&] { return ZombiesOnScreen().size() + 3 <= crowd; });
  RunFor(0.7s);
  Capture(std::string("village_") + kNames[level] + (halloween ? "_halloween" : ""));
}

// Range leaves out its end, giving levels 0 to 4 to match the five names, and ten cases with both
// skins.
INSTANTIATE_TEST_SUITE_P(Each, VillageTour,
                         ::testing::Combine(::testing::Range(0, 5), ::testing::Bool()));

using SceneryTour = Play;

TEST_F(SceneryTour, GustSmokeAndRubble) {
  StartEmptyLevel(0);
  const auto tree = platform::Find("GreenTree(Clone)")->Get<platform::Animator>();
  RunUntil([&] { return tree->StateName() == "Gust"; }, 31s);
  RunFor(1s);
  platform::Instantiate(PoofOfSmokeTemplate(), {-20, -2});
  platform::Instantiate(PurpleSmokeTemplate(), {-14, -2});
  platform::Instantiate(OrangeSmokeTemplate(), Hero().Object().Position());
  platform::Find("home(Clone)")->Get<Property>()->AdjustHealth(-1000);
  RunFor(0.3s);
  Capture("village_effects");
}

}  // namespace
}  // namespace wex::testing
