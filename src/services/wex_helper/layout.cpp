/*
 * Measures scene objects and works out where the HUD, the scores and other items belong in the
 * camera's view. The position functions combine an object's size with the view's edges and return
 * a place without moving anything; their corner lists hold the lower left and then the upper
 * right, as GetLowerLeftAndUpperRight builds them. Other functions act on the scene at once, by
 * scaling an object, switching tagged objects, shifting things in depth or widening the camera.
 */
#include "platform/graphics/camera.h"
#include "platform/graphics/sprite.h"
#include "platform/scene/scene.h"
#include "platform/ui/widgets.h"
#include "services/dont_destroy.h"
#include "services/wex_helper.h"
#include "session/aspect_ratio.h"

namespace wex {
namespace {

using platform::Camera;
using platform::ScreenHeight;
using platform::ScreenWidth;
using platform::SpriteRenderer;
using platform::Widget;

constexpr Vec2 kNoSize{-1, -1};
constexpr Vec3 kNowhere{-10000, -10000, -10000};
/// From the top of the screen to the middle of the scores.
constexpr float kScoreDrop = 1.5f;

Ref<SpriteRenderer> PictureOf(Ref<SceneObject> object) {
  return object ? object->Get<SpriteRenderer>() : nullptr;
}

// The object must have a Widget. Its size is multiplied by the object's own scale only, not by
// those of its parents.
Vec2 SizeInParent(const SceneObject& object) {
  const Vec3 scale = object.LocalScale();
  return WexHelper::GetWorldRect(*object.Get<Widget>(), scale.x, scale.y).Size();
}

// Changes only z, and does nothing when no object of that name is found.
void MoveInDepth(std::string_view name, float z) {
  if (const auto object = platform::Find(name)) object->SetZ(z);
}

void SwitchAllTagged(std::string_view tag, bool on) {
  for (const auto& object : platform::FindAllWithTag(tag)) {
    if (object) object->SetActive(on);
  }
}

std::string_view SignOfPlayer() {
  switch (DontDestroy::Instance->GetPlayAs()) {
    case CharacterchoiceArrows::CHARACTER_CHOICE::TILDA:
      return "TildaHud";
    case CharacterchoiceArrows::CHARACTER_CHOICE::MILO:
      return "MiloHud";
    // Every choice but Tilda and Milo shows this sign.
    default:
      return "TobinHud";
  }
}

}  // namespace

void WexHelper::ScaleSceneObject(Ref<SceneObject> object, bool reposition) {
  if (!object) return;
  // GetScaleVector is 1 on each axis, so with it both the scale and the position stay as they
  // were.
  const auto scaled = [scale = GetScaleVector()](Vec3 v) {
    return Vec3{v.x * scale.x, v.y * scale.y, v.z * scale.z};
  };
  object->SetLocalScale(scaled(object->LocalScale()));
  if (reposition) object->SetPosition(scaled(object->Position()));
}

Vec2 WexHelper::GetWorldWidthHeight(Ref<SceneObject> object) {
  if (const auto picture = PictureOf(object)) return picture->Bounds().Size();
  const auto widget = object ? object->Get<Widget>() : nullptr;
  return widget ? widget->size : kNoSize;
}

Vec2 WexHelper::GetWorldSizesWidthHeight(Ref<SceneObject> object) {
  const auto picture = PictureOf(object);
  if (!picture || !picture->sprite) return kNoSize;
  // Pixels over pixels per unit: 200 pixels at 100 per unit make 2 world units, whatever the
  // object's scale.
  return picture->sprite->Area().Size() / picture->sprite->PixelsPerUnit();
}

Vec2 WexHelper::GetScreenWidthHeight(Ref<SceneObject> object) {
  return PictureOf(object) ? DontDestroy::CalculatePixelSizes(object, {}).Xy() : kNoSize;
}

Rect WexHelper::GetWorldRect(const Widget& widget, float scaleX, float scaleY) {
  // Only the corner goes through the object's transform. The size takes just the scales passed in,
  // so a caller that wants a parent's scale counted must include it.
  const Vec2 corner = widget.Object().ToWorld().Point(widget.LocalRect().Min());
  return {corner.x, corner.y, widget.size.x * scaleX, widget.size.y * scaleY};
}

std::vector<Vec2> WexHelper::GetLowerLeftAndUpperRight() {
  const Rect view = Camera::Main()->View();
  return {view.Min(), view.Max()};
}

Vec3 WexHelper::CentreOnScreen(Ref<SceneObject> object) {
  const auto picture = PictureOf(object);
  // Half the width to the left and half the height up: a picture of 4 by 2 gives (-2, 1). Without
  // a picture the result is the default vector.
  return picture ? Vec3{-picture->Bounds().width / 2, picture->Bounds().height / 2} : Vec3{};
}

Vec2 WexHelper::GetScreenLeftAndTop() {
  const auto camera = Camera::Main();
  return camera->Object().Position().Xy() -
         Vec2{camera->Aspect(), 1 / camera->Aspect()} * camera->orthographicSize;
}

Vec3 WexHelper::WorkOutMoneyBagPosition(Vec3 position, float height) {
  constexpr int kTopMargin = 128;
  const Vec2 above{position.x, position.y + height};
  // The place above is preferred, and the one equally far below is taken when it would reach the
  // top margin: on a screen 1080 high, from 952 up. Both are built from x and y alone, so the z of
  // `position` is not carried over.
  const bool tooHigh =
      Camera::Main()->WorldToScreen(above).y >= static_cast<float>(ScreenHeight() - kTopMargin);
  return tooHigh ? Vec2{position.x, position.y - height} : above;
}

WorldExtent WexHelper::CreateWorldExtent(const Rect& area) {
  return {area.x, area.y, area.x + 2 * area.width, area.y + 2 * area.height};
}

Vec3 WexHelper::CalculateHudPosition(Ref<SceneObject> hud, const std::vector<Vec2>& corners) {
  if (!hud || corners.size() != 2) return kNowhere;
  // Half a width in from the right edge: with the edge at 9 and a HUD 4 wide, x is 7.
  return {corners[1].x - GetWorldWidthHeight(hud).x / 2, 0};
}

Vec3 WexHelper::CalculateHudPosition(Ref<SceneObject> hud, const WorldExtent& extent) {
  constexpr float kInset = 10;
  if (!hud) return kNowhere;
  return {extent.x2 - GetWorldWidthHeight(hud).x / 2 - kInset, 0};
}

Vec3 WexHelper::CalculateScorePosition(Ref<SceneObject> score, const std::vector<Vec2>& corners) {
  if (!score || corners.size() != 2) return kNowhere;
  // One and a half widths and a small gap from the left edge: with the edge at -9 and a width of
  // 2, x is -5.5.
  return {corners[0].x + 1.5f * SizeInParent(*score).x + 0.5f, corners[1].y - kScoreDrop};
}

Vec3 WexHelper::CalculateHighScorePosition(Ref<SceneObject> highScore,
                                           const std::vector<Vec2>& corners, Ref<SceneObject> hud) {
  if (!highScore || corners.size() != 2) return kNowhere;
  // The HUD's full width comes off first, so the high score stands to its left: with the edge at
  // 9, a HUD 4 wide and a score 2 wide, x is 4.
  return {corners[1].x - GetWorldWidthHeight(hud).x - SizeInParent(*highScore).x / 2,
          corners[1].y - kScoreDrop};
}

Vec3 WexHelper::CalculateZombiesLeftPosition(Ref<SceneObject> zombiesLeft,
                                             const std::vector<Vec2>& corners) {
  if (!zombiesLeft || corners.size() != 2) return kNowhere;
  // A tenth of the height below the top edge: a height of 5 under a top of 5 gives 4.5.
  return {0, corners[1].y - SizeInParent(*zombiesLeft).y / 10};
}

void WexHelper::ShowOrHideHudElements(bool show) {
  constexpr float kSignZ = 30;
  constexpr float kBackgroundZ = 20;
  // Only the depth changes, so the objects stay switched on while hidden.
  MoveInDepth(SignOfPlayer(), show ? kSignZ : kHiddenZ);
  MoveInDepth("HUDBackground", show ? kBackgroundZ : kHiddenZ);
}

void WexHelper::ShowOrHideProperty(bool show) { SwitchAllTagged("Property", show); }

void WexHelper::ShowOrHideVeg(bool show) { SwitchAllTagged("Veg", show); }

void WexHelper::ShowOrHideBonuses(bool show) { SwitchAllTagged("Bonus", show); }

void WexHelper::ShowOrHideRisingText(bool show) { SwitchAllTagged("ScoreText", show); }

void WexHelper::SetAspectRatio() {
  constexpr float kNarrowBelow = 1.6f;
  constexpr float kDesignAspect = 16.0f / 9;
  const auto camera = Camera::Main();
  // The view's width is its size times the aspect, so this factor restores the width of a 16:9
  // screen: at 4:3 it is 4/3. It multiplies the current size, so a second call on the same camera
  // would widen the view again.
  if (camera->Aspect() < kNarrowBelow) camera->orthographicSize *= kDesignAspect / camera->Aspect();
}

Vec2 WexHelper::GetAspectRatio() {
  return AspectRatio::GetAspectRatio(ScreenWidth(), ScreenHeight());
}

}  // namespace wex
