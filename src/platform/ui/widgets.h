#pragma once

#include <string>

#include "platform/graphics/text.h"
#include "platform/scene/event.h"

namespace platform {

/// Makes its object a widget: a rectangle about the object's position, in its own units, which
/// under a canvas are pixels. World position and anchored position are two views of one transform.
class Widget : public Component {
 public:
  explicit Widget(Vec2 size = {100, 100}, Vec2 pivot = {0.5f, 0.5f}) : size(size), pivot(pivot) {}

  Vec2 size;
  /// The point of the rectangle that stands at the object, from (0, 0), lower left, to (1, 1).
  Vec2 pivot;

  /// The point of the parent's rectangle from which the anchored position counts; at first its
  /// middle. Setting it keeps the anchored position.
  Vec2 Anchor() const { return anchor; }
  void SetAnchor(Vec2 newAnchor);
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);

  Rect LocalRect() const;
  Rect WorldRect() const;
  /// A point of the screen in the object's own units, counted from the pivot.
  Vec2 ScreenToLocal(Vec2 point) const;

 private:
  Vec2 anchor{0.5f, 0.5f};
};

/// Scales pixels to world units for the widgets below it, which it draws as one sorting group.
/// It gives its object a `Widget` of the screen's size, and sets the object's scale.
class Canvas : public SortingGroup {
 public:
  /// Makes `object` a canvas that stands in the world.
  static Canvas& InWorld(SceneObject& object, float pixelsPerUnit);
  /// Makes `object` a canvas that always covers the main camera's view.
  static Canvas& OnCamera(SceneObject& object);

  /// Moves one that follows the camera to where the camera is now. Its z stays.
  void Place();
  void OnShown() override { Place(); }

 private:
  bool followsCamera = false;
};

/// Fills its widget's rectangle with a sprite, keeping the sprite's border; without a sprite, with
/// its colour.
class Image : public PictureRenderer {
 public:
  explicit Image(SpritePtr picture = nullptr) { sprite = std::move(picture); }

  /// Fits the sprite inside the rectangle instead of stretching it.
  bool preserveAspect = false;
  /// The share of its width that shows, from the left.
  float fillAmount = 1;

  Rect LocalBounds() const override;
  void Draw(DrawList& list, const Placement& placement) const override;
};

/// Sets a text in its widget's rectangle, and shrinks it until it fits.
class Text : public TextRenderer {
 public:
  /// The size that it is drawn in, after shrinking.
  float FittedSize() const;
  /// False when even the smallest size spills over.
  bool Fits() const;

  Rect LocalBounds() const override;
  void Draw(DrawList& list, const Placement& placement) const override;

 private:
  friend class TextField;
  int caret = -1;  ///< the character before which a caret stands, if any
};

/// Makes its object's renderer, an `Image` or a `SpriteRenderer`, take the pointer. The object is
/// drawn sunk while it is held, and raises `clicked` when it is let go of in place.
class Button : public Component {
 public:
  Event<> clicked;
  /// When false it is drawn dull, and swallows presses.
  bool interactable = true;

  /// Subscribes for the life of the button.
  Button& OnClick(std::function<void()> handler);
  bool Sunk() const;

  void OnHidden() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 private:
  bool held = false;
  bool fingerInPlace = false;
  std::int64_t risesAtFrame = 0;
};

/// Lets the player edit one line of plain text, once the object's `Image` has been pressed.
class TextField : public Component {
 public:
  Ref<Text> display;
  int characterLimit = 24;
  /// When the player has changed the value.
  Event<const std::string&> changed;
  /// When Enter is pressed or the focus is lost.
  Event<const std::string&> editEnded;

  const std::string& Value() const { return value; }
  void SetValue(std::string newValue);
  bool Focused() const { return focused; }
  void SetFocused(bool on);

  void OnCreated() override { Show(); }
  void OnHidden() override;
  void OnPressed() override { SetFocused(true); }
  void FrameStep() override;

 private:
  void Show();

  std::string value;
  bool focused = false;
  int caret = 0;
  int framesSinceStroke = 0;
};

/// Whether a text field, retained or immediate, has the keyboard.
bool TextIsBeingTyped();

/// The object that a finger put down at this point of the screen would go to, or none.
Ref<SceneObject> PointerTargetAt(Vec2 screenPoint);

}  // namespace platform
