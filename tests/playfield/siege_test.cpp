#include <map>

#include "platform/clock.h"
#include "playfield/global_flock.h"
#include "playfield/property.h"
#include "playfield/zombie.h"
#include "services/dont_destroy.h"
#include "session/game_logic.h"
#include "support/play.h"

namespace wex::testing {
namespace {

using platform::FindAllOfType;
using Status = Zombie::Status;

class Siege : public Play, public ::testing::WithParamInterface<int> {
 protected:
  struct Track {
    Vec2 place;
    double since = 0;
    bool gotIn = false;
  };

  /// False when it is stuck, or stands where nobody can.
  static ::testing::AssertionResult Follow(const Zombie& zombie, Track& track) {
    constexpr double kLongestStandstill = 4;
    const Vec2 place = zombie.Object().Position().Xy();
    const auto failure = [&](const char* what) {
      return ::testing::AssertionFailure() << zombie.Object().Name() << what << place.x << ", "
                                           << place.y << ", " << NameOf(zombie.CurrentStatus());
    };
    if (track.since == 0 || zombie.CurrentStatus() == Status::ATTACKING_PROPERTY ||
        Distance(place, track.place) > 0.5f) {
      track.place = place;
      track.since = platform::GameTime();
    }
    if (platform::GameTime() - track.since > kLongestStandstill) return failure(" is stuck at ");

    track.gotIn |= zombie.CurrentStatus() != Status::HEADING_TO_EDGE_OF_MAP &&
                   DontDestroy::Instance->GetMapXAndY(place.x, place.y);
    if (track.gotIn && !IsNearGround(place)) return failure(" is off the ground at ");
    return ::testing::AssertionSuccess();
  }

  /// A diagonal step may graze the corner of a blocked cell.
  static bool IsNearGround(Vec2 place) {
    const DontDestroy& store = *DontDestroy::Instance;
    for (int degrees = 0; degrees < 360; degrees += 45) {
      const Vec2 point = place + Vec2{0.3f, 0}.Rotated(static_cast<float>(degrees));
      if (store.IsValidMapPositionForFriendlies(store.GetMapXAndY(point.x, point.y), false)) {
        return true;
      }
    }
    return false;
  }
};

TEST_P(Siege, AHundredZombiesGetInKeepBusyAndLevelTheVillage) {
  StartEmptyLevel(GetParam());
  Hero().SetEnabled(false);
  Hero().Object().SetPosition({100, 100});
  const auto buildings = FindAllOfType<Property>();
  GlobalFlock::Instance->SetNumberOfZombies(100, 0);
  // A long siege gives more chances to get stuck.
  for (const auto& building : buildings)
    building->maxHealth = building->startHealth = building->health *= 5;

  std::map<const Zombie*, Track> tracks;
  RunUntil(
      [&] {
        for (const auto& zombie : FindAllOfType<Zombie>()) {
          EXPECT_TRUE(Follow(*zombie, tracks[zombie.Get()]));
        }
        return HasFailure() || GameLogic::IsOver(Session().GetGameState());
      },
      600s);

  EXPECT_EQ(tracks.size(), 100U);
  for (const auto& [zombie, track] : tracks) EXPECT_TRUE(track.gotIn) << zombie->Object().Name();
  for (const auto& building : buildings) EXPECT_EQ(building->health, 0);
  EXPECT_EQ(Session().GetGameState(), GameLogic::GameState::LOST_ALL_PROPERTIES_DESTROYED);
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, Siege, ::testing::Range(0, 5));

}  // namespace
}  // namespace wex::testing
