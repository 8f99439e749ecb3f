/*
 * Prepares the game scene when it is created: it resets the players' records in `DontDestroy`,
 * switches off the outfits, leaves and signs that are not in use, loads a level and then starts
 * the game engine. Single player loads the level held in `DontDestroy`, while multiplayer begins
 * with a random one. If the level cannot be built, `leavingForMenu` stops both the progress record
 * and the engine start.
 */
#include "session/initialise_game.h"

#include <array>

#include "platform/graphics/camera.h"
#include "platform/log.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_loader.h"
#include "platform/ui/widgets.h"
#include "playfield/global_flock.h"
#include "services/dont_destroy.h"
#include "services/user_settings.h"

namespace wex {
namespace {

// `LoadBackground` takes any negative index as a request for a random level.
constexpr int kRandomLevel = -1;
constexpr float kNarrowAspect = 1.6f;
constexpr float kNarrowJoystickScale = 0.8f;

/// Off for what the player chose before the round, which the round does not change: its pictures
/// are made only if it is shown after all.
void SwitchOff(Ref<SceneObject> object) {
  if (object) object->SetActive(false).SetPlannedWhileOff(false);
}

std::string HudSignOf(CharacterchoiceArrows::CHARACTER_CHOICE character) {
  using enum CharacterchoiceArrows::CHARACTER_CHOICE;
  // Any character other than TILDA and MILO gets the Tobin sign.
  const std::string plain = character == TILDA  ? "TildaHud"
                            : character == MILO ? "MiloHud"
                                                : "TobinHud";
  return UserSettings::WearsHalloweenCostume() ? plain + "Halloween" : plain;
}

}  // namespace

void InitialiseGame::OnCreated() {
  DontDestroy& store = *DontDestroy::Instance;
  store.CurrentPlayersInfo = nullptr;
  store.OppositionPlayersInfo = nullptr;
  store.BackgroundSprites = backgroundSprites;
  store.ShowAdvert = false;

  SwitchOff(UserSettings::WearsHalloweenCostume() ? tobin : tobinHalloween);
  SwitchOff(UserSettings::UsesHalloweenMaps() ? levelLeaves : levelLeavesRed);

  if (store.IsSinglePlayerGame()) {
    ++store.GameNumber;
    LoadBackground(store.CurrentGameLevel);
    // Comes after `LoadBackground`, which may replace `CurrentGameLevel` and sets `leavingForMenu`
    // when it gives up.
    if (!leavingForMenu) RecordLevelAsPlayed();
    if (GlobalFlock::Instance) GlobalFlock::Instance->ReorderTheEntityPool();
  } else {
    // A stand-in until the host's level arrives.
    LoadBackground(kRandomLevel);
  }

  KeepPlayersHudSign();
  FitJoystick();
  // Set only after the load, which reads it: at its default of true the first build leaves the
  // `Property` components alone, while later multiplayer builds destroy the old ones.
  singlePlayerGame = store.IsSinglePlayerGame();
  ActivateGameEngine(true);
}

void InitialiseGame::OnShown() {
  // Dropping the former subscription first keeps a second showing from logging each scene twice.
  platform::SceneLoaded().Unsubscribe(this);
  platform::SceneLoaded().Subscribe(this, &InitialiseGame::OnSceneLoaded);
}

// Every scene replaces the one before it, so there is only this one mode to report.
void InitialiseGame::OnSceneLoaded(const std::string& /*scene*/) { platform::Log("Single"); }

void InitialiseGame::ActivateGameEngine(bool activate) {
  if (gameEngine) gameEngine->SetActive(activate && !leavingForMenu);
}

void InitialiseGame::RecordLevelAsPlayed() {
  // Only a level at or beyond the record counts. With a record of 3, level 2 changes nothing,
  // while level 3 raises both values by one.
  if (UserSettings::gamerMaxPlayedLevel > DontDestroy::Instance->CurrentGameLevel) return;
  UserSettings::SaveTogether([] {
    UserSettings::SaveGamerMaxPlayedLevel(UserSettings::gamerMaxPlayedLevel + 1);
    UserSettings::SaveGamerMaxAvailableLevel(UserSettings::gamerMaxAvailableLevel + 1);
  });
}

void InitialiseGame::KeepPlayersHudSign() {
  const std::array<std::string, 3> plainSigns{"TobinHud", "TildaHud", "MiloHud"};
  for (const std::string& sign : plainSigns) {
    // Unless all three plain signs are found, nothing is switched off. The Halloween ones may be
    // missing, as `SwitchOff` ignores null.
    if (!platform::Find(sign)) return;
  }
  const std::string kept = HudSignOf(DontDestroy::Instance->GetPlayAs());
  for (const std::string& plain : plainSigns) {
    for (const std::string& sign : {plain, plain + "Halloween"}) {
      if (sign != kept) SwitchOff(platform::Find(sign));
    }
  }
}

void InitialiseGame::FitJoystick() {
  const Ref<SceneObject> joystick = platform::Find("VirtualJoystickContainer");
  if (!joystick) return;
  try {
    // A 4:3 screen has an aspect of about 1.33 and gets the smaller joystick; 16:9, at about 1.78,
    // keeps the usual one.
    if (platform::Camera::Main()->Aspect() >= kNarrowAspect) return;
    joystick->Get<platform::Image>()->sprite = whiteJoystickBase;
    joystick->SetLocalScale(Vec3{1, 1, 1} * kNarrowJoystickScale);
  } catch (const platform::Failure& error) {
    platform::Log(std::string("InitialiseGame::Awake, there was an Exception whose Message is: ") +
                  error.what());
    platform::Log("InitialiseGame::Awake, Stack Trace: " + platform::StackTrace(error));
  }
}

}  // namespace wex
