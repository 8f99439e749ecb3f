#pragma once

#include "services/vocabulary.h"

namespace platform {
class AudioSource;
}

namespace wex {

/// The coin counter, and the room in which an advert earns more.
struct CoinRoom {
  Ref<SceneObject> coinCounterSceneObject;
  Ref<SceneObject> coinShop, coinShopGoBackButton, watchAdButton;
  Ref<SceneObject> coinsTitleText, whatYouGetForWatchingAnAdText;
  AudioClipPtr coinsAudioClip;
  Ref<platform::AudioSource> coinsAudioSource;
  /// Stored in the profile already, but not yet counted into the counter.
  int newCoinsToAdd = 0;
  /// The view's upper right corner when the menu started.
  Vec2 screenToWorld;
};

}  // namespace wex
