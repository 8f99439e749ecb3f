/*
 * Composes the kit's buttons, panels, tick boxes and text fields from its images, groups and
 * labels. AddPictureButton is the root of the other buttons, which add their text, icon or tick as
 * children. The order of those children is part of the contract, because callers reach them by
 * index. UseGuiSkin carries the same letterings and sprites over to the immediate-mode interface.
 */
#include <algorithm>

#include "platform/graphics/sprite.h"
#include "platform/ui/gui.h"
#include "scenes/kit/kit.h"
#include "session/custom_button.h"

namespace wex::kit {
namespace {

using platform::Image;

/// A button's side shows below its face, which lifts the face's middle by this share of the height.
constexpr float kFaceLift = 0.055f;

// The paint's value is the index, so the names must stay in the order of the enum. A name also
// becomes part of a path, such as "ButtonRed" or "RoundRed", so a new paint needs its pictures
// too.
std::string NameOf(Paint paint) {
  constexpr const char* kNames[] = {"Orange", "Wood", "Grey", "Red"};
  return kNames[static_cast<int>(paint)];
}

// An empty action is not registered, so the button is there with nothing attached, and a caller
// can add a handler later.
void MakeButton(SceneObject& object, Action onClick) {
  platform::Button& button = object.Add<platform::Button>();
  if (onClick) button.OnClick(std::move(onClick));
}

}  // namespace

SpritePtr ButtonSprite(Paint paint) {
  return platform::LoadSprite("Sprites/Kit/Button" + NameOf(paint));
}

SceneObject& AddPictureButton(SceneObject& parent, std::string name, std::string_view sprite,
                              Vec2 at, Action onClick, Vec2 size) {
  SceneObject& button = AddImage(parent, std::move(name), sprite, at, size);
  MakeButton(button, std::move(onClick));
  return button;
}

SceneObject& AddButton(SceneObject& parent, std::string name, std::string_view key, Vec2 at,
                       Vec2 size, Paint paint, Action onClick) {
  SceneObject& button = AddPictureButton(
      parent, std::move(name), "Sprites/Kit/Button" + NameOf(paint), at, std::move(onClick), size);
  // For the default size of 340 by 104, the text is lifted by 5.72 pixels to the middle of the
  // face, has 300 by 84 pixels of room, and is set at size 43, cut down from 43.68.
  AddLabel(button, "Text", key, {0, size.y * kFaceLift}, size - Vec2{40, 20},
           Title(static_cast<int>(size.y * 0.42f)));
  button.Add<CustomButton>().SetLanguageLabel(std::string(key));
  return button;
}

SceneObject& AddIconButton(SceneObject& parent, std::string name, std::string_view icon, Vec2 at,
                           Paint paint, Action onClick, float diameter) {
  const Vec2 size{diameter, diameter};
  SceneObject& button = AddPictureButton(
      parent, std::move(name), "Sprites/Kit/Round" + NameOf(paint), at, std::move(onClick), size);
  // At the default diameter of 104, the icon is about 64 pixels wide and raised by about 4.
  AddImage(button, "Icon", "Sprites/Kit/Icons/" + std::string(icon), {0, diameter * 0.04f},
           size * 0.62f);
  return button;
}

SceneObject& AddPanel(SceneObject& parent, std::string name, Vec2 at, Vec2 size) {
  SceneObject& panel = AddImage(parent, std::move(name), "Sprites/Kit/Panel", at, size);
  panel.Get<Image>()->takesPointer = true;
  return panel;
}

SceneObject& AddPanel(SceneObject& parent, std::string name, Vec2 at, Vec2 size,
                      std::string_view titleKey) {
  // The name is copied here and not moved, because the ribbon's name is made from it next.
  SceneObject& panel = AddPanel(parent, name, at, size);
  // Must be the panel's first child, where TitleOf looks for it. The width is 68% of the panel's
  // within limits: a panel of 1260 gets 856.8, while one of 500 gets 480 instead of 340.
  AddRibbon(panel, name + "Ribbon", titleKey, {0, size.y / 2 - 6},
            std::clamp(size.x * 0.68f, 480.0f, 860.0f));
  return panel;
}

// The ribbon, then its text. On a panel made without a title, the first child would be whatever
// the caller added first.
SceneObject& TitleOf(SceneObject& panel) { return panel.Child(0).Child(0); }

SceneObject& AddRibbon(SceneObject& parent, std::string name, std::string_view key, Vec2 at,
                       float width) {
  SceneObject& ribbon = AddImage(parent, std::move(name), "Sprites/Kit/Ribbon", at, {width, 130});
  AddLabel(ribbon, "Text", key, {0, 14}, {width - 170, 90}, Title(58));
  return ribbon;
}

SceneObject& AddDimmer(SceneObject& parent, std::string name) {
  // Larger than any view, whatever the screen's shape and wherever the parent stands.
  SceneObject& dimmer = AddGroup(parent, std::move(name), {}, {6000, 4000});
  Image& shade = dimmer.Add<Image>();
  shade.color = kDim;
  shade.takesPointer = true;
  return dimmer;
}

SceneObject& AddTick(SceneObject& parent, std::string name, Vec2 at) {
  return AddImage(parent, std::move(name), "Sprites/Kit/Tick", at);
}

SceneObject& AddTickBox(SceneObject& parent, std::string name, std::string_view key, Vec2 at,
                        Action onClick, float labelWidth) {
  SceneObject& box =
      AddPictureButton(parent, std::move(name), "Sprites/Kit/Box", at, std::move(onClick));
  // Comes before the label, so that the tick is the first child whether or not there is a label.
  AddTick(box, "Tick").SetActive(false);
  if (key.empty()) return box;

  // With the default width of 260 the row's middle is at 186, so it starts at 56, which is 20
  // pixels to the right of the box's edge.
  SceneObject& row = AddGroup(box, "Label", {56 + labelWidth / 2, 0}, {labelWidth, 84});
  // Invisible, but it gives the row a surface to press.
  row.Add<Image>().color.a = 0;
  AddLabel(row, "Text", key, {}, {labelWidth, 84}, Body().Left());
  // Passes the press on to the box instead of copying its action, so handlers attached to the box
  // later run as well. Raising the event directly goes past the button's own check, hence the test
  // of `interactable`.
  MakeButton(row, [button = box.Get<platform::Button>()] {
    if (button->interactable) button->clicked.Raise();
  });
  return box;
}

SceneObject& AddTextField(SceneObject& parent, std::string name, Vec2 at, Vec2 size) {
  SceneObject& field = AddImage(parent, std::move(name), "Sprites/Kit/Box", at, size);
  SceneObject& display =
      AddLabel(field, "Text", "", {0, -2}, size - Vec2{48, 16}, Body(40).Left().Plain());
  field.Add<platform::TextField>().display = display.Get<platform::Text>();
  return field;
}

void UseGuiSkin() {
  const auto styled = [](const Lettering& lettering, SpritePtr background) {
    return platform::gui::Style{lettering.style, lettering.color, std::move(background)};
  };
  // Replaces the whole skin: a member not named here gets its default value.
  platform::gui::CurrentSkin() = {
      .label = styled(Title(28).Aligned(platform::Align::UpperLeft), nullptr),
      .box = styled(Body(28, kWhite), platform::LoadSprite("Sprites/Kit/DarkBox")),
      .button = styled(Title(32), ButtonSprite(Paint::Wood)),
      .field = styled(Body(28).Left().Plain(), platform::LoadSprite("Sprites/Kit/Box")),
  };
}

}  // namespace wex::kit
