/*
 * Lists the avatars, loads their pictures and frames, and builds a blank profile card. Pictures
 * and frames are found by name under Sprites/Avatars, so a name in the table is also part of a
 * path. MakeCard lays out the card and stores references to its parts in the given ProfileCard,
 * leaving the avatar's picture and the texts empty for later filling.
 */
#include "scenes/avatars.h"

#include <string>

#include "platform/graphics/sprite.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/widgets.h"
#include "scenes/kit/kit.h"

namespace wex::avatars {
namespace {

// The first entry doubles as the default, so moving it changes what DefaultPicture gives. The
// closing entries share one name, so a name alone does not identify an entry.
constexpr Avatar kAvatars[] = {
    {"tobin"},
    {"tilda"},
    {"penny"},
    {"norman"},
    {"marmalade"},
    {"dolly"},
    {"facebook"},
    {"henrietta", 100, "Henrietta"},
    {"ambrose", 150, "Ambrose"},
    {"bobby", 200, "Bobby"},
    {"crumpet", 250, "Crumpet"},
    {"beatrice", 300, "Beatrice"},
    {"barnaby", 400, "Barnaby"},
    {"wisp", 500, "Wisp"},
    {"jack", 600, "Jack"},
    {"edgar", 750, "Edgar"},
    {"ethel", 900, "Ethel"},
    {"clank", 1200, "Sir Clank"},
    {"mortimer", 2000, "Mortimer III"},
    {"comingsoon"},
    {"comingsoon"},
    {"comingsoon"},
};

}  // namespace

std::span<const Avatar> All() { return kAvatars; }

TexturePtr Picture(std::string_view name) {
  return platform::LoadTexture("Sprites/Avatars/" + std::string(name));
}

TexturePtr DefaultPicture() { return Picture(kAvatars[0].name); }

std::vector<SpritePtr> Frames() {
  std::vector<SpritePtr> frames;
  // The order is the index: wood is 0 and gold is 3. MakeCard takes the first for a blank card.
  for (const std::string material : {"wood", "bronze", "silver", "gold"}) {
    frames.push_back(platform::LoadSprite("Sprites/Avatars/Frames/" + material));
  }
  return frames;
}

void MakeCard(SceneObject& object, ProfileCard& card) {
  constexpr float kPixelsPerUnit = 100;
  object.Add<platform::SortingGroup>();
  object.Add<platform::SpriteRenderer>(Frames().front());
  card.userProfile = object;
  card.userProfileAvatar = object.AddChild("UserProfileAvatar");
  // The picture lies between the frame, which keeps its default order, and the name plate's canvas
  // at -2.
  card.userProfileAvatar->Add<platform::SpriteRenderer>().sortingOrder = -1;

  SceneObject& back = object.AddChild("Back");
  platform::Canvas::InWorld(back, kPixelsPerUnit).sortingOrder = -2;
  // At 100 pixels to the unit, 286 puts the plate 2.86 units to the right of the frame's middle.
  SceneObject& plate = kit::AddImage(back, "namePlate", "Sprites/Profile/namePlate", {286, -3});
  card.userProfileGamerNameText =
      kit::AddLabel(plate, "GamerNameText", "", {6, 50}, {380, 44}, kit::Body(36).Left().Plain());
  card.userProfileGamerLevelText = kit::AddLabel(plate, "GamerLevelText", "", {-34, 11}, {300, 40},
                                                 kit::Body(32, kit::kWood).Left());
  card.userProfileXPBarForeground =
      kit::AddImage(plate, "experience", "Sprites/Profile/experience", {-184, -37});
  // Pivoting on the left end lets the bar grow rightwards while its start stays put.
  card.userProfileXPBarForeground->Get<platform::Widget>()->pivot.x = 0;
  card.userProfileCurrentLevelText =
      kit::AddLabel(plate, "ExperienceText", "", {-36, -36}, {280, 46}, kit::Title(32).Plain());
  card.userProfileNextLevelText =
      kit::AddLabel(plate, "NextLevelText", "", {164, -27}, {56, 52}, kit::Title(36).Plain());
}

}  // namespace wex::avatars
