#include "scenes/avatars.h"

#include <string>

#include "platform/graphics/sprite.h"

namespace wex::avatars {
namespace {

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
  for (const std::string material : {"wood", "bronze", "silver", "gold"}) {
    frames.push_back(platform::LoadSprite("Sprites/Avatars/Frames/" + material));
  }
  return frames;
}

}  // namespace wex::avatars
