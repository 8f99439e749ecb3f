/*
 * Turns the scene into a draw list, either to show it or to rehearse which pictures it needs.
 * ComposeFrame takes the sorted renderers from DrawOrder and puts the last GUI pass on top, and
 * CaptureScreen paints such a list into a texture. The rehearsals walk the hierarchy themselves,
 * without sorting, and read the pictures off the resulting quads. Sight uses the end of the
 * camera's animation, so that pictures on its way count as in sight before it gets there.
 */
#include "platform/graphics/compose.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <variant>

#include "platform/animation/animator.h"
#include "platform/animation/controller.h"
#include "platform/engine.h"
#include "platform/frame_steps.h"
#include "platform/graphics/draw_order.h"
#include "platform/graphics/software_painter.h"
#include "platform/graphics/sprite.h"
#include "platform/graphics/sprite_catalogue.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/gui_frame.h"

namespace platform {
namespace {

/// How far around the output a picture counts as in sight, as a share of the output's size: what
/// sways or slides a little at the edge is there when it shows.
constexpr float kSightMargin = 0.125f;

// While `paint` is empty, CaptureScreen uses the software painter.
struct CapturePainter {
  std::function<Bitmap(const DrawList&)> paint;
};

/// Takes `view`, which has y upwards, to the whole of the list's output.
Affine ViewToPixels(Rect view, const DrawList& list) {
  const Vec2 scale{static_cast<float>(list.Width()) / view.width,
                   -static_cast<float>(list.Height()) / view.height};
  // The negative y scale turns the picture over, and the origin brings the view's upper left to
  // pixel 0, 0. A view from -8, -5 of 16 by 10 on 1600 by 1000 pixels gets a scale of 100, -100
  // and an origin of 800, 500, so y = 5 lands on row 0.
  return Scaling(scale, {-view.x * scale.x, -view.Max().y * scale.y});
}

/// Switched off, and made ready only once it is shown.
bool LeftOut(const SceneObject& object) { return !object.Active() && !object.PlannedWhileOff(); }

// Does not ask whether a renderer is enabled, as a rehearsal wants the pictures of those switched
// off too.
void DrawItsRenderers(const SceneObject& object, const Affine& worldToPixels, DrawList& list) {
  for (const auto& component : object.Components()) {
    if (const auto* renderer = dynamic_cast<const Renderer*>(component.get())) {
      renderer->Draw(list, {worldToPixels * object.ToWorld(), worldToPixels});
    }
  }
}

void Rehearse(const SceneObject& object, const Affine& worldToPixels, DrawList& list) {
  // Ends the walk for the whole subtree; RehearseLeftOut picks up at just such objects.
  if (LeftOut(object)) return;
  DrawItsRenderers(object, worldToPixels, list);
  for (const SceneObject* child : object.Children()) Rehearse(*child, worldToPixels, list);
}

// Asks nothing of the children: what hangs below an object that is left out is hidden along with
// it.
void DrawAllOf(const SceneObject& object, const Affine& worldToPixels, DrawList& list) {
  DrawItsRenderers(object, worldToPixels, list);
  for (const SceneObject* child : object.Children()) DrawAllOf(*child, worldToPixels, list);
}

/// What the rehearsal leaves out.
void RehearseLeftOut(const SceneObject& object, const Affine& worldToPixels, DrawList& list) {
  if (LeftOut(object)) return DrawAllOf(object, worldToPixels, list);
  for (const SceneObject* child : object.Children()) RehearseLeftOut(*child, worldToPixels, list);
}

/// The local position that the clip takes its object to, if it moves the object itself.
std::optional<Vec2> EndOfMove(const Clip& clip) {
  // A loop comes back to its start, so it has no place to end at.
  if (clip.loop) return std::nullopt;
  for (const Clip::Track& track : clip.tracks) {
    const auto* keys = std::get_if<Keys<Vec2>>(&track.keys);
    // An empty path means the animated object itself, not one below it. A track without keys has
    // no last value to read.
    if (track.path.empty() && track.property == Clip::Property::Position && keys &&
        !keys->empty()) {
      return keys->back().value;
    }
  }
  return std::nullopt;
}

/// Where the camera's animation is to leave it in the world, while it is still on its way.
std::optional<Vec2> Destination(const Camera& camera) {
  const SceneObject& object = camera.Object();
  const Ref<Animator> animator = object.Get<Animator>();
  // Without a running animation that still has some way to go, the camera stays where it is as far
  // as planning goes.
  if (!animator || !animator->Running() || !animator->Controller() ||
      animator->NormalizedTime() >= 1) {
    return std::nullopt;
  }
  const std::string state = animator->StateName();
  for (const auto& each : animator->Controller()->states) {
    // A state with several clips has no single end to read, so it yields no destination.
    if (each.name != state || each.clips.size() != 1) continue;
    const std::optional<Vec2> end = EndOfMove(each.clips.front());
    if (!end) return std::nullopt;
    const Ref<SceneObject> parent = object.Parent();
    // The keys hold local positions. The parent's transform takes them to the world; for a root
    // the two are the same.
    return parent ? parent->ToWorld().Point(*end) : *end;
  }
  return std::nullopt;
}

/// The upright rectangle around the quad, in pixels.
Rect Bounds(const Quad& quad) {
  Vec2 min = quad.corners[0];
  Vec2 max = min;
  for (const Vec2 corner : quad.corners) {
    min = {std::min(min.x, corner.x), std::min(min.y, corner.y)};
    max = {std::max(max.x, corner.x), std::max(max.y, corner.y)};
  }
  return {min.x, min.y, max.x - min.x, max.y - min.y};
}

Rect Union(const Rect& a, const Rect& b) {
  const Vec2 min{std::min(a.x, b.x), std::min(a.y, b.y)};
  const Vec2 max{std::max(a.Max().x, b.Max().x), std::max(a.Max().y, b.Max().y)};
  return {min.x, min.y, max.x - min.x, max.y - min.y};
}

}  // namespace

void ComposeFrame(DrawList& list, int width, int height) {
  list.Begin(width, height);
  list.background = Color::Hex(0);
  if (const Ref<Camera> camera = Camera::Main()) {
    // Comes before the draw order and the transforms are read, since both depend on where objects
    // stand.
    frame::PlaceCanvases();
    list.background = camera->background.WithAlpha(1);
    const Affine worldToPixels = ViewToPixels(camera->View(), list);
    for (const auto& [renderer, shift, tint] : DrawOrder(*camera)) {
      // Read from right to left: from the object to the world, then the shift of draw offsets and
      // sunk buttons in world units, then to pixels.
      renderer->Draw(list,
                     {worldToPixels * shift * renderer->Object().ToWorld(), worldToPixels, tint});
    }
  }
  // Drawn without a camera too. The GUI is laid out for the configured screen, so mapping
  // WholeScreen to the list scales it to an output of another size.
  gui::DrawLastPass(list, ViewToPixels(WholeScreen(), list));
}

std::optional<Vec2> CameraDestination() {
  const Ref<Camera> camera = Camera::Main();
  return camera ? Destination(*camera) : std::nullopt;
}

std::optional<Vec2> CameraPosition() {
  const Ref<Camera> camera = Camera::Main();
  return camera ? std::optional(camera->Object().Position().Xy()) : std::nullopt;
}

bool CameraGoneFar(std::optional<Vec2> from) {
  constexpr float kFar = 0.25f;
  const Ref<Camera> camera = Camera::Main();
  // With no camera or no earlier position there is nothing to compare, and that counts as not far.
  if (!camera || !from) return false;
  const Vec2 shift = camera->Object().Position().Xy() - *from;
  const Rect view = camera->View();
  // Either direction is enough: in a view of 16 by 9, 4 units sideways or 2.25 up or down.
  return std::abs(shift.x) >= kFar * view.width || std::abs(shift.y) >= kFar * view.height;
}

Rect Sight(int width, int height) {
  const Rect output{0, 0, static_cast<float>(width), static_cast<float>(height)};
  Rect sight = output;
  if (const Ref<Camera> camera = Camera::Main()) {
    const Rect view = camera->View();
    const Vec2 here = camera->Object().Position().Xy();
    const Vec2 shift = Destination(*camera).value_or(here) - here;
    // World units to pixels, with y turned over because pixels count downwards.
    const Vec2 pixels{shift.x * output.width / view.width, -shift.y * output.height / view.height};
    // Covers the start, the end and the box between them. If a camera with a view 16 wide moves 8
    // to the right on 1600 pixels, this spans 0 to 2400, and the margin of 200 makes it -200 to
    // 2600.
    sight = Union(output, {pixels.x, pixels.y, output.width, output.height});
  }
  const Vec2 margin = output.Size() * kSightMargin;
  return {sight.x - margin.x, sight.y - margin.y, sight.width + 2 * margin.x,
          sight.height + 2 * margin.y};
}

std::vector<PlannedPicture> RehearseScene(int width, int height) {
  return RehearseScene(width, height, Sight(width, height));
}

std::vector<PlannedPicture> RehearseScene(int width, int height, Rect sight) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return {};
  // In a rehearsal the list keeps quads that are off the output or fully transparent, which a list
  // for showing would drop.
  DrawList list(DrawList::Purpose::Rehearsal);
  list.Begin(width, height);
  const Affine worldToPixels = ViewToPixels(camera->View(), list);
  for (const SceneObject* root : DrawnRoots()) Rehearse(*root, worldToPixels, list);

  std::vector<PlannedPicture> pictures;
  std::unordered_map<const Picture*, std::size_t> seen;
  for (const Quad& quad : list.Quads()) {
    // Plain colour needs no picture.
    if (!quad.picture) continue;
    // Offers the index that a new entry would get; for a picture already seen, the stored index
    // comes back instead.
    const auto [found, isNew] = seen.try_emplace(quad.picture, pictures.size());
    // The list holds bare pointers, so the plan takes shared ownership to outlive it.
    if (isNew) pictures.push_back({quad.picture->shared_from_this(), quad.level, false});
    PlannedPicture& planned = pictures[found->second];
    // Lower levels are finer, so the smallest one wins. One quad in sight is enough to put the
    // whole picture in sight.
    planned.finestLevel = std::min(planned.finestLevel, quad.level);
    planned.inSight = planned.inSight || sight.Overlaps(Bounds(quad));
  }
  return pictures;
}

std::vector<PicturePtr> PicturesHeld(std::int64_t sinceFrame) {
  // Stays empty without a camera, so that nothing is struck from the pictures in demand.
  std::unordered_set<const Picture*> leftOut;
  if (const Ref<Camera> camera = Camera::Main()) {
    DrawList list(DrawList::Purpose::Rehearsal);
    list.Begin(ScreenWidth(), ScreenHeight());
    const Affine worldToPixels = ViewToPixels(camera->View(), list);
    // A root that is switched off has no renderer in the index.
    for (const Ref<SceneObject>& object : AllObjectsOnOrOff()) {
      // Starts from roots alone, as the walk reaches the children itself; otherwise subtrees would
      // be drawn again for each of their objects.
      if (!object->Parent()) RehearseLeftOut(*object, worldToPixels, list);
    }
    for (const Quad& quad : list.Quads()) leftOut.insert(quad.picture);
  }
  // A scene that expects a folder may show any of it, through whatever it makes later.
  for (const PicturePtr& picture : PicturesExpected(sinceFrame)) leftOut.erase(picture.get());
  std::vector<PicturePtr> held = PicturesInDemand(sinceFrame);
  std::erase_if(held, [&](const PicturePtr& picture) { return leftOut.contains(picture.get()); });
  return held;
}

void SetCapturePainter(std::function<Bitmap(const DrawList&)> paint) {
  PerRun<CapturePainter>().paint = std::move(paint);
}

TexturePtr CaptureScreen() {
  DrawList list;
  // The list is painted right after it is composed, while the pictures its quads point to are
  // still there.
  ComposeFrame(list, ScreenWidth(), ScreenHeight());
  const auto& paint = PerRun<CapturePainter>().paint;
  return std::make_shared<Texture>(paint ? paint(list) : SoftwarePainter().Paint(list));
}

}  // namespace platform
