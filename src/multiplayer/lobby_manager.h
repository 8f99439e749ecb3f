#pragma once

#include <functional>
#include <string>
#include <vector>

#include "multiplayer/lobby_screen.h"
#include "multiplayer/match_link.h"

namespace platform {
class Text;
}

namespace wex {

class LANDiscovery;
class LobbyHook;
class LobbyInfoPanel;
class LobbyPlayer;
class LobbyTopPanel;

/// Brings two players together on the LAN or through the matchmaker, and then carries their game.
/// Each section below has its bodies in the file of lobby/ that it names.
class LobbyManager : public MatchLink {
 public:
  enum class LobbyManagerNetworkState {
    UNKNOWN = 0,
    LAN_HOSTING = 1,
    LAN_CLIENT = 2,  ///< never entered
    MATCH_MAKER_HOSTING = 3,
    MATCH_MAKER_CLIENT = 4,  ///< joining, on the LAN too
  };
  enum class LobbyManagerState { DEFAULT = 0, GO_BACK = 1 };
  using BackButtonDelegate = std::function<void()>;
  using MatchInfo = platform::MatchInfo;
  using Matches = std::vector<MatchInfo>;

  static constexpr char kObjectName[] = "NetworkLobbyController(Clone)";
  static constexpr short MsgKicked = 48;
  static inline Ref<LobbyManager> s_Singleton;

  // What the scene sets. The buttons and dialogs are found by their names.

  Ref<LobbyInfoPanel> infoPanel;
  Ref<SceneObject> multiplayerDialog;
  /// For the immediate-mode screen, of which nothing shows without them.
  struct Pictures : lobby_screen::Pictures {
    TexturePtr quickPlayGrayTexture, createTexture, createGreyTexture;
    TexturePtr hostGreyTexture, goBackGreyTexture, cancelTexture;
    /// Without it the reminder stays blank.
    TexturePtr informationBoxTexture;
  } pictures;
  bool comingSoon = false;

  // How things stand.

  LobbyManagerNetworkState currentLobbyNetworkState = LobbyManagerNetworkState::UNKNOWN;
  LobbyManagerState currentLobbyState = LobbyManagerState::DEFAULT;
  /// Ends the present link.
  BackButtonDelegate backDelegate;
  std::string currentMatchName;
  std::string StatusInfoStr = "Offline";
  std::string HostInfoStr = "None";
  bool internetMatchesAvailable = false;
  bool showReminder = false;

  // dialog.cpp

  void OnShown() override;
  void OnStarted() override;
  void FrameStep() override;
  void PhysicsStep() override;
  void ResetLobbyManager();
  void RefreshLanguage();
  void ShowQuickPlayButton(bool show);
  /// With false it reads "Cancel".
  void ShowLanCreateButton(bool show);
  void ShowLanJoinButton(bool show);
  void ShowInternetButtons(bool show);
  void ShowOrHideDialogButtons(bool show);
  void DisplayIsConnecting();
  /// Writes the reminder without its last `remove` characters.
  void DrawInformationScreen(const std::string& text, int remove);
  /// Hides the whole lobby.
  void HidePopupDialog();

  // flows.cpp

  void startCheckingForGames();
  platform::Routine CheckForLiveGamesCoroutine();
  void CheckForMatchesListCallback(bool success, const std::string& info, const Matches& matches);
  void CreateButtonClicked();
  void QuickPlayButtonClicked();
  void JoinMatchListCallback(bool success, const std::string& info, const Matches& matches);
  void HostButtonClicked();
  void JoinButtonClicked();
  void GoBackButtonClicked();
  void CancelButtonPressed(bool internet);
  platform::Routine LoadMainMenuAsync();
  void OnBroadcastReceived(const std::string& ipAddress, bool server);
  /// A host has been heard, and nothing is being hosted or joined through the matchmaker.
  bool CanJoinOnLan() const;

  // immediate_screen.cpp

  void GuiPass() override;

  // handshake.cpp

  void OnServerLinked(const Connection& connection) override;
  void OnClientLinked(const Connection& connection) override;
  void SendReadyToBeginMessage(int unused);
  void OnServerReadyToBeginMessage(const Message& message) override;
  void OnClientReadyToBeginMessage(const Message& message) override;
  void OnStatusUpdate(const Message& message) override;
  void OnServerUnlinked(const Connection& connection) override;
  void OnClientUnlinked(const Connection& connection) override;
  void OnLobbyClientLeft(const Connection& connection);
  void OnClientFailed(const Connection& connection, int errorCode) override;

  // life_cycle.cpp

  void OnHostStarted() override;
  void OnServerStarted() override { lobbyScene = originalLobbyScene; }
  void OnServerStopped() override { lobbyScene.clear(); }
  void OnClientStarted() override { lobbyScene = originalLobbyScene; }
  void OnClientStopped() override;
  void OnServerPlayerAdded(const Connection& connection, short playerControllerId) override;
  void OnMatchCreated(bool success, const std::string& info, const MatchInfo& match) override;
  void OnMatchJoined(bool success, const std::string& info, const MatchInfo& match) override;
  void OnMatchDestroyed(bool success, const std::string& info) override;
  /// The lobby never changes the scene by itself.
  void ServerChangeScene(const std::string& /*name*/) {}
  void ServerReceiveMessage(const Message& /*message*/) {}
  void GoBackButton();
  void CloseEverythingDown();
  platform::Routine BackDelegateCoroutine(float wait);
  void StopHostClbk();
  void StopClientClbk();
  void StopServerClbk();
  /// Ends the link and removes the lobby, so that the next game can have its own.
  void EndWithGame();

  // player_list.cpp: for a scene that lists the lobby's players

  struct Layout {
    Ref<LobbyTopPanel> topPanel;
    Ref<SceneObject> mainMenuPanel, lobbyPanel, countdownPanel, currentPanel;
    Ref<SceneObject> addPlayerButton, backButton;
    Ref<platform::Text> statusInfo, hostInfo;
    /// Has a `LobbyPlayer`.
    Template lobbyPlayer;
    std::vector<Ref<LobbyPlayer>> lobbySlots;
    std::string playScene;
    int minPlayers = 2;
    int maxPlayersPerConnection = 1;
    int playerNumber = 0;
    float prematchCountdown = 5;
  } layout;

  Ref<SceneObject> OnLobbyPlayerCreated(const Connection& connection, short id);
  void OnLobbyPlayerRemoved(const Connection& connection, short id);
  void OnLobbyPlayersReady();
  platform::Routine ServerCountdownCoroutine();
  bool OnLobbyPlayerSceneLoaded(Ref<SceneObject> lobbyPlayer, Ref<SceneObject> gamePlayer);
  void OnPlayersNumberModified(int count);
  void OnLobbySceneChanged(const Connection& connection);
  void ChangeTo(Ref<SceneObject> panel);
  void SimpleBackClbk();
  void SetServerInfo(const std::string& status, const std::string& host);
  void AddLocalPlayer();
  void RemovePlayer(Ref<LobbyPlayer> player);
  void KickPlayer(const Connection& connection);
  void KickedMessageHandler(const Message& message);

 private:
  /// A `networkAddress` that no beacon has replaced.
  static constexpr char kNoHost[] = "localhost";

  static void Switch(Ref<SceneObject> object, bool on);
  /// How many of the reminder's dots are left off in this second.
  static int DotsToRemove();

  void FindObjects();
  void PutHudCanvasAway(const char* complaint);
  void HideMessage();
  /// Shows a message with a heading, whose language key is given.
  void Complain(const char* headingKey, const std::string& detail);

  bool IsIdle() const;
  bool IsInMatchFlow() const;
  void CreateInternetMatch();
  void FindInternetMatch();
  void HostOnLan();
  void StopHostingOnLan();
  void JoinOnLan();
  void LeaveForMenu();
  void StopBroadcasting();
  /// Gives up whatever is hosted or joined, and shows the dialog as it was at first.
  void ReturnToIdle();
  /// Withdraws the offer of a host on the LAN that has stopped sending its beacon.
  void ForgetSilentHost();
  /// The same, and tells the player why.
  void GiveUp(const char* headingKey, const char* adviceKey);

  void DrawInternetRow();
  void DrawLanRow();
  void DrawGoBack();

  void AwaitReady(const Connection& connection);
  void ShowLobbyAgain();
  void BeginGame();
  void DropOut(const std::string& operation, const Connection& connection);

  std::vector<Ref<LobbyPlayer>> Players() const;
  int LocalPlayerCount() const;
  void RefreshPlayers(const std::vector<Ref<LobbyPlayer>>& players, int count) const;

  struct Objects {
    Ref<SceneObject> internetCreateButton, quickPlayButton, quickPlayGreyButton;
    Ref<SceneObject> lanCreateButton, lanCreateGreyButton, lanJoinButton, lanJoinGreyButton;
    Ref<SceneObject> goBackButton, cancelButton, lobbyManagerText;
    Ref<SceneObject> popupDialog, popupText, popupButton;
    Ref<SceneObject> multiplayerPopupCanvas, networkLobbyControllerCanvas;
    Ref<SceneObject> hudCanvas, debugPanel;
  } objects;

  Ref<LANDiscovery> ld;
  Ref<LobbyHook> lobbyHook;
  std::string originalLobbyScene, lobbyScene;
  bool _isMatchmaking = false;
  /// The hosted match is being destroyed, and the host stops when it is.
  bool _disconnectServer = false;
  std::uint64_t _currentMatchID = 0;
  bool gameBegun = false;
  platform::TaskId readyDeadline = 0;
  /// The addresses of those who were let go for saying nothing, the latest last: a host turns them
  /// away when they come back.
  std::vector<std::string> silentGuests;
};

}  // namespace wex
