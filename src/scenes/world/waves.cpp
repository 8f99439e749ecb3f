/*
 * Covers the open water of the current level with drifting, fading ripples. `FrameStep` does
 * nothing until the level's number changes; then it destroys the old ripples and adds new ones,
 * each with its own animator that loops without further help.
 */
#include "scenes/world/waves.h"

#include "platform/animation/animator.h"
#include "platform/animation/controller.h"
#include "platform/graphics/renderer.h"
#include "platform/graphics/sprite.h"
#include "platform/random.h"
#include "platform/scene/scene.h"
#include "services/dont_destroy.h"
#include "services/user_settings.h"
#include "session/level.h"

namespace wex {
namespace {

constexpr float kRippleTime = 3.2f;

/// With water on every side that is on the map, so that a ripple never drifts on to the bank.
bool IsOpenWater(const Level& level, int column, int row) {
  // Cells off the map count as wet, so water at the map's edge can have ripples too. The grid test
  // comes first, so `CellAt` is asked only about cells that exist.
  const auto wet = [&](int x, int y) {
    return !IsOnGrid(x, y) || CellAt(level.Map, x, y) == kWaterCell;
  };
  return wet(column, row) && wet(column - 1, row) && wet(column + 1, row) && wet(column, row - 1) &&
         wet(column, row + 1);
}

}  // namespace

void Waves::FrameStep() {
  const DontDestroy& store = *DontDestroy::Instance;
  if (shownLevel == store.CurrentGameLevel) return;
  // Noted before the level is looked up, so a number without a level clears the ripples once and
  // is not tried again each frame. The initial -1 makes level 0 count as a change.
  shownLevel = store.CurrentGameLevel;
  for (SceneObject* ripple : Object().Children()) platform::Destroy(ripple);
  const Level* level = store.CurrentLevel();
  if (!level) return;

  for (int row = 0; row < kGridRows; ++row) {
    // Even rows use columns 0, 2, 4 and odd rows 1, 3, 5, like one colour of a chessboard, so no
    // two ripples are in cells that share a side.
    for (int column = row % 2; column < kGridColumns; column += 2) {
      if (!IsOpenWater(*level, column, row)) continue;
      AddRipple(store.GetLocationPoint(column, row) +
                Vec2{0, platform::CosmeticRandom(-0.6f, 0.6f)});
    }
  }
}

void Waves::AddRipple(Vec2 position) {
  SceneObject& ripple = Object().AddChild("Ripple", position);
  auto& crest = ripple.AddChild("Crest").Add<platform::SpriteRenderer>(
      platform::LoadSprite("Sprites/Effects/Wave"));
  crest.SetSorting("Background", 1);
  crest.color.a = 0;

  const float brightest = UserSettings::UsesHalloweenMaps() ? 0.35f : 0.8f;
  // The crest drifts 0.9 units to the right and is fully clear at both ends, which hides its jump
  // back to the start. The clip moves the child, leaving the ripple's own position alone.
  auto& animator = ripple.Add<platform::Animator>(platform::Share(
      platform::Clip("Ripple", kRippleTime)
          .Looping()
          .Position("Crest", {{0, {-0.45f, 0}}, {kRippleTime, {0.45f, 0}, platform::Ease::Linear}})
          .Alpha("Crest", {{0, 0}, {kRippleTime / 2, brightest}, {kRippleTime, 0}})));
  // Speeds of 0.8 to 1.2 give loops of 4 down to about 2.7 seconds. With the random starting
  // point, this keeps the ripples from rising and fading in step.
  animator.speed = platform::CosmeticRandom(0.8f, 1.2f);
  animator.Play("Ripple", platform::CosmeticRandom(0, 1));
}

}  // namespace wex
