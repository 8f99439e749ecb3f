/*
 * The building blocks that the indoor rooms share: a room's canvas, hidden dialogs, pictures in
 * their natural size, notices and the animation for a purchase. The functions return what they
 * build, and callers add to it or store it. Some names and child positions are relied on
 * afterwards, by the clips here and by those who fill in the pictures, so they are part of what
 * these functions promise.
 */
#include "scenes/menu/indoors.h"

#include "platform/animation/animator.h"
#include "platform/animation/controller.h"
#include "platform/graphics/particles.h"
#include "platform/graphics/sprite.h"
#include "scenes/menu/menu_scene.h"
#include "scenes/menu/scenery.h"

namespace wex::menu {
namespace {

using platform::Clip;
using platform::Ease;
using platform::Image;
using platform::LoadSprite;

// Forty pieces burst out at once, and 14 a second follow for 2.5 seconds, so a run has about 75.
// Their speeds range from 3.5 to 8.4, which is 7 times the factor.
void AddConfetti(SceneObject& parent) {
  auto& confetti = parent.AddChild("Confetti").Add<platform::ParticleSystem>();
  confetti.sprites = {LoadSprite("Sprites/Profile/sparkle")};
  confetti.tints = {kit::kGold, kit::kWhite, Color::Hex(0xf0a6b0), Color::Hex(0x8fd0e8)};
  confetti.duration = 2.5f;
  confetti.burst = 40;
  confetti.rate = 14;
  confetti.startSpeed = 7;
  confetti.speedFactor = {0.5f, 1.2f};
  confetti.drag = 0.7f;
  confetti.gravity = {0, -2};
  confetti.lifetime = {1, 1.8f};
  confetti.scale = {0.6f, 1.4f};
  confetti.spin = {-200, 200};
}

}  // namespace

// `name` is both the canvas's name and the folder of its picture, so renaming the room means
// moving the sprite.
SceneObject& BuildRoom(const std::string& name, Vec2 centre) {
  SceneObject& canvas = RoomCanvas(name, centre);
  AddFixture(canvas, "Sprites/" + name + "/room", {});
  return canvas;
}

SceneObject& DialogCanvas(std::string name, Vec2 centre, int sortingOrder) {
  return kit::WorldCanvas(std::move(name), centre, kPixelsPerUnit, "Dialog", sortingOrder)
      .SetActive(false);
}

SceneObject& AddFixture(SceneObject& canvas, std::string_view sprite, Vec2 at) {
  const SpritePtr picture = LoadSprite(sprite);
  // The size comes from the sprite's bounds, turned from units into pixels, so the picture isn't
  // stretched. The object is named after the sprite.
  SceneObject& fixture =
      kit::AddImage(canvas, picture->Name(), sprite, at, picture->Bounds().Size() * kPixelsPerUnit);
  // Without this, `at` would not be the sprite's own pivot, and a picture meant to stand or hang
  // at a point would be off by the difference.
  fixture.Get<platform::Widget>()->pivot = picture->Pivot();
  return fixture;
}

SceneObject& AddLanguagePictures(SceneObject& object, const std::string& sprite) {
  for (const char* language : {"English", "German"}) {
    AddSpareSprite(object, language, sprite + language);
  }
  return object;
}

Notice BuildNotice(const std::string& name, Vec2 centre, std::string_view sprite,
                   std::string_view key, kit::Action onOk) {
  SceneObject& dialog = DialogCanvas(name, centre, kInnerDialogOrder);
  // The dimmer belongs to the dialog and not to the panel, so it fills the screen at once while
  // the panel is still growing.
  kit::AddDimmer(dialog).Get<Image>()->color.a = 0.45f;
  SceneObject& panel = kit::AddPanel(dialog, "Panel", {}, {1160, 540});
  // The empty path means the panel itself. It grows from 0.8 to full size in a quarter of a
  // second, going slightly beyond it on the way.
  panel.Add<platform::Animator>(platform::Share(
      Clip("Appear", 0.25f).Scale("", {{0, {0.8f, 0.8f}}, {0.25f, {1, 1}, Ease::Overshoot}})));
  kit::AddFittedImage(panel, "Picture", sprite, {-360, 60}, {280, 250});
  // Braces are evaluated from left to right, so the text is always created before the button.
  return {dialog, kit::AddLabel(panel, name + "Text", key, {160, 60}, {690, 290}, kit::Body(40)),
          kit::AddButton(panel, name + "OKButton", "OK", {0, -160}, kit::kButtonSize,
                         kit::Paint::Orange, std::move(onOk))};
}

SceneObject& BuildPurchaseAnimation(std::string name) {
  SceneObject& canvas = DialogCanvas(std::move(name), {}, kPurchaseOrder);
  // The backdrop has to be the first child and the frame the second. Anything further belongs
  // after them.
  SceneObject& backdrop = kit::AddGroup(canvas, "Backdrop", {0, 40});
  kit::AddDimmer(backdrop).Get<Image>()->color.a = 0.92f;
  Spin(kit::AddImage(backdrop, "Rays", "Sprites/Profile/rays", {}, {1300, 1300}), 24);
  AddConfetti(backdrop);

  SceneObject& frame =
      kit::AddImage(canvas, "Frame", "Sprites/Avatars/Frames/wood", {0, 40}, {516, 516});
  // Lifts the frame above the dimmer and the rays.
  frame.Get<Image>()->sortingOrder = 1;
  // Has no sprite yet. Whoever shows the animation first sets the picture of what was bought.
  kit::AddGroup(frame, "Picture", {}, {390, 390}).Add<Image>();
  kit::AddRibbon(canvas, "Ribbon", "ItIsYours", {0, 400});

  // The paths are the names given above. The frame grows while turning from 200 degrees to -6,
  // then rocks to 3 and comes to rest at 0. The ribbon waits until 0.3 and drops from 640 to 400,
  // the place it was built in. The rays are only scaled here, as their turning is left to `Spin`.
  canvas.Add<platform::Animator>(platform::Share(
      Clip("Purchase", 1)
          .Scale("Frame", {{0, {0.1f, 0.1f}}, {0.6f, {1, 1}, Ease::Overshoot}})
          .Rotation("Frame", {{0, 200}, {0.6f, -6, Ease::Out}, {0.8f, 3}, {1, 0}})
          .Scale("Backdrop/Rays", {{0, {0.1f, 0.1f}}, {0.7f, {1, 1}, Ease::Out}})
          .Position("Ribbon", {{0.3f, {0, 640}}, {0.8f, {0, 400}, Ease::Overshoot}})));
  return canvas;
}

}  // namespace wex::menu
