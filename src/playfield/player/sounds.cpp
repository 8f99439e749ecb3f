/*
 * Keeps the walking sound in step with movement and with the sound manager's pause and volume
 * events. The clip plays once, so UpdateWalkingSound starts it again whenever it has ended and the
 * player is still moving.
 */
#include "playfield/player.h"
#include "services/sound_manager.h"

namespace wex {

void Player::UpdateWalkingSound(bool moved) {
  if (!moved) {
    playerWalkingAudioSource.Release();
  } else if (!playerWalkingAudioSource.IsPlaying()) {
    playerWalkingAudioSource.Start(playerWalkingAudio);
  }
}

void Player::StopSounds() {
  Entity::StopSounds();
  playerWalkingAudioSource.Release();
}

void Player::SoundManager_PlayOrPause(bool play) {
  // Uses Own() and not IsPlaying(), so that a source that is paused can still be found and
  // resumed.
  if (const auto source = playerWalkingAudioSource.Own()) play ? source->Resume() : source->Pause();
}

void Player::SoundManager_SoundFXLevel(float volume) {
  // IsPlaying() is true only when Own() is not null, so the source can be used directly.
  if (playerWalkingAudioSource.IsPlaying()) playerWalkingAudioSource.Own()->volume = volume;
}

void Player::RemoveDelegates() {
  SoundManager::Instance->playOrPause.Unsubscribe(this);
  SoundManager::Instance->soundFXLevel.Unsubscribe(this);
}

}  // namespace wex
