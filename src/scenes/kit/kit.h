#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/ui/widgets.h"
#include "services/vocabulary.h"

/// The widgets that every scene is made of.
///
/// They stand under a canvas, so lengths are pixels. `at` is a widget's middle, from its parent's
/// middle, with y upwards. What is added later is drawn on top. A `key` is a language key, whose
/// text the widget shows and keeps in the chosen language; with "" it stays blank for a rule to
/// fill. Each function gives the object that it has made.
namespace wex::kit {

using Action = std::function<void()>;

inline constexpr Color kInk = Color::Hex(0x33202a);
inline constexpr Color kPaper = Color::Hex(0xf4e6c4);
inline constexpr Color kWhite = Color::Hex(0xfffbe8);
inline constexpr Color kWood = Color::Hex(0x8a5a3a);
inline constexpr Color kOrange = Color::Hex(0xdc7826);
inline constexpr Color kGold = Color::Hex(0xe8b93e);
inline constexpr Color kRed = Color::Hex(0xcf5a43);
inline constexpr Color kGrass = Color::Hex(0x7dae58);
inline constexpr Color kWater = Color::Hex(0x4f9fc4);
inline constexpr Color kPurple = Color::Hex(0x7b5aa6);
inline constexpr Color kGrey = Color::Hex(0xa9a5a6);
inline constexpr Color kDim = Color::Hex(0x1c1426, 0.62f);

inline constexpr char kTitleFont[] = "Fonts/Big_Bottom_Typeface_Normal";
inline constexpr char kBodyFont[] = "Fonts/Quicksand-Bold";

/// How a text looks.
struct Lettering {
  platform::TextStyle style;
  Color color;

  Lettering Aligned(platform::Align align) const;
  Lettering Left() const { return Aligned(platform::Align::MiddleLeft); }
  Lettering Right() const { return Aligned(platform::Align::MiddleRight); }
  /// For what a player has typed: no markup, one line.
  Lettering Plain() const;
};
/// Titles, buttons and numbers: chunky, with an ink outline, legible on anything.
Lettering Title(int size = 44, Color color = kWhite);
/// Chunky without an outline, for headings on paper.
Lettering Heading(int size = 42, Color color = kWood);
/// Running text.
Lettering Body(int size = 34, Color color = kInk);

/// A root canvas that stands in the world.
SceneObject& WorldCanvas(std::string name, Vec2 position, float pixelsPerUnit,
                         std::string_view sortingLayer, int sortingOrder = 0);
/// A root canvas that covers the main camera's view. The camera must have been made.
SceneObject& ScreenCanvas(std::string name, std::string_view sortingLayer, int sortingOrder = 0);

/// A rectangle that draws nothing.
SceneObject& AddGroup(SceneObject& parent, std::string name, Vec2 at = {},
                      Vec2 size = {1920, 1080});
/// Without a size it is as large as the picture has texels.
SceneObject& AddImage(SceneObject& parent, std::string name, std::string_view sprite, Vec2 at,
                      Vec2 size = {});
/// The picture keeps its proportions, and is as large as fits into `size`.
SceneObject& AddFittedImage(SceneObject& parent, std::string name, std::string_view sprite, Vec2 at,
                            Vec2 size);
/// A text that wraps in its rectangle and shrinks to fit it.
SceneObject& AddLabel(SceneObject& parent, std::string name, std::string_view key, Vec2 at,
                      Vec2 size, const Lettering& lettering = Body());
/// The same with a text that is alike in every language, such as a number.
SceneObject& AddLiteral(SceneObject& parent, std::string name, std::string text, Vec2 at, Vec2 size,
                        const Lettering& lettering);

/// Orange is the main action, red one that cannot be undone, and grey is inactive.
enum class Paint { Orange, Wood, Grey, Red };
/// "Sprites/Kit/ButtonOrange" and so on.
SpritePtr ButtonSprite(Paint paint);
inline constexpr Vec2 kButtonSize{340, 104};

/// Has an `Image`, a `Button` and a `CustomButton`; its first child is the text.
SceneObject& AddButton(SceneObject& parent, std::string name, std::string_view key, Vec2 at,
                       Vec2 size = kButtonSize, Paint paint = Paint::Orange, Action onClick = {});
/// A round button whose first child shows "Sprites/Kit/Icons/<icon>": Close, Left, Right, Up, Plus,
/// Tick, Pause, Play, Info, Home, Camera, Music, Sound, MusicOff or SoundOff.
SceneObject& AddIconButton(SceneObject& parent, std::string name, std::string_view icon, Vec2 at,
                           Paint paint = Paint::Wood, Action onClick = {}, float diameter = 104);
/// Any picture as a button, without children.
SceneObject& AddPictureButton(SceneObject& parent, std::string name, std::string_view sprite,
                              Vec2 at, Action onClick = {}, Vec2 size = {});

/// Paper ("Sprites/Kit/Panel") in a wooden frame 40 pixels wide. It swallows presses.
SceneObject& AddPanel(SceneObject& parent, std::string name, Vec2 at, Vec2 size);
/// The same with a ribbon, its first child, across the top edge. That covers 70 pixels of it.
SceneObject& AddPanel(SceneObject& parent, std::string name, Vec2 at, Vec2 size,
                      std::string_view titleKey);
/// The text on the ribbon of such a panel.
SceneObject& TitleOf(SceneObject& panel);
/// A red ribbon, 130 pixels high, whose first child is the text.
SceneObject& AddRibbon(SceneObject& parent, std::string name, std::string_view key, Vec2 at,
                       float width = 680);
/// Darkens the whole view, and swallows the presses meant for what lies beneath.
SceneObject& AddDimmer(SceneObject& parent, std::string name = "Dimmer");

/// A button 72 pixels square. Its first child is the tick, which is off; a label, which takes
/// presses too, follows to the right.
SceneObject& AddTickBox(SceneObject& parent, std::string name, std::string_view key, Vec2 at,
                        Action onClick = {}, float labelWidth = 260);
/// A tick by itself, to be moved onto a box.
SceneObject& AddTick(SceneObject& parent, std::string name, Vec2 at = {});
/// Has a `TextField`.
SceneObject& AddTextField(SceneObject& parent, std::string name, Vec2 at, Vec2 size = {700, 88});
/// Gives the knob, which bears `name` and a `SliderDrag` that reports 0 to 1. Its parent is the
/// track, with a `sliderClicked`. The slider must not move once it has started.
SceneObject& AddSlider(SceneObject& parent, std::string name, Vec2 at, float width = 690);

/// Gives the immediate-mode interface the same look, for this run.
void UseGuiSkin();

}  // namespace wex::kit
