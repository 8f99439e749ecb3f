/*
 * Plays a zombie's sounds and keeps them in step with the game's pause and volume. The attack and
 * walking sounds sit in holders that are started and released here, while hits and single clips go
 * through the SoundManager. Pause and volume changes reach the sources gathered by OwnSources(),
 * entries of which may be null.
 */
#include "playfield/zombie.h"
#include "services/sound_manager.h"

namespace wex {

std::array<Ref<platform::AudioSource>, 3> Zombie::OwnSources() const {
  return {propertyAttackAudioSource.Own(), zombieWalkingAudioSource.Own(),
          sounds.zombieDeathAudioSource};
}

void Zombie::PlaySound(const AudioClipPtr& clip) {
  if (SoundManager::Instance) SoundManager::Instance->PlaySingleInPool(clip, false);
}

// A zombie with a death source of its own makes no splat here.
void Zombie::PlayZombieHit(bool play) {
  if (play && !sounds.zombieDeathAudioSource && SoundManager::Instance) {
    SoundManager::Instance->RandomiseSfx(sounds.zombieSplats);
  }
}

// A sound already held is left running, so repeated calls do not restart it.
void Zombie::PlayZombieWalking(bool play) {
  if (!play) {
    zombieWalkingAudioSource.Release();
  } else if (!zombieWalkingAudioSource.Held()) {
    zombieWalkingAudioSource.Start(sounds.zombieWalkingAudio, sounds.maximumSoundOfWalkingZombies);
  }
}

// Called at each blow; a clip longer than the interval between blows plays on instead of starting
// over.
void Zombie::PlayAttackSound() {
  if (propertyAttackAudioSource.IsPlaying()) return;
  propertyAttackAudioSource.Start(sounds.propertyAttackAudio,
                                  sounds.maximumSoundOfAttackingZombies);
}

void Zombie::PlayOrPauseSounds(bool play) {
  if (!play) {
    propertyAttackAudioSource.Release();
  } else if (const auto own = propertyAttackAudioSource.Own()) {
    own->Play();
  }
}

void Zombie::StopSounds() {
  propertyAttackAudioSource.Release();
  zombieWalkingAudioSource.Release();
}

// Both subscriptions are found by this pointer, so they have to be removed while the zombie still
// exists.
void Zombie::RemoveDelegates() {
  if (!SoundManager::Instance) return;
  SoundManager::Instance->playOrPause.Unsubscribe(this);
  SoundManager::Instance->soundFXLevel.Unsubscribe(this);
}

void Zombie::SoundManager_PlayOrPause(bool play) {
  for (const auto& source : OwnSources()) {
    if (source) play ? source->Resume() : source->Pause();
  }
}

void Zombie::SoundManager_SoundFXLevel(float newVolume) {
  for (const auto& source : OwnSources()) {
    // A source that is not playing keeps its old volume.
    if (source && source->IsPlaying()) source->volume = newVolume;
  }
}

}  // namespace wex
