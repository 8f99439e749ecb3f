/*
 * Drives what the lobby shows: it looks the scene objects up by name once, then switches and
 * labels them as the state changes. OnStarted must find the objects before it hides any, because a
 * lookup by name misses those that are off. After that FrameStep repaints the waiting popup while
 * showReminder is set, and PhysicsStep keeps the LAN join button in line with CanJoinOnLan. The
 * HUD canvas is put away while the lobby is up.
 */
#include <algorithm>

#include "multiplayer/lan_discovery.h"
#include "multiplayer/lobby_info_panel.h"
#include "multiplayer/lobby_layout.h"
#include "multiplayer/lobby_manager.h"
#include "platform/log.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_loader.h"
#include "platform/ui/widgets.h"
#include "services/dont_destroy.h"
#include "services/wex_helper.h"
#include "session/game_logic.h"

namespace wex {
namespace {

using platform::Find;

constexpr char kNoHudCanvas[] = "lm::a, hudCanvas is NULL";

}  // namespace

// Accepts an empty reference, so results of Find can be passed on unchecked.
void LobbyManager::Switch(Ref<SceneObject> object, bool on) {
  if (object) object->SetActive(on);
}

// A later call finds nothing by name and falls back on the reference kept from the first one. The
// complaint is logged only when neither exists.
void LobbyManager::PutHudCanvasAway(const char* complaint) {
  // Once it is off, it cannot be found again.
  if (const auto found = Find("HUDCanvas")) objects.hudCanvas = found;
  if (!objects.hudCanvas) return platform::Log(complaint);
  // Shared before it is switched off, since other code can no longer reach it by name.
  DontDestroy::Instance->CurrentHudCanvas = objects.hudCanvas;
  objects.hudCanvas->SetActive(false);
}

void LobbyManager::OnShown() {
  // Looked up once and kept, because HidePopupDialog switches this canvas off and a new search
  // would then fail.
  if (!objects.networkLobbyControllerCanvas) {
    objects.networkLobbyControllerCanvas = Find("NetworkLobbyControllerCanvas");
  }
  Switch(objects.networkLobbyControllerCanvas, true);
  PutHudCanvasAway(kNoHudCanvas);
  Switch(multiplayerDialog, true);
}

void LobbyManager::OnStarted() {
  PutHudCanvasAway(kNoHudCanvas);
  // Has to come before the loop below, which switches off several of the objects it looks for.
  FindObjects();
  for (const auto& later :
       {objects.cancelButton, objects.lanCreateGreyButton, objects.lanJoinButton,
        objects.lanJoinGreyButton, objects.popupDialog, layout.backButton}) {
    Switch(later, false);
  }
  WexHelper::SetCustomText(Find("InternetText"), "Internet");
  WexHelper::SetCustomText(Find("LanText"), "LAN");
  ShowQuickPlayButton(false);

  objects.debugPanel = WexHelper::DebugPanel;
  s_Singleton = this;
  lobbyHook = Object().Get<LobbyHook>();
  layout.currentPanel = layout.mainMenuPanel;
  if (const auto canvas = Object().Get<platform::Canvas>()) canvas->SetEnabled(true);
  // Lets the lobby outlive the change to another scene.
  platform::KeepAcrossScenes(Object());
  SetServerInfo("Offline", "None");
  originalLobbyScene = platform::ActiveSceneName();

  ld = Object().Get<LANDiscovery>();
  // The component is optional here; HostOnLan adds one when it is needed and absent.
  if (ld) ld->broadcastReceived.Subscribe(this, &LobbyManager::OnBroadcastReceived);
  Switch(Find("VirtualJoystickContainer"), false);
  startCheckingForGames();
  // Labels the objects that FindObjects stored, so it cannot run earlier.
  RefreshLanguage();
}

void LobbyManager::FindObjects() {
  objects.internetCreateButton = Find("CreateInternetBrownButton");
  objects.quickPlayButton = Find("QuickPlayBrownButton");
  objects.quickPlayGreyButton = Find("QuickPlayGreyButton");
  objects.goBackButton = Find("GoBackBrownButton");
  objects.cancelButton = Find("CancelBrownButton");
  objects.lanCreateButton = Find("CreateLANBrownButton");
  objects.lanCreateGreyButton = Find("CreateLANGreyButton");
  objects.lanJoinButton = Find("JoinLANBrownButton");
  objects.lanJoinGreyButton = Find("JoinLANGreyButton");
  objects.popupDialog = Find("PopupDialog");
  objects.popupText = Find("PopupText");
  objects.popupButton = Find("PopupCancelBrownButton");
  objects.lobbyManagerText = Find("MultiplayerDialogTitleText");
  objects.multiplayerPopupCanvas = Find("MultiplayerPopupCanvas");
}

void LobbyManager::ResetLobbyManager() {
  Switch(objects.networkLobbyControllerCanvas, true);
  PutHudCanvasAway("LobbyManager::ResetLobbyManager, hudCanvas is NULL");
  if (const auto session = DontDestroy::Instance->CurrentGameLogic) session->ShowProperty(false);
}

void LobbyManager::RefreshLanguage() {
  WexHelper::SetCustomButton(objects.internetCreateButton, "Create");
  WexHelper::SetCustomButton(objects.quickPlayButton, "QuickPlay");
  // The grey button takes the place of the brown one, so both carry the same label.
  WexHelper::SetCustomButton(objects.quickPlayGreyButton, "QuickPlay");
  WexHelper::SetCustomButton(objects.lanJoinButton, "Join");
  WexHelper::SetCustomButton(objects.goBackButton, "GoBack");
  WexHelper::SetCustomButton(objects.popupButton, "Cancel");
  WexHelper::SetCustomText(objects.lobbyManagerText, "Multiplayer");
  // Chosen by state, so that a change of language during LAN hosting keeps the label at Cancel.
  ShowLanCreateButton(currentLobbyNetworkState != LobbyManagerNetworkState::LAN_HOSTING);
}

void LobbyManager::FrameStep() {
  // A match that waits for its guest is lost with the server, and nobody is there to drop out.
  if (_isMatchmaking && ServerActive() && !IsInMatch() && !gameBegun && !_disconnectServer) {
    GiveUp("ServerLost", "ServerAdvice");
  }
  if (!showReminder) return;
  // Repeated on each frame while the reminder is on, which is what makes the dots move. Code that
  // hides the popup must clear showReminder first.
  Switch(objects.popupDialog, true);
  DrawInformationScreen(Translate("WaitingForPlayer"), DotsToRemove());
}

// The button is set anew on each step, so any other switch of it lasts no longer than the next
// step. The silent host is dealt with first, so that the test sees the outcome.
void LobbyManager::PhysicsStep() {
  ForgetSilentHost();
  Switch(objects.lanJoinButton, CanJoinOnLan());
}

void LobbyManager::ShowQuickPlayButton(bool show) {
  Switch(objects.quickPlayButton, show);
  Switch(objects.quickPlayGreyButton, !show);
}

// Changes the label and not the visibility: with false the same button reads Cancel, as a second
// press of it ends the hosting.
void LobbyManager::ShowLanCreateButton(bool show) {
  WexHelper::SetCustomButton(objects.lanCreateButton, show ? "Create" : "Cancel");
}

void LobbyManager::ShowLanJoinButton(bool show) {
  Switch(objects.lanJoinButton, show);
  Switch(objects.lanJoinGreyButton, !show);
}

void LobbyManager::ShowInternetButtons(bool show) {
  Switch(objects.internetCreateButton, show);
  Switch(objects.quickPlayButton, show);
}

void LobbyManager::ShowOrHideDialogButtons(bool show) {
  ShowInternetButtons(show);
  Switch(objects.goBackButton, show);
  Switch(objects.lanCreateButton, show);
}

void LobbyManager::DisplayIsConnecting() {
  if (!infoPanel) return;
  // Takes the same two steps as StopHostingOnLan: leave first, then reset the state.
  const auto cancel = [this] {
    GoBackButton();
    ReturnToIdle();
  };
  infoPanel->Display(Translate("Connecting"), Translate("Cancel"), cancel, Translate("OneMoment"));
}

// The heading is a key to translate, but the detail is shown as given, so callers translate it
// themselves if it needs that. Closing the panel runs nothing.
void LobbyManager::Complain(const char* headingKey, const std::string& detail) {
  if (infoPanel) infoPanel->Display(detail, Translate("Close"), {}, Translate(headingKey));
}

void LobbyManager::HideMessage() {
  if (infoPanel) infoPanel->Object().SetActive(false);
}

// Counts whole seconds in a cycle of three: at second 3 it gives 2, at second 4 it gives 1 and at
// second 5 it gives 0. The text thus grows to its full length and starts over.
int LobbyManager::DotsToRemove() {
  constexpr int kBeats = 3;
  return kBeats - 1 - static_cast<int>(platform::Now() / platform::kTicksPerSecond % kBeats);
}

void LobbyManager::DrawInformationScreen(const std::string& text, int remove) {
  if (!pictures.informationBoxTexture) return;
  if (const auto label = objects.popupText ? objects.popupText->Get<platform::Text>() : nullptr) {
    // Cut as code points, because dropping bytes could split a character of a translated text.
    std::u32string characters = platform::DecodeUtf8(text);
    // The minimum stops the unsigned subtraction from wrapping: removing 2 from a text of 1
    // character leaves it empty.
    characters.resize(characters.size() - std::min<std::size_t>(remove, characters.size()));
    label->text = platform::EncodeUtf8(characters);
  }
  Switch(objects.popupButton, true);
}

void LobbyManager::HidePopupDialog() {
  // Otherwise FrameStep would switch the popup on again in the next frame.
  showReminder = false;
  Switch(objects.popupDialog, false);
  Switch(objects.networkLobbyControllerCanvas, false);
  Switch(objects.multiplayerPopupCanvas, false);
  // In a multiplayer game the HUD is left as it is.
  if (!DontDestroy::Instance->IsSinglePlayerGame()) return;

  for (const char* name : {"GameEngine", "GameEngine(Clone)"}) {
    const auto tagged = platform::FindWithTag(name);
    // The tag is tried first, then the object's name.
    const auto gameEngine = tagged ? tagged : WexHelper::GetSceneObject(name);
    if (const auto session = gameEngine ? gameEngine->Get<GameLogic>() : nullptr) {
      // Stops at the first session found, so a second engine object is not touched.
      return session->ShowOrHideHUD(true);
    }
  }
}

}  // namespace wex
