/*
 * Creates the objects that outlast a single scene: first the one with the profile and the session
 * store, then the sound player and the device specifics.
 */
#include "scenes/run_long.h"

#include "multiplayer/facebook_connection.h"
#include "platform/scene/scene.h"
#include "services/device_specifics.h"
#include "services/dont_destroy.h"
#include "services/sound_manager.h"
#include "services/user_settings.h"

namespace wex {
namespace {

using platform::AudioSource;
using platform::CreateObject;
using platform::LoadAudioClip;

void CreateKeepAround() {
  SceneObject& object = CreateObject("KeepAround");
  object.Add<AudioSource>();   // without one, the profile's music switch cannot be moved
  object.Add<UserSettings>();  // first, because the others read the profile as they are created
  object.Add<DontDestroy>();
  object.Add<FacebookConnection>();
}

// Sets up the sound player with its sources and the clips it holds ready.
void CreateSoundPlayer() {
  SceneObject& object = CreateObject("SoundManager");
  auto& sound = object.Add<SoundManager>();
  // Effects and music get a source each, so that starting one need not replace the clip or volume
  // of the other.
  sound.efxSource = object.Add<AudioSource>();
  sound.musicSource = object.Add<AudioSource>();
  sound.click = LoadAudioClip("Sounds/FX/button_click");
  sound.dud = LoadAudioClip("Sounds/FX/dud");
  sound.highscore = LoadAudioClip("Sounds/FX/high_score");
  sound.winner = LoadAudioClip("Sounds/Music/winner");
  sound.loser = LoadAudioClip("Sounds/Music/loser");
}

}  // namespace

void CreateRunLongObjects() {
  CreateKeepAround();
  CreateSoundPlayer();
  CreateObject("DeviceSpecifics").Add<DeviceSpecifics>();
}

}  // namespace wex
