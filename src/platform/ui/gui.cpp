/*
 * Runs an immediate-mode interface in two kinds of pass over one shared State. BeginGuiPass opens
 * each: the input pass reads touches and lets controls claim taps and keystrokes, while pass 1
 * records an Element for each thing asked for. DrawLastPass later draws that record in the order
 * of the calls, and ControlAt searches it for what a finger would hit. Callers must ask for the
 * same controls in both passes, and feed returned values back in, for the picture to match the
 * input.
 */
#include "platform/ui/gui.h"

#include <algorithm>
#include <map>

#include "platform/engine.h"
#include "platform/frame_steps.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/sprite.h"
#include "platform/graphics/text_layout.h"
#include "platform/ui/gui_frame.h"
#include "platform/ui/gui_skin.h"
#include "platform/ui/line_editing.h"

namespace platform::gui {
namespace {

constexpr Vec2 kPadding{12, 6};
constexpr float kSunkDepth = 3;
constexpr Color kSunkTint{0.9f, 0.9f, 0.9f};
constexpr Vec2 kThumbSize{40, 56};
constexpr int kFieldLimit = 256;

/// One thing that the last pass asked for. Its area has y upwards.
struct Element {
  Rect area;
  Color tint;
  SpritePtr background;
  TexturePtr picture;  ///< on a background it keeps its shape; alone it fills the area
  std::string text;
  Style style;
  int caret = -1;
  bool control = false;
};

/// Where a finger came down, and where it is or was lifted.
struct Stroke {
  Vec2 from;
  Vec2 to;

  bool Within(Rect area) const { return area.Contains(from) && area.Contains(to); }
};

struct State {
  Skin skin = DefaultSkin();
  Color color;
  bool drawing = false;
  std::vector<Element> elements;

  // Strokes stay here from frame to frame until the finger lifts, which moves them to `taps`.
  std::map<int, Stroke> held;  ///< by finger
  std::vector<Stroke> taps;    ///< those of this frame that no control has claimed yet

  /// A field has nothing but its area to be known by.
  std::optional<Rect> focus;
  bool focusSeen = false;
  int caret = 0;
  int framesSinceStroke = 0;

  // A finger is followed from its Began on; later phases of one that is not in `held` are skipped.
  // `to` is set in the same step as `from`, so a stroke that has just begun already has both ends.
  void ReadTouches() {
    for (const Touch& touch : Touches()) {
      if (touch.phase == TouchPhase::Began) {
        held[touch.finger].from = touch.position;
        // A press elsewhere takes the focus at once, before any control is asked for in this pass.
        if (focus && !focus->Contains(touch.position)) focus.reset();
      }
      const auto stroke = held.find(touch.finger);
      if (stroke == held.end()) continue;
      stroke->second.to = touch.position;
      if (touch.phase == TouchPhase::Ended) taps.push_back(held.extract(stroke).mapped());
    }
  }

  // Both ends of the tap must lie in the area, so sliding off before lifting cancels a press.
  // Claimed taps are removed: of two overlapping controls the one asked for first gets the tap,
  // and two fingers lifted together on one button make one press.
  bool ClaimTap(Rect area) {
    return std::erase_if(taps, [&](const Stroke& tap) { return tap.Within(area); }) > 0;
  }

  void Add(Element element) {
    element.tint = element.tint * color;
    if (drawing) elements.push_back(std::move(element));
  }
};

State& Gui() { return PerRun<State>(); }

// Turns an area measured from the top into one measured from the bottom. On a screen 1000 high, an
// area at y 100 with height 50 ends at 150, so its lower edge becomes 850.
Rect OnScreen(Rect area) {
  area.y = static_cast<float>(ScreenHeight()) - area.Max().y;
  return area;
}

Element Plaque(Rect area, std::string_view text, const Style& style, const Style& skinStyle) {
  return {.area = OnScreen(area),
          .background = style.background ? style.background : skinStyle.background,
          .text = std::string(text),
          .style = style};
}

bool AddButton(Element button) {
  State& state = Gui();
  // Touches are tested against the area as it was before sinking, so the drawn shift does not move
  // the edge that a finger must stay within.
  const Rect area = button.area;
  if (std::ranges::any_of(state.held, [&](const auto& each) { return each.second.Within(area); })) {
    button.area.y -= kSunkDepth;
    button.tint = kSunkTint;
  }
  button.control = true;
  state.Add(std::move(button));
  return state.ClaimTap(area);
}

void Draw(const Element& element, DrawList& list, const Affine& toPixels) {
  const auto stretch = [&](const Picture& picture, Rect area, Rect rect) {
    list.AddStretched(picture, area, toPixels, rect, element.tint, {1 / picture.density});
  };
  Rect inner = element.area;
  if (const SpritePtr& sprite = element.background) {
    stretch(*sprite->SourceTexture()->Shown(), sprite->Area(), element.area);
    // Padding comes off both sides: a background of 200 by 60 leaves 176 by 48 for the picture and
    // text.
    inner = Rect::Around(inner.Centre(), inner.Size() - kPadding * 2);
  }
  if (element.picture) {
    const Picture& picture = *element.picture->Shown();
    stretch(picture, picture.Whole(),
            element.background ? FitInside(inner, picture.Whole().Size()) : inner);
  }
  // An empty text still goes on to be drawn when it has a caret, so that an empty field shows its
  // focus.
  if (element.text.empty() && element.caret < 0) return;
  // A label may spill out of its area, but what stands on a control must stay on it.
  const TextStyle& style = element.style.text;
  const TextLayout layout = element.control
                                ? FitText(element.text, style, inner.Size())
                                : SetText(element.text, style, style.wrap ? inner.width : 0);
  DrawText(list, layout, toPixels, inner,
           {style, element.style.textColor, element.tint, element.caret});
}

}  // namespace

Skin& CurrentSkin() { return Gui().skin; }

void SetColor(Color color) { Gui().color = color; }

Color CurrentColor() { return Gui().color; }

void Label(Rect area, std::string_view text, const Style& style) {
  Gui().Add({.area = OnScreen(area), .text = std::string(text), .style = style});
}

void Box(Rect area, std::string_view text, const Style& style) {
  Gui().Add(Plaque(area, text, style, CurrentSkin().box));
}

void DrawTexture(Rect area, const TexturePtr& texture) {
  Gui().Add({.area = OnScreen(area), .picture = texture});
}

bool Button(Rect area, std::string_view text, const Style& style) {
  return AddButton(Plaque(area, text, style, CurrentSkin().button));
}

bool Button(Rect area, const TexturePtr& picture) {
  return AddButton(
      {.area = OnScreen(area), .background = CurrentSkin().button.background, .picture = picture});
}

float Slider(Rect area, float value) {
  State& state = Gui();
  const Rect track = OnScreen(area);
  // Reaches half a thumb beyond each end of the track, because the thumb is centred on the value
  // and hangs over there.
  const Rect reach = Rect::Around(track.Centre(), {track.width + kThumbSize.x, kThumbSize.y});
  const auto follow = [&](const Stroke& stroke) {
    // Where the stroke began decides whether it drags this slider, so the finger may wander off
    // it. With a track at x 100 and 200 wide, a finger at 150 gives 0.25 and one at 350 is held at
    // 1.
    if (reach.Contains(stroke.from)) value = Clamp01((stroke.to.x - track.x) / track.width);
  };
  for (const auto& [finger, stroke] : state.held) follow(stroke);
  // A finger lifted in this frame still sets its last position. The next pass has cleared it, so
  // the caller must pass in the value it was given.
  for (const Stroke& stroke : state.taps) follow(stroke);

  const Rect thumb = Rect::Around({track.x + track.width * value, track.Centre().y}, kThumbSize);
  state.Add({.area = track, .background = state.skin.field.background, .control = true});
  state.Add({.area = thumb, .background = state.skin.button.background, .control = true});
  return value;
}

bool BareButton(Rect area, const TexturePtr& picture) {
  return AddButton({.area = OnScreen(area), .picture = picture});
}

std::string TextField(Rect area, std::string text, const Style& style) {
  State& state = Gui();
  Element field = Plaque(area, text, style, state.skin.field);
  if (state.ClaimTap(field.area)) {
    state.focus = field.area;
    state.caret = static_cast<int>(DecodeUtf8(text).size());
    state.framesSinceStroke = 0;
  }
  // The area is the field's identity: one that is asked for at another place or size no longer
  // matches and loses the focus.
  if (state.focus == field.area) {
    state.focusSeen = true;
    if (CaretLit(state.framesSinceStroke)) field.caret = state.caret;
    for (const Keystroke& stroke : Keystrokes()) {
      // Keystrokes count in the input pass alone, or each would be applied twice. Once Enter or
      // Escape has dropped the focus, the remaining ones are ignored.
      if (state.drawing || !state.focus) break;
      state.framesSinceStroke = 0;
      if (!EditLine(text, state.caret, stroke, kFieldLimit)) state.focus.reset();
    }
  }
  // Typed text is shown as it stands, on one line, whatever the style says.
  field.style.text.markup = false;
  field.style.text.wrap = false;
  field.control = true;
  state.Add(std::move(field));
  return text;
}

void DrawLastPass(DrawList& list, const Affine& screenToPixels) {
  for (const Element& element : Gui().elements) Draw(element, list, screenToPixels);
}

bool ControlAt(Vec2 screenPoint) {
  return std::ranges::any_of(Gui().elements, [&](const Element& element) {
    return element.control && element.area.Contains(screenPoint);
  });
}

bool FieldHasFocus() { return Gui().focus.has_value(); }

}  // namespace platform::gui

namespace platform::frame {

void BeginGuiPass(int pass) {
  gui::State& state = gui::Gui();
  state.drawing = pass == 1;
  // Cleared for both passes, so a tap that no control claimed in the input pass cannot press
  // something in the drawing pass.
  state.taps.clear();
  if (state.drawing) {
    state.elements.clear();
    return;
  }
  // No field with the focused area was asked for since the last input pass, so the focus goes.
  // This must come before the flag is cleared for the passes ahead.
  if (!state.focusSeen) state.focus.reset();
  state.focusSeen = false;
  ++state.framesSinceStroke;
  state.ReadTouches();
}

void ResetGuiColor() { gui::SetColor({}); }

}  // namespace platform::frame
