#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "frontend/profile_card.h"
#include "services/vocabulary.h"

/// The profile's pictures and their frames. `AvatarSprite` cuts a picture to fit a frame.
namespace wex::avatars {

struct Avatar {
  const char* name;
  /// In coins; 0 for one that is free.
  int price = 0;
  const char* displayName = "";
};

/// In the order of the grids.
std::span<const Avatar> All();
/// An avatar's picture, or with "Black" after the name its silhouette.
TexturePtr Picture(std::string_view name);
/// For a player who has chosen none.
TexturePtr DefaultPicture();
/// By `FrameType`. Each is 1.72 units square about its middle, and is drawn over its picture.
std::vector<SpritePtr> Frames();
/// Makes `object`, in world units, a blank profile card: the frame, with a name plate to its right.
void MakeCard(SceneObject& object, ProfileCard& card);

}  // namespace wex::avatars
