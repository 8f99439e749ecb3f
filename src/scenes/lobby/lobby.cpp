/*
 * Builds the multiplayer lobby as one object that holds the manager, the LAN discovery, the
 * signposts and three canvases: the main dialog, the waiting reminder and the message panel.
 * Presses go from the buttons to LobbyManager. In the other direction, Signposts reads the
 * manager's state in each frame and derives from it the hints, while the grey twins follow the
 * buttons they stand for.
 */
#include "scenes/lobby/lobby.h"

#include "multiplayer/lan_discovery.h"
#include "multiplayer/lobby_info_panel.h"
#include "multiplayer/lobby_manager.h"
#include "platform/graphics/sprite.h"
#include "scenes/figures/figures.h"
#include "scenes/kit/kit.h"
#include "services/wex_helper.h"

// Where a widget has no key here, the lobby writes its text.

namespace wex {
namespace {

using figures::Pose;
using kit::Paint;
using NetworkState = LobbyManager::LobbyManagerNetworkState;

// Above the game scene's own dialogs.
constexpr int kDialogOrder = 11;
// Above the dialog, so that the reminder's dimmer covers it and takes its presses. The message
// panel in turn covers both.
constexpr int kPopupOrder = 12;
constexpr int kMessageOrder = 13;

constexpr Vec2 kRowButtonSize{320, 104};

/// Tells the player what each row is waiting for, and shows a grey button in place of each that
/// cannot be pressed just now.
class Signposts : public platform::Component {
 public:
  // Read in each frame without a check, so BuildLobby sets it as soon as the component is added.
  Ref<LobbyManager> lobby;
  Ref<SceneObject> internetHint, lanHint;
  /// Buttons, each with its grey twin.
  std::vector<std::pair<Ref<SceneObject>, Ref<SceneObject>>> twins;

  void FrameStep() override {
    // The twin is the exact opposite of its button, so whoever switches the orange one on or off
    // need not know of the grey one.
    for (const auto& [button, grey] : twins) grey->SetActive(!button->Active());
    WexHelper::SetCustomText(internetHint, InternetHint());
    WexHelper::SetCustomText(lanHint, LanHint());
  }

 private:
  bool HostsOnLan() const { return lobby->currentLobbyNetworkState == NetworkState::LAN_HOSTING; }

  // The order of the tests decides. Hosting on the LAN comes first, so "OneDoorAtATime" is shown
  // even when an internet match is available. Matches count only once the matchmaker is connected.
  const char* InternetHint() const {
    if (HostsOnLan()) return "OneDoorAtATime";
    if (!lobby->MatchMakerConnected()) return "LookingForMatchmaker";
    return lobby->internetMatchesAvailable ? "MatchWaiting" : "NoMatchYet";
  }

  const char* LanHint() const {
    if (HostsOnLan()) return "HostingOnLan";
    return lobby->CanJoinOnLan() ? "HostHeard" : "ListeningForHost";
  }
};

SceneObject& AddCanvas(SceneObject& lobby, std::string name, int order) {
  // A child of the lobby, whereas kit::ScreenCanvas would make a root object. The dialogs
  // therefore share the lobby object's lifetime.
  SceneObject& canvas = lobby.AddChild(std::move(name));
  platform::Canvas::OnCamera(canvas).SetSorting("Dialog", order);
  return canvas;
}

// One pixel per unit, because the figures stand under a canvas, where lengths are pixels already.
figures::Placing Standing(Vec2 feet, float height) {
  return {.feet = feet, .height = height, .pixelsPerUnit = 1};
}

/// A picture and a heading, with room for two buttons.
SceneObject& AddRow(SceneObject& panel, const std::string& name, float y, Ref<SceneObject>& hint) {
  // Both labels start at 220 - 664 / 2 = -112, which is also the left edge of the first button.
  SceneObject& row = kit::AddGroup(panel, name + "Row", {0, y}, {1120, 260});
  kit::AddImage(row, "Picture", "Sprites/Lobby/" + name, {-356, 0});
  kit::AddLabel(row, name + "Text", "", {220, 102}, {664, 60}, kit::Heading(48).Left());
  hint = kit::AddLabel(row, name + "Hint", "", {220, 32}, {664, 84}, kit::Body(31).Left());
  return row;
}

/// `name` is followed by "BrownButton", and for its twin by "GreyButton".
void AddRowButton(SceneObject& row, Signposts& signposts, const std::string& name,
                  std::string_view key, int place, kit::Action onClick) {
  // Place 0 is at x 48 and place 1 at 392. The buttons are 320 wide, which leaves 24 pixels
  // between them, and the second ends at 552, just inside the row's half width of 560.
  const Vec2 at{48 + 344 * static_cast<float>(place), -74};
  // Has no action, and is made first so that the orange button is drawn over it wherever both are
  // active.
  SceneObject& grey =
      kit::AddButton(row, name + "GreyButton", key, at, kRowButtonSize, Paint::Grey);
  SceneObject& button = kit::AddButton(row, name + "BrownButton", key, at, kRowButtonSize,
                                       Paint::Orange, std::move(onClick));
  // The pair's order matters: Signposts reads the first and switches the second.
  signposts.twins.emplace_back(button, grey);
}

// The handlers hold the manager by reference. Their buttons hang below the manager's own object.
void BuildDialog(LobbyManager& lobby, Signposts& signposts) {
  SceneObject& canvas = AddCanvas(lobby.Object(), "NetworkLobbyControllerCanvas", kDialogOrder);
  SceneObject& dialog = kit::AddGroup(canvas, "MultiplayerDialog");
  lobby.multiplayerDialog = dialog;
  kit::AddDimmer(dialog);
  SceneObject& panel = kit::AddPanel(dialog, "LobbyPanel", {0, -26}, {1260, 900}, "");
  // This is the ribbon's text, which the kit calls just "Text". The panel was made with an empty
  // title key, so the text stays blank until the lobby writes it.
  panel.Child(0).Child(0).SetName("MultiplayerDialogTitleText");

  SceneObject& lan = AddRow(panel, "Lan", 215, signposts.lanHint);
  AddRowButton(lan, signposts, "CreateLAN", "Create", 0, [&lobby] { lobby.HostButtonClicked(); });
  AddRowButton(lan, signposts, "JoinLAN", "Join", 1, [&lobby] { lobby.JoinButtonClicked(); });

  SceneObject& internet = AddRow(panel, "Internet", -100, signposts.internetHint);
  AddRowButton(internet, signposts, "CreateInternet", "Create", 0,
               [&lobby] { lobby.CreateButtonClicked(); });
  AddRowButton(internet, signposts, "QuickPlay", "QuickPlay", 1,
               [&lobby] { lobby.QuickPlayButtonClicked(); });

  // Lies in the gap between the rows: the upper one ends at 215 - 130 = 85, and the lower one
  // begins at -100 + 130 = 30.
  kit::AddImage(panel, "Rule", "Sprites/Lobby/Rule", {0, 58});
  kit::AddButton(panel, "GoBackBrownButton", "", {-386, -326}, kit::kButtonSize, Paint::Wood,
                 [&lobby] { lobby.GoBackButtonClicked(); });
}

/// A small panel over a dimmer, with room for a figure at its left.
SceneObject& AddNotice(SceneObject& parent) {
  // Before the panel, so that the panel is drawn on top and its buttons can be pressed.
  kit::AddDimmer(parent);
  return kit::AddPanel(parent, "Panel", {}, {1120, 500});
}

void BuildReminder(LobbyManager& lobby) {
  SceneObject& canvas = AddCanvas(lobby.Object(), "MultiplayerPopupCanvas", kPopupOrder);
  SceneObject& panel = AddNotice(kit::AddGroup(canvas, "PopupDialog"));
  figures::AddVillager(panel, figures::Villager::Tobin, figures::Dress::Plain, Pose::Wave,
                       Standing({-370, -160}, 320));
  // From the left, so that it stands still while its dots come and go.
  kit::AddLabel(panel, "PopupText", "", {140, 125}, {700, 80}, kit::Heading(48).Left());
  kit::AddLabel(panel, "PopupAdvice", "WaitingAdvice", {140, 20}, {700, 130}, kit::Body().Left());
  kit::AddButton(panel, "PopupCancelBrownButton", "", {320, -130}, kit::kButtonSize, Paint::Wood,
                 [&lobby] { lobby.CancelButtonPressed(true); });
  lobby.pictures.informationBoxTexture = platform::LoadTexture("Sprites/Kit/Panel");
}

void BuildMessagePanel(LobbyManager& lobby) {
  // Inactive while its parts are wired up below. The manager reaches it through `infoPanel`.
  SceneObject& canvas = AddCanvas(lobby.Object(), "LobbyInfoPanel", kMessageOrder).SetActive(false);
  SceneObject& panel = AddNotice(canvas);
  figures::AddZombie(panel, 2, Pose::Idle, Standing({-370, -160}, 320));
  // Gets no action here; it is handed to the message panel as `singleButton`, along with its text.
  SceneObject& button =
      kit::AddButton(panel, "LobbyInfoButton", "", {320, -130}, kit::kButtonSize, Paint::Wood);

  auto& message = canvas.Add<LobbyInfoPanel>();
  message.headingText =
      kit::AddLabel(panel, "LobbyInfoHeading", "", {140, 125}, {700, 80}, kit::Heading(48).Left())
          .Get<platform::Text>();
  message.infoText =
      kit::AddLabel(panel, "LobbyInfoText", "", {140, 20}, {700, 130}, kit::Body().Left())
          .Get<platform::Text>();
  // Relies on AddButton making the text its first child.
  message.buttonText = button.Child(0).Get<platform::Text>();
  message.singleButton = button.Get<platform::Button>();
  lobby.infoPanel = message;
}

// The manager comes first, since the other builders take it by reference. BuildDialog also needs
// the signposts, because its rows enter their hints and button pairs there.
void BuildLobby(SceneObject& object) {
  auto& lobby = object.Add<LobbyManager>();
  object.Add<LANDiscovery>();
  auto& signposts = object.Add<Signposts>();
  signposts.lobby = lobby;
  BuildDialog(lobby, signposts);
  BuildReminder(lobby);
  BuildMessagePanel(lobby);
}

}  // namespace

// Nothing is built yet: the template only pairs the object's name with the function that fills it.
Template LobbyTemplate() { return {"NetworkLobbyController", BuildLobby}; }

}  // namespace wex
