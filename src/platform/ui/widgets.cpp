/*
 * Places and draws the retained widgets. Widget converts between anchored and local positions
 * using the parent's rectangle, and Canvas sets the scale that makes units below it pixels. Image
 * and Text take their bounds from the Widget on the same object, so drawing and pointer tests use
 * one rectangle.
 */
#include "platform/ui/widgets.h"

#include "platform/frame_steps.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/draw_list.h"
#include "platform/graphics/sprite.h"
#include "platform/graphics/text_layout.h"
#include "platform/scene/scene.h"

namespace platform {
namespace {

/// Empty for an object that is not a widget.
Rect WidgetRect(const SceneObject& object) {
  const Ref<Widget> widget = object.Get<Widget>();
  return widget ? widget->LocalRect() : Rect{};
}

/// In the units of the object's parent.
Vec2 AnchorPoint(const SceneObject& object, Vec2 anchor) {
  const Rect parent = object.Parent() ? WidgetRect(*object.Parent()) : Rect{};
  // A parent 200 wide with its pivot in the middle starts at x -100, so anchor 0 gives -100 and
  // anchor 1 gives 100. Without a parent widget the rectangle is empty and the point is the
  // origin.
  return {parent.x + parent.width * anchor.x, parent.y + parent.height * anchor.y};
}

Canvas& AddCanvas(SceneObject& object) {
  Ref<Widget> widget = object.Get<Widget>();
  if (!widget) widget = object.Add<Widget>();
  widget->size = ScreenSize();
  return object.Add<Canvas>();
}

}  // namespace

void Widget::SetAnchor(Vec2 newAnchor) {
  // Read before the anchor changes, as it is counted from the anchor. Going from 0.5 to 1 in a
  // parent 200 wide therefore moves the object 100 to the right.
  const Vec2 position = AnchoredPosition();
  anchor = newAnchor;
  SetAnchoredPosition(position);
}

Vec2 Widget::AnchoredPosition() const {
  return Object().LocalPosition().Xy() - AnchorPoint(Object(), anchor);
}

void Widget::SetAnchoredPosition(Vec2 position) {
  Object().SetLocalPosition({position + AnchorPoint(Object(), anchor), Object().LocalPosition().z});
}

Rect Widget::LocalRect() const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }

Rect Widget::WorldRect() const { return Object().ToWorld().Bounds(LocalRect()); }

Vec2 Widget::ScreenToLocal(Vec2 point) const {
  return Object().ToWorld().InversePoint(Camera::Main()->ScreenToWorld(point));
}

Canvas& Canvas::InWorld(SceneObject& object, float pixelsPerUnit) {
  object.SetLocalScale(1 / pixelsPerUnit);
  return AddCanvas(object);
}

Canvas& Canvas::OnCamera(SceneObject& object) {
  Canvas& canvas = AddCanvas(object);
  canvas.followsCamera = true;
  // Place does nothing until the flag is set, so an OnShown during AddCanvas could not have placed
  // it.
  canvas.Place();
  return canvas;
}

void Canvas::Place() {
  if (!followsCamera) return;
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  SceneObject& object = Object();
  // The orthographic size is half the height of the view: 5 on a screen 1000 high makes a pixel
  // 0.01 units.
  const float unit = 2 * camera->orthographicSize / static_cast<float>(ScreenHeight());
  const Vec3 outer = object.Parent() ? object.Parent()->WorldScale() : Vec3{1, 1, 1};
  // Dividing by the parent's scale cancels it: under a parent scaled by 2, 0.01 becomes 0.005.
  const Vec3 scale{unit / outer.x, unit / outer.y, 1};
  const Vec3 position{camera->Object().Position().Xy(), object.Position().z};
  // This runs for every pointer lookup, so a transform that is already right is not written again.
  if (object.LocalScale() != scale) object.SetLocalScale(scale);
  if (object.Position() != position) object.SetPosition(position);
}

void frame::PlaceCanvases() {
  for (Component* canvas : IndexOf<Canvas>()) static_cast<Canvas*>(canvas)->Place();
}

Rect Image::LocalBounds() const { return WidgetRect(Object()); }

void Image::Draw(DrawList& list, const Placement& placement) const {
  Rect rect = LocalBounds();
  // The centre is taken from the whole rectangle, before `fillAmount` narrows it below.
  const Affine toPixels = placement.toPixels * Flip(rect.Centre());
  if (!sprite) {
    rect.width *= Clamp01(fillAmount);
    list.Fill(toPixels, rect, color * placement.tint);
    return;
  }
  const Picture& picture = *sprite->SourceTexture()->Shown();
  Stretch stretch{1 / picture.density, fillAmount};
  if (preserveAspect) {
    rect = FitInside(rect, sprite->Area().Size());
    // The border must shrink with the sprite, so the scale follows the fitted width instead of the
    // density: 100 texels in 50 units give 0.5.
    stretch.unitsPerTexel = rect.width / sprite->Area().width;
  }
  list.AddStretched(picture, sprite->Area(), toPixels, rect, color * placement.tint, stretch);
}

float Text::FittedSize() const {
  return static_cast<float>(style.size) * Layout(LocalBounds().Size()).scale;
}

bool Text::Fits() const { return Layout(LocalBounds().Size()).fits; }

Rect Text::LocalBounds() const { return WidgetRect(Object()); }

void Text::Draw(DrawList& list, const Placement& placement) const {
  const Rect box = LocalBounds();
  // Uses the same layout and box as Fits and FittedSize, so what they report is what is drawn.
  DrawText(list, Layout(box.Size()), placement.toPixels, box,
           {style, color, placement.tint, caret});
}

}  // namespace platform
