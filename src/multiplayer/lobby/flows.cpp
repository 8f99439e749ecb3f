/*
 * Carries the player's choices in the lobby: create or quick-join an internet match, host or join
 * on the LAN, cancel, or go back to the menu. Each flow opens its link, sets backDelegate where it
 * needs its own way out, and records itself in currentLobbyNetworkState. That state ends the poll
 * for live games and decides which buttons still respond. LeaveForMenu sets GO_BACK, after which
 * the button handlers return at once.
 */
#include <algorithm>

#include "multiplayer/lan_discovery.h"
#include "multiplayer/lobby_manager.h"
#include "platform/net/address.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_loader.h"
#include "playfield/player.h"
#include "services/dont_destroy.h"
#include "services/wex_helper.h"

namespace wex {
namespace {

using enum LobbyManager::LobbyManagerNetworkState;
using enum LobbyManager::LobbyManagerState;

// Both the poll and quick play ask for page 0 alone, so they work with at most this many matches.
constexpr int kMatchesAPage = 12;

}  // namespace

bool LobbyManager::IsIdle() const {
  return currentLobbyNetworkState == UNKNOWN && currentLobbyState == DEFAULT;
}

// True for a guest on the LAN as well, because JoinOnLan also sets MATCH_MAKER_CLIENT.
bool LobbyManager::IsInMatchFlow() const {
  return currentLobbyNetworkState == MATCH_MAKER_HOSTING ||
         currentLobbyNetworkState == MATCH_MAKER_CLIENT;
}

// A device that is hosting on the LAN passes this test, and JoinOnLan relies on that.
bool LobbyManager::CanJoinOnLan() const { return networkAddress != kNoHost && !IsInMatchFlow(); }

void LobbyManager::startCheckingForGames() {
  // Comes first because the routine skips its request while there is no matchmaker.
  StartMatchMaker();
  if (currentLobbyNetworkState == UNKNOWN) StartRoutine(CheckForLiveGamesCoroutine());
}

// Waits a second before each request and ends once the state has left UNKNOWN, so polling has to
// be started anew after that. The state is tested after the request, so one more can go out when a
// flow begins during the wait.
platform::Routine LobbyManager::CheckForLiveGamesCoroutine() {
  do {
    co_await platform::Seconds{1};
    if (HasMatchMaker()) {
      ListMatches(0, kMatchesAPage, "",
                  std::bind_front(&LobbyManager::CheckForMatchesListCallback, this));
    }
  } while (currentLobbyNetworkState == UNKNOWN);
}

// The success flag is ignored: a failed request with an empty list hides quick play just as an
// empty lobby does.
void LobbyManager::CheckForMatchesListCallback(bool /*success*/, const std::string& /*info*/,
                                               const Matches& matches) {
  internetMatchesAvailable = !matches.empty();
  // This device's own match is no opponent. If the list holds nothing else, the button stays as it
  // was.
  const auto isAnothers = [this](const MatchInfo& match) { return match.name != currentMatchName; };
  if (matches.empty()) {
    ShowQuickPlayButton(false);
  } else if (IsIdle() && std::ranges::any_of(matches, isAnothers)) {
    ShowQuickPlayButton(true);
  }
}

void LobbyManager::CreateButtonClicked() {
  if (!IsIdle()) return;
  ShowOrHideDialogButtons(false);
  CreateInternetMatch();
  // From the next frame on, FrameStep shows the waiting popup.
  showReminder = true;
  WexHelper::SetButtonImage("CreateButton", pictures.createGreyTexture);
}

void LobbyManager::CreateInternetMatch() {
  WexHelper::ClickAndVibrate();
  // Kept so that the poll's callback can tell this match from those of others.
  currentMatchName = WexHelper::GetRandomName(false);
  StartMatchMaker();
  CreateMatch(currentMatchName, maxPlayers, true);
  backDelegate = [this] { StopHost(); };
  _isMatchmaking = true;
  currentLobbyNetworkState = MATCH_MAKER_HOSTING;
  DisplayIsConnecting();
  SetServerInfo("Matchmaker Host", MatchMakerHost());
}

void LobbyManager::QuickPlayButtonClicked() {
  if (currentLobbyState == GO_BACK) return;
  FindInternetMatch();
  DrawInformationScreen(Translate("Connecting"), DotsToRemove());
}

void LobbyManager::FindInternetMatch() {
  WexHelper::ClickAndVibrate();
  StartMatchMaker();
  ListMatches(0, kMatchesAPage, "", std::bind_front(&LobbyManager::JoinMatchListCallback, this));
  // Ends the poll and blocks the LAN buttons while the list is on its way.
  currentLobbyNetworkState = MATCH_MAKER_CLIENT;
}

void LobbyManager::JoinMatchListCallback(bool success, const std::string& /*info*/,
                                         const Matches& matches) {
  // The answer to a second press must not spoil what the first has begun.
  if (_isMatchmaking) return;
  if (!success) return GiveUp("NoServer", "ServerAdvice");
  if (matches.empty()) return GiveUp("MatchGone", "MatchGoneAdvice");
  // Takes the last match of the page: of three, the third.
  JoinMatch(matches.back().networkId);
  backDelegate = [this] { StopClientClbk(); };
  // Makes any later answer return at the top of this callback.
  _isMatchmaking = true;
  DisplayIsConnecting();
  SetServerInfo("Playing", std::to_string(matches.back().networkId));
}

void LobbyManager::HostButtonClicked() {
  if (IsInMatchFlow() || currentLobbyState == GO_BACK) return;
  WexHelper::ClickAndVibrate();
  // One button both starts and ends the hosting.
  currentLobbyNetworkState == LAN_HOSTING ? StopHostingOnLan() : HostOnLan();
}

void LobbyManager::HostOnLan() {
  // On failure nothing has been announced and the state is unchanged. The beacon starts below,
  // once there is a host for others to join.
  if (!StartHost()) return GiveUp("CannotHost", "CannotHostAdvice");
  currentLobbyNetworkState = LAN_HOSTING;
  if (!ld) ld = Object().Add<LANDiscovery>();
  ld->SetServer(true);
  WexHelper::SetButtonImage("HostButton", pictures.unhostTexture);
  ShowInternetButtons(false);
  ShowLanCreateButton(false);
}

void LobbyManager::StopHostingOnLan() {
  GoBackButton();
  ReturnToIdle();
}

void LobbyManager::JoinButtonClicked() {
  if (!CanJoinOnLan() || currentLobbyState == GO_BACK) return;
  WexHelper::ClickAndVibrate();
  JoinOnLan();
}

void LobbyManager::JoinOnLan() {
  // Two players who have both pressed Create can still meet.
  if (currentLobbyNetworkState == LAN_HOSTING) {
    // The address is held across the stop and put back, so that the client goes to the host that
    // was heard, whatever the reset does to the field.
    const std::string host = networkAddress;
    StopHostingOnLan();
    networkAddress = host;
  }
  if (!StartClient()) return GiveUp("NoAnswer", "MatchGoneAdvice");
  // _isMatchmaking stays unset here, and that is how the handshake tells a LAN link from a match.
  currentLobbyNetworkState = MATCH_MAKER_CLIENT;
  backDelegate = [this] { StopClientClbk(); };
  DisplayIsConnecting();
}

void LobbyManager::OnBroadcastReceived(const std::string& ipAddress, bool /*server*/) {
  // The game's links are IPv4.
  if (!platform::IsIpV4Address(ipAddress)) return;
  networkAddress = ipAddress;
  Switch(objects.lanJoinButton, CanJoinOnLan());
}

void LobbyManager::GoBackButtonClicked() {
  // LeaveForMenu changes this state, so a second press does nothing.
  if (currentLobbyState != DEFAULT) return;
  LeaveForMenu();
  Switch(DontDestroy::Instance->CurrentHudCanvas, false);
  Switch(multiplayerDialog, false);
  const auto tobin = platform::Find("Tobin");
  if (const auto player = tobin ? tobin->Get<Player>() : nullptr) player->PlayerWave();
}

void LobbyManager::LeaveForMenu() {
  constexpr float kLinger = 3;
  WexHelper::ClickAndVibrate();
  CloseEverythingDown();
  // An answer that is still on its way would join a match from the menu.
  StopMatchMaker();
  HideMessage();
  // Removal is delayed rather than immediate, while the menu loads in the background.
  platform::Destroy(platform::Find(kObjectName), kLinger);
  StartRoutine(LoadMainMenuAsync());
  currentLobbyState = GO_BACK;
}

platform::Routine LobbyManager::LoadMainMenuAsync() {
  const auto load = platform::LoadSceneInBackground("Levels/MainMenu");
  while (!load->done) co_await platform::NextFrame{};
  // Dropped only after the load is done.
  pictures.blackTexture = nullptr;
}

// For the LAN this only brings the dialog's buttons back; the internet case also closes the links
// and resets the state.
void LobbyManager::CancelButtonPressed(bool internet) {
  if (currentLobbyState == GO_BACK) return;
  ShowOrHideDialogButtons(true);
  if (!internet) return;
  WexHelper::ClickAndVibrate();
  CloseEverythingDown();
  ReturnToIdle();
}

}  // namespace wex
