/*
 * Provides the letterings, the canvases and the basic widgets on which the rest of the kit is
 * built. Images and labels both start as an AddGroup rectangle and then receive the component that
 * draws. A label with a key also gets a Translated component, which compares the player's chosen
 * language with the one it last used and fetches the text anew when they differ.
 */
#include "platform/graphics/sprite.h"
#include "platform/scene/scene.h"
#include "scenes/kit/kit.h"
#include "services/dont_destroy.h"
#include "services/user_settings.h"

namespace wex::kit {
namespace {

using platform::Text;
using platform::Widget;

/// Keeps a text in the chosen language, until a rule writes something else into it.
class Translated : public platform::Component {
 public:
  Translated(Text& label, std::string_view key) : label(label), key(key) { Translate(); }

  // Catches up with a change of language made while the label was hidden, without waiting for the
  // next step.
  void OnShown() override { FrameStep(); }
  void FrameStep() override {
    // The second test protects text written by others: once the label differs from what was last
    // written here, a change of language leaves it alone.
    if (language != UserSettings::gamerChosenLanguage && label->text == written) Translate();
  }

 private:
  void Translate() {
    // Without the instance, `language` keeps its initial "none yet", which matches no chosen
    // language. FrameStep therefore tries again until the instance exists, as long as the label is
    // still blank.
    if (!DontDestroy::Instance) return;
    language = UserSettings::gamerChosenLanguage;
    written = DontDestroy::Instance->GetLanguageString(key);
    label->text = written;
  }

  Ref<Text> label;
  std::string key;
  std::string language = "none yet";
  std::string written;
};

// The outline's colour is set for every lettering, but its width only by Title.
Lettering InFont(const char* font, int size, Color color) {
  return {{.font = platform::LoadFont(font), .size = size, .outlineColor = kInk}, color};
}

}  // namespace

Lettering Lettering::Aligned(platform::Align align) const {
  // Works on a copy, so calls can be chained and a shared lettering stays as it was.
  Lettering aligned = *this;
  aligned.style.align = align;
  return aligned;
}

Lettering Lettering::Plain() const {
  Lettering plain = *this;
  plain.style.markup = false;
  plain.style.wrap = false;
  return plain;
}

Lettering Title(int size, Color color) {
  // The outline grows with the text: size 44 gets 4.4.
  constexpr float kOutlineShare = 0.1f;
  Lettering title = InFont(kTitleFont, size, color);
  title.style.outline = static_cast<float>(size) * kOutlineShare;
  return title;
}

Lettering Heading(int size, Color color) { return InFont(kTitleFont, size, color); }

Lettering Body(int size, Color color) { return InFont(kBodyFont, size, color); }

SceneObject& WorldCanvas(std::string name, Vec2 position, float pixelsPerUnit,
                         std::string_view sortingLayer, int sortingOrder) {
  SceneObject& canvas = platform::CreateObject(std::move(name), position);
  platform::Canvas::InWorld(canvas, pixelsPerUnit).SetSorting(sortingLayer, sortingOrder);
  return canvas;
}

SceneObject& ScreenCanvas(std::string name, std::string_view sortingLayer, int sortingOrder) {
  SceneObject& canvas = platform::CreateObject(std::move(name));
  platform::Canvas::OnCamera(canvas).SetSorting(sortingLayer, sortingOrder);
  return canvas;
}

SceneObject& AddGroup(SceneObject& parent, std::string name, Vec2 at, Vec2 size) {
  SceneObject& group = parent.AddChild(std::move(name), at);
  group.Add<Widget>(size);
  return group;
}

SceneObject& AddImage(SceneObject& parent, std::string name, std::string_view sprite, Vec2 at,
                      Vec2 size) {
  SpritePtr picture = platform::LoadSprite(sprite);
  // A size of zero counts as none given. If no sprite was loaded, the size stays as it came, so an
  // image without one ends up as an empty rectangle.
  if (picture && size == Vec2{}) size = picture->Area().Size();
  SceneObject& image = AddGroup(parent, std::move(name), at, size);
  image.Add<platform::Image>(std::move(picture));
  return image;
}

SceneObject& AddFittedImage(SceneObject& parent, std::string name, std::string_view sprite, Vec2 at,
                            Vec2 size) {
  SceneObject& image = AddImage(parent, std::move(name), sprite, at, size);
  image.Get<platform::Image>()->preserveAspect = true;
  return image;
}

SceneObject& AddLabel(SceneObject& parent, std::string name, std::string_view key, Vec2 at,
                      Vec2 size, const Lettering& lettering) {
  SceneObject& label = AddGroup(parent, std::move(name), at, size);
  Text& text = label.Add<Text>();
  text.style = lettering.style;
  text.color = lettering.color;
  // The component copies the key, so the caller's characters need not outlive this call. Without a
  // key nothing here ever rewrites the text.
  if (!key.empty()) label.Add<Translated>(text, key);
  return label;
}

SceneObject& AddLiteral(SceneObject& parent, std::string name, std::string text, Vec2 at, Vec2 size,
                        const Lettering& lettering) {
  // The empty key keeps the translation away from the literal.
  SceneObject& label = AddLabel(parent, std::move(name), "", at, size, lettering);
  label.Get<Text>()->text = std::move(text);
  return label;
}

}  // namespace wex::kit
