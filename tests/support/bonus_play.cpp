/*
 * Gives bonus tests a level where nothing happens by itself, and ways to put an item down, pick it
 * up and use it. The helpers build on each other: Select collects, Collect drops, and each runs
 * the game until its step is done. Fetch walks to an item instead, along a path searched on a grid
 * around the buildings, trees and walls. The helpers that touch the session or the player need a
 * started level.
 */
#include "support/bonus_play.h"

#include <algorithm>
#include <deque>
#include <map>

#include "bonuses/bonus_creator.h"
#include "platform/graphics/camera.h"
#include "platform/physics/physics.h"
#include "scenes/bonuses/items.h"
#include "services/dont_destroy.h"
#include "session/hud.h"
#include "session/level.h"

namespace wex::testing {
namespace {

using enum Bonus::TypeOfBonus;
using platform::MaskOf;

/// Points half a unit apart, along which the player gets from `from` to about `to`.
std::vector<Vec2> WayAround(Vec2 from, Vec2 to) {
  // The space kept free around each point, so that the player's body fits through and not just its
  // centre.
  constexpr Vec2 kElbowRoom{1.1f, 1.3f};
  using Step = std::pair<int, int>;
  // Steps are whole numbers, which compare exactly as map keys. Step (3, -2) is 1.5 to the right
  // of the start and 1 below it.
  const auto pointOf = [&](Step step) {
    return from + Vec2{static_cast<float>(step.first), static_cast<float>(step.second)} / 2;
  };
  const auto solid = MaskOf("Buildings") | MaskOf("Trees") | MaskOf("Wall");
  std::map<Step, Step> cameFrom{{}};
  // Searches breadth first, so the first point near the goal is reached in the fewest steps.
  for (std::deque<Step> open{Step{}}; !open.empty(); open.pop_front()) {
    const auto [x, y] = open.front();
    // On this grid a goal is at most about 0.36 from the nearest point, so 0.6 always takes in
    // one.
    if (Distance(pointOf({x, y}), to) < 0.6f) {
      std::vector<Vec2> way;
      // Goes back from the goal and puts each point in front. The start is left out, so the way is
      // empty when the goal is already near.
      for (Step step{x, y}; step != Step{}; step = cameFrom[step])
        way.insert(way.begin(), pointOf(step));
      return way;
    }
    for (const Step& next : {Step{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}}) {
      const Vec2 point = pointOf(next);
      if (cameFrom.contains(next) || !DontDestroy::Instance->IsInScreenExtent(point)) continue;
      // Marked before the test for obstacles, so that a blocked point is tested once and never
      // walked through.
      cameFrom[next] = {x, y};
      if (platform::OverlapRect(Rect::Around(point, kElbowRoom), solid).empty())
        open.push_back(next);
    }
  }
  // No way found looks the same as being there already.
  return {};
}

}  // namespace

void BonusPlay::StartQuietLevel(int index, Character who) {
  StartEmptyLevel(index, who);
  // These come after the start, because the session and the bonus creator belong to the running
  // level.
  Session().howLongToBonus = 0;
  BonusCreator::Instance->MakeBonuses(false);
  BonusCreator::Instance->SetEnabled(false);
}

void BonusPlay::Approve(int index, std::vector<Kind> kinds) {
  // The levels must be there before their list can be changed. An index outside them throws.
  PrepareRun();
  DontDestroy::Instance->GameLevels.at(index).ApprovedBonusList = std::move(kinds);
}

Property& BonusPlay::Building(std::string_view name) {
  // Buildings are copies of templates and carry the suffix of a copy. The one named must be
  // standing.
  return *platform::Find(std::string(name) + "(Clone)")->Get<Property>();
}

Zombie& BonusPlay::Stand(Vec2 at, bool super) {
  Zombie& zombie = *PutZombie(at, super)->Get<Zombie>();
  zombie.speed = zombie.normalSpeed = zombie.maxSpeed = 1e-4f;
  return zombie;
}

Ref<Bonus> BonusPlay::Drop(Kind kind, Vec2 at) {
  // These three kinds are made from their templates directly and get their state here. An empty
  // template sends the other kinds through the session.
  const Template undealt = kind == DYNAMITE_STICK ? DynamiteTemplate()
                           : kind == FIRE         ? FireTemplate()
                           : kind == SMOKE_SCREEN ? SmokeScreenTemplate()
                                                  : Template{};
  if (!undealt) return Session().InstantiateBonusItem(at.x, at.y, kind)->Get<Bonus>();
  const auto bonus = platform::Instantiate(undealt, at).Get<Bonus>();
  bonus->SetBonusState(Bonus::TypeOfBonusState::TIMER);
  return bonus;
}

Ref<Bonus> BonusPlay::Collect(Kind kind) {
  const auto bonus = Drop(kind, HeroAt());
  // Also ends when the item is gone or after 3 s, so the reference returned may be empty.
  RunUntil([&] { return !bonus || bonus->Collected; }, 3s);
  return bonus;
}

Ref<Bonus> BonusPlay::Select(Kind kind) {
  const auto bonus = Collect(kind);
  PressButtonOf(bonus);
  return bonus;
}

void BonusPlay::PressButtonOf(Ref<Bonus> bonus) {
  const auto& slots = Session().hudScript->GetBonusArray();
  // The button's number is the item's place in the bar: the third slot is BonusButton2. The item
  // must exist and be in the bar.
  const auto slot = std::ranges::find(slots, Ref(bonus->Object())) - slots.begin();
  Press("BonusButton" + std::to_string(slot));
}

bool BonusPlay::Fetch(Ref<SceneObject> item) {
  // An item on the ground has no rotation, so any rotation means that it was picked up. One that
  // has vanished does not count.
  const auto pickedUp = [&] { return item && item->Get<Bonus>()->GetRotation() != Vec3{}; };
  // The way is worked out once, from where the item lies now. The walk stops early at the pickup
  // or at a point not reached in 2 s.
  for (const Vec2 point : WayAround(HeroAt(), item->Position().Xy())) {
    if (pickedUp() || !WalkTo(point, 2s, pickedUp)) break;
  }
  return pickedUp();
}

std::multiset<std::string> BonusPlay::Roots() {
  // A multiset keeps duplicates, so a second object of the same name shows up in a comparison.
  std::multiset<std::string> names;
  for (const auto& object : platform::AllObjectsOnOrOff()) {
    if (!object->Parent()) names.insert(object->Name());
  }
  return names;
}

bool BonusPlay::Sounds(std::string_view clipName) {
  return std::ranges::any_of(
      platform::FindAllOfType<platform::AudioSource>(), [&](const auto& source) {
        // A source may have no clip, so that is checked before the name is read.
        return source->IsPlaying() && source->clip && source->clip->name == clipName;
      });
}

}  // namespace wex::testing
