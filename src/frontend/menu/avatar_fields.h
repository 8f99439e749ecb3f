#pragma once

#include <string>
#include <vector>

#include "services/vocabulary.h"

namespace platform {
class AudioSource;
}

namespace wex {

struct NamedTexture {
  std::string name;
  TexturePtr texture;
};

struct AvatarPictures {
  /// A name with "facebook" in it is the linked account's, one with "comingsoon" a placeholder.
  std::vector<NamedTexture> avatars;
  /// An avatar is for sale when there is a silhouette with its name followed by "Black".
  std::vector<NamedTexture> avatarsBlack;
  /// The first is the placeholder in German.
  std::vector<NamedTexture> avatarsGer;
  /// What shows while none is chosen.
  TexturePtr avatarTexture;
  TexturePtr avatarTextureToUse;
};

/// Either of the two boxes, with a cell for each avatar. The cells are made when it first opens.
struct AvatarGrid {
  Ref<SceneObject>& box;
  Ref<SceneObject>& group;
  Ref<SceneObject>& goBackButton;
  Ref<SceneObject>& saveButton;
  std::vector<Ref<SceneObject>>& cells;
};

struct AvatarBoxes {
  Ref<SceneObject> avatarbox, avatarGroup, avatarBoxGoBackButton, avatarBoxSaveButton;
  /// Opens from the profile settings in blue, and from the junk shop in brown. Its first child
  /// shows only in the junk shop.
  Ref<SceneObject> mainAvatarbox;
  Ref<SceneObject> mainAvatarGroup, mainAvatarBoxGoBackButton, mainAvatarBoxSaveButton;
  std::vector<Ref<SceneObject>> avatarsSceneObjects, mainAvatarsSceneObjects;
  SpritePtr Blue, BlueButton, Brown, BrownButton;
  /// Its first child is the message above the main grid, and in the purchase dialog.
  Ref<SceneObject> mainAvatarCanvas;
  /// A cell: an image that is a button, with its pivot at the lower left.
  Template emptySceneObjectPrefab;
  /// The avatar last tapped, and the one last saved.
  std::string tempAvatarName, currentAvatarName;

  AvatarGrid ProfileGrid() {
    return {avatarbox, avatarGroup, avatarBoxGoBackButton, avatarBoxSaveButton,
            avatarsSceneObjects};
  }
  AvatarGrid MainGrid() {
    return {mainAvatarbox, mainAvatarGroup, mainAvatarBoxGoBackButton, mainAvatarBoxSaveButton,
            mainAvatarsSceneObjects};
  }
};

struct AvatarPurchase {
  Ref<SceneObject> purchaseTheAvatarDialog, purchaseTheAvatarGoBackButton, silhouette;
  Ref<SceneObject> purchaseAvatarBuyButton, purchaseAvatarBuyGreyedButton;
  /// Its second child shows the frame, and that child's first the picture.
  Ref<SceneObject> purchaseAvatarAnimation, purchaseAvatarContinueButton;
  std::string avatarPurchaseDisplayName;
  int avatarPurchasePriceInCoins = 0;

  // The junk shop's purchases sound the same.
  AudioClipPtr purchaseAnimationAudioClip;
  Ref<platform::AudioSource> purchaseAnimationAudioSource;
};

}  // namespace wex
