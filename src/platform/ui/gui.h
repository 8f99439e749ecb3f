#pragma once

#include <string>
#include <string_view>

#include "platform/graphics/text.h"

/// The immediate-mode interface, for use inside `GuiPass`. It is drawn over everything else.
/// Rectangles are in screen pixels from the upper left.
namespace platform::gui {

struct Style {
  TextStyle text{.align = Align::UpperLeft, .wrap = false};
  Color textColor;
  SpritePtr background;  ///< for boxes, buttons and fields; none takes the skin's
};

/// What is used where a call names no style.
struct Skin {
  Style label;
  Style box;
  Style button;
  Style field;
};
Skin& CurrentSkin();

/// Multiplies what is drawn after it. It is white again at the start of each `GuiPass`.
void SetColor(Color color);
Color CurrentColor();

void Label(Rect area, std::string_view text, const Style& style = CurrentSkin().label);
void Box(Rect area, std::string_view text, const Style& style = CurrentSkin().box);
/// Stretched to fill, keeping its border if it has one.
void DrawTexture(Rect area, const TexturePtr& texture);
/// True in exactly one pass for each press.
bool Button(Rect area, std::string_view text, const Style& style = CurrentSkin().button);
bool Button(Rect area, const TexturePtr& picture);
/// The picture alone, without the skin's background.
bool BareButton(Rect area, const TexturePtr& picture);
/// From 0 at the left to 1. Gives the value as the player has dragged it.
float Slider(Rect area, float value);
/// Gives the text as the player has edited it.
std::string TextField(Rect area, std::string text, const Style& style = CurrentSkin().field);

}  // namespace platform::gui
