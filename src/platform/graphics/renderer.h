#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace platform {

class DrawList;
struct Placement;

/// Names the sorting layers from back to front. "Default" must be among them.
void SetSortingLayers(std::vector<std::string> names);

/// Has a place in the order of drawing: by sorting layer, then by sorting order, then with what is
/// lower on the screen in front, then with what was created later in front.
class Sorted : public Component {
 public:
  int sortingOrder = 0;

  const std::string& SortingLayer() const;
  /// An unknown name throws.
  void SetSortingLayer(std::string_view name);
  void SetSorting(std::string_view layerName, int order);
  /// Its layer's place among the layers, counted from "Default".
  int SortingDepth() const { return depth; }

 private:
  int depth = 0;
};

/// Makes all that is drawn by its object and below it take one place in the order, the group's.
/// Inside, things go by layer and order, and then in the order of the hierarchy. Groups nest.
class SortingGroup : public Sorted {
 public:
  /// Multiplies the colour of everything in the group.
  Color tint;
};

/// Something that is drawn.
class Renderer : public Sorted {
 public:
  Color color;
  /// The topmost drawn renderer with this flag under a finger takes it, and keeps it until release.
  /// The components of its object are told. With none that listens it swallows the press.
  bool takesPointer = false;

  /// In its object's own units.
  virtual Rect LocalBounds() const = 0;
  /// In the world.
  Rect Bounds() const;

  virtual void Draw(DrawList& list, const Placement& placement) const = 0;
};

/// A renderer that shows one sprite, or nothing.
class PictureRenderer : public Renderer {
 public:
  SpritePtr sprite;
  bool flipX = false;
  bool flipY = false;

 protected:
  /// The transform that applies the flips, about `centre`.
  Affine Flip(Vec2 centre) const;
};

class SpriteRenderer : public PictureRenderer {
 public:
  explicit SpriteRenderer(SpritePtr picture = nullptr) { sprite = std::move(picture); }

  /// When not zero, the sprite is stretched to this many units, keeping its border.
  Vec2 size;

  Rect LocalBounds() const override;
  void Draw(DrawList& list, const Placement& placement) const override;
};

/// A round glow that brightens whatever is drawn before it.
class Light : public Renderer {
 public:
  float intensity = 1;
  float range = 1;

  Rect LocalBounds() const override;
  void Draw(DrawList& list, const Placement& placement) const override;
};

}  // namespace platform
