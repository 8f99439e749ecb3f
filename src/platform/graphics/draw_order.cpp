/*
 * Decides which renderers are drawn, in what order and with what shift and tint. Sorter walks down
 * from the roots, appending renderers to `drawn` and a sorting key for each to `places`. When a
 * group's subtree is done, its run is sorted and its places give way to a single one, so that
 * nothing from outside can come between its members. Run sorts what remains at the top level.
 */
#include "platform/graphics/draw_order.h"

#include <algorithm>
#include <tuple>

#include "platform/graphics/draw_list.h"
#include "platform/scene/scene.h"
#include "platform/ui/widgets.h"

namespace platform {
namespace {

constexpr float kSunkScale = 0.96f;
constexpr float kSunkDepth = 4.0f / 1080;  // of the view's height
constexpr Color kSunkTint{0.9f, 0.9f, 0.9f};
constexpr Color kDullTint{0.62f, 0.62f, 0.66f};

/// Walks the hierarchy. Each group is sorted when it is complete, and then moves as one run.
class Sorter {
 public:
  explicit Sorter(const Camera& camera)
      : nearest(camera.Object().Position().z), viewHeight(camera.View().height) {}

  // Moves the result out, so a Sorter serves for one run.
  std::vector<Drawn> Run() && {
    drawn.reserve(IndexOf<Renderer>().size());
    for (const SceneObject* root : DrawnRoots()) Visit(*root, {});
    SortFrom(0);
    return std::move(drawn);
  }

 private:
  // Passed down by value: what an object changes reaches its descendants but not its siblings.
  struct Inherited {
    Affine sinking;
    Color tint;
    bool inGroup = false;
  };

  /// A run of `drawn` that takes one place in the order.
  struct Place {
    int depth;
    int order;
    float lowness;
    std::uint64_t serial;
    std::size_t first;
    std::size_t count;

    bool operator<(const Place& other) const {
      // `first` settles ties by the order of the walk, so equal keys do not swap from frame to
      // frame.
      return std::tie(depth, order, lowness, serial, first) <
             std::tie(other.depth, other.order, other.lowness, other.serial, other.first);
    }
  };

  void Visit(const SceneObject& object, Inherited inherited) {
    // Kept from before the components are read, because the group's own place belongs to whatever
    // group surrounds it.
    const bool objectInGroup = inherited.inGroup;
    const SortingGroup* group = nullptr;
    const std::size_t firstDrawn = drawn.size();
    const std::size_t firstPlace = places.size();
    for (const auto& component : object.Components()) {
      if (!component->Running()) continue;
      if (const auto* renderer = dynamic_cast<const Renderer*>(component.get())) {
        if (object.Position().z >= nearest) drawn.push_back({renderer});
      } else if (const auto* found = dynamic_cast<const SortingGroup*>(component.get())) {
        group = found;
        inherited.tint = inherited.tint * group->tint;
        inherited.inGroup = true;
      } else if (const auto* button = dynamic_cast<const Button*>(component.get())) {
        ApplyLooks(*button, inherited);
      }
    }
    // Waits until the components have been gone through, so that a group or button listed after
    // the renderer still affects it.
    for (std::size_t i = firstDrawn; i < drawn.size(); ++i) {
      drawn[i].shift = inherited.sinking;
      drawn[i].shift.origin += object.DrawOffset();
      drawn[i].tint = inherited.tint;
      AddPlace(*drawn[i].renderer, inherited.inGroup, i, 1);
    }
    for (const SceneObject* child : object.Children()) {
      if (child->ActiveInScene()) Visit(*child, inherited);
    }
    // A group that drew nothing gets no place, as a run must have a first entry.
    if (group && drawn.size() > firstDrawn) {
      SortFrom(firstPlace);
      AddPlace(*group, objectInGroup, firstDrawn, drawn.size() - firstDrawn);
    }
  }

  void ApplyLooks(const Button& button, Inherited& inherited) const {
    if (!button.interactable) {
      inherited.tint = inherited.tint * kDullTint;
    } else if (button.Sunk()) {
      const Ref<Renderer> face = button.Object().Get<Renderer>();
      const Vec2 centre = face ? face->Bounds().Centre() : button.Object().Position().Xy();
      // Shrinks about the centre and then moves down. For a centre at x = 10 the origin is 0.4,
      // and 10 * 0.96 + 0.4 is 10 again. In a view 10.8 high the drop is 0.04.
      const Vec2 origin = centre * (1 - kSunkScale) - Vec2{0, kSunkDepth * viewHeight};
      inherited.sinking = inherited.sinking * Scaling({kSunkScale, kSunkScale}, origin);
      inherited.tint = inherited.tint * kSunkTint;
    }
  }

  void AddPlace(const Sorted& sorted, bool inGroup, std::size_t first, std::size_t count) {
    Place place{sorted.SortingDepth(), sorted.sortingOrder, 0, 0, first, count};
    // Outside a group, lower objects come later and so in front: y = -2 gives 2, which sorts after
    // -3 for y = 3. Members of a group keep zeros here and fall back on hierarchy order.
    if (!inGroup) {
      const SceneObject& object = sorted.Object();
      const float y = object.ToWorld().origin.y + object.DrawOffset().y;
      // A value that is not a number would break the ordering that std::sort relies on.
      place.lowness = isnan(y) ? 0 : -y;
      place.serial = object.Serial();
    }
    places.push_back(place);
  }

  /// Puts the runs of the places from `firstPlace` on in order, and forgets those places.
  void SortFrom(std::size_t firstPlace) {
    const auto begin = places.begin() + static_cast<std::ptrdiff_t>(firstPlace);
    // Also true when there are no places, so `begin` is not read in that case.
    if (!std::is_sorted(begin, places.end())) {
      // Taken before sorting, while the first place still marks where the stretch begins.
      Drawn* destination = &drawn[begin->first];
      std::sort(begin, places.end());
      scratch.clear();
      for (auto place = begin; place != places.end(); ++place) {
        // Runs differ in length, so they are gathered in `scratch` first; moving them in place
        // would overwrite others not yet copied.
        const Drawn* run = &drawn[place->first];
        scratch.insert(scratch.end(), run, run + place->count);
      }
      std::ranges::copy(scratch, destination);
    }
    places.erase(begin, places.end());
  }

  float nearest;
  float viewHeight;
  std::vector<Drawn> drawn;
  std::vector<Drawn> scratch;
  std::vector<Place> places;
};

}  // namespace

std::vector<const SceneObject*> DrawnRoots() {
  std::vector<const SceneObject*> roots;
  for (const Component* renderer : IndexOf<Renderer>()) {
    const SceneObject* root = &renderer->Object();
    while (const SceneObject* parent = root->Parent().Get()) root = parent;
    // Comparing with the last root saves entries when neighbours in the index share one. Repeats
    // further apart become adjacent through the sort, and `unique` removes them.
    if (roots.empty() || roots.back() != root) roots.push_back(root);
  }
  std::ranges::sort(roots, {}, &SceneObject::Serial);
  roots.erase(std::unique(roots.begin(), roots.end()), roots.end());
  return roots;
}

std::vector<Drawn> DrawOrder(const Camera& camera) { return Sorter(camera).Run(); }

}  // namespace platform
