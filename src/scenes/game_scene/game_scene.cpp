/*
 * Assembles the playable scene in one pass: helper objects, the camera with its world builder and
 * HUD, the joystick and player figures, the HUD's pieces and dialogs, and then the session. The
 * builder on the camera receives the joystick base, both figures and the session's object, while
 * the session receives the HUD. The order of calls matters: screen canvases need the camera, and
 * the start dialog needs a session whose fields are filled.
 */
#include "scenes/game_scene/game_scene.h"

#include "bonuses/bonus_creator.h"
#include "multiplayer/network_handler.h"
#include "platform/audio/audio.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/sprite.h"
#include "platform/scene/scene.h"
#include "playfield/path_manager.h"
#include "scenes/bonuses/items.h"
#include "scenes/figures/figures.h"
#include "scenes/kit/kit.h"
#include "scenes/world/effects.h"
#include "scenes/world/village.h"
#include "session/game_logic.h"
#include "session/hud.h"
#include "session/initialise_game.h"

namespace wex {
namespace {

using platform::CreateObject;
using platform::LoadTexture;

// In world units. The view is thus 30 units high, which at 36 pixels per unit makes 1080 pixels,
// the height of a default kit group.
constexpr float kHalfViewHeight = 15;

// The object is inactive from the start, so the fields set here are in place before the session is
// woken.
GameLogic& CreateSession(HUD& hud) {
  auto& session = CreateObject("GameEngine").SetTag("GameEngine").SetActive(false).Add<GameLogic>();
  session.Object().Add<NetworkHandler>();
  session.hudScript = hud;
  session.amountOfBonuses = 3;
  session.howLongToBonus = 6;
  SupplyBonuses(session);
  session.templates.rst = SpreeTextTemplate();
  session.templates.orangeSmoke = OrangeSmokeTemplate();
  session.smokePoof = platform::LoadAudioClip("Sounds/FX/smoke_poof");

  auto& pictures = session.pictures;
  pictures.hudTexture = LoadTexture("Sprites/Hud/Hud");
  pictures.tildaHudTexture = pictures.miloHudTexture = pictures.hudTexture;
  pictures.fadeTexture = LoadTexture("Sprites/Hud/Black");
  pictures.mainMenuTexture = LoadTexture("Sprites/Kit/Icons/Home");
  return session;
}

}  // namespace

void BuildGameScene() {
  // A round may show any picture that it holds, and must not stop to make one.
  platform::MakeHeldSpritesAhead();
  // First, because the builder on the camera, and the session that it wakes, need them.
  CreateObject("BonusCreator").Add<BonusCreator>();
  CreateObject("PathManager").Add<PathManager>();

  SceneObject& camera = CreateObject("Main Camera", {0, 0, -10}).SetTag("MainCamera");
  camera.Add<platform::Camera>(kHalfViewHeight);
  InitialiseGame& builder = AddVillage(camera);
  HUD& hud = camera.Add<HUD>();

  figures::AddJoystick(kit::ScreenCanvas("UIOverlay", "Hud"));
  builder.whiteJoystickBase = figures::WhiteJoystickBase();
  builder.tobin = figures::CreatePlayer(figures::Dress::Plain, kPlayerStart);
  builder.tobinHalloween = figures::CreatePlayer(figures::Dress::Halloween, kPlayerStart);

  BuildHud(hud);
  BuildRoundBanner();
  BuildPauseDialogs(hud);

  GameLogic& session = CreateSession(hud);
  builder.gameEngine = session.Object();
  BuildStartDialog(hud, session);
}

}  // namespace wex
