/*
 * Builds the scene that shows the outcome of a finished game. The occasion is worked out once from
 * the session store and passed by reference to the builders that vary with it: the green, the
 * overlay and the announcements. One FinalScore component is created before the overlay, because
 * the builders from there on write widgets, pictures and counts into its fields. A veil goes up
 * last and removes itself when it has faded.
 */
#include "scenes/results/results_scene.h"

#include "frontend/avatar_sprite.h"
#include "platform/animation/animator.h"
#include "platform/animation/controller.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/sprite.h"
#include "platform/scene/scene.h"
#include "platform/ui/widgets.h"
#include "scenes/avatars.h"
#include "scenes/kit/kit.h"
#include "scenes/menu/scenery.h"
#include "services/dont_destroy.h"
#include "services/user_settings.h"
#include "session/final_score.h"

namespace wex {
namespace results {
namespace {

using namespace platform;

// BuildOverlay passes both counts to the controller as the lengths of its two lists of lines.
constexpr int kJibes = 8;
constexpr int kVictoryTaunts = 6;

// The title's hook and the buttons take their x from here too, so moving the board sideways moves
// all three.
constexpr Vec2 kBoard{462, -80};
// On the board's picture, which has the rules and the icons of the rows.
constexpr float kHeadingY = 300;
// Six rows going down by the pitch stand at 205, 126, 47, -32, -111 and -190.
constexpr float kFirstRowY = 205;
constexpr float kRowPitch = 79;
// This is the labels' left edge, whereas the two column values below are centres.
constexpr float kLabelsLeft = -296;
constexpr float kOwnColumnX = 105;
constexpr float kLastColumnX = 290;

// Sums up the finished game for the builders. This scene creates no store of its own, so without
// one the result is the default occasion: not won, one player, Tobin in plain dress.
Occasion OccasionOfLastGame() {
  const auto store = DontDestroy::Instance;
  if (!store) return {};
  using enum CharacterchoiceArrows::CHARACTER_CHOICE;
  using figures::Villager;
  // The record may be null. The tests below check it first, so both flags are then false instead
  // of the record being dereferenced.
  const GameInfoPtr& record = store->CurrentPlayersInfo;
  return {.won = record && FinalScore::IsVictory(*record),
          .unknown = record && FinalScore::IsOutcomeUnknown(*record),
          .twoPlayers = !store->IsSinglePlayerGame(),
          .who = store->GetPlayAs() == TILDA  ? Villager::Tilda
                 : store->GetPlayAs() == MILO ? Villager::Milo
                                              : Villager::Tobin,
          .dress = UserSettings::WearsHalloweenCostume() ? figures::Dress::Halloween
                                                         : figures::Dress::Plain};
}

/// Alone, the player's numbers have the whole right half. With two, the last column is the other's.
void AddTable(SceneObject& canvas, bool twoPlayers) {
  // The board starts with its losing picture whatever the outcome. The winning one is among the
  // pictures that BuildOverlay gives the controller.
  SceneObject& board = kit::AddImage(canvas, "FinalResultsImage", kArt + "BoardLost", kBoard);
  const kit::Lettering heading = kit::Title(twoPlayers ? 40 : 60);
  // Alone, this label is centred and 700 wide. With two players it shrinks to 180, spanning 15 to
  // 195, and so clears the other heading, which begins at 200.
  kit::AddLabel(board, "RoundText", "", {twoPlayers ? kOwnColumnX : 0, kHeadingY},
                {twoPlayers ? 180.0f : 700.0f, 84}, heading);
  kit::AddLabel(board, "OtherRoundText", "", {kLastColumnX, kHeadingY}, {180, 84}, heading);
  if (twoPlayers) {
    kit::AddLabel(board, "Heading", "ResultsHeading", {-180, kHeadingY}, {370, 84},
                  kit::Title(50, kit::kGold).Left());
    kit::AddImage(board, "OwnColumn", kArt + "Column", {kOwnColumnX, 1});
  }

  // A label is placed by its centre, hence the half width added below. With two players it runs
  // from -296 to 9, just short of the own column at 17; alone it reaches 104, and the number
  // starts at 108.
  const float labelWidth = twoPlayers ? 305 : 400;
  float y = kFirstRowY;
  // The row's name is the stem of its three labels' names, so a change here renames them all. They
  // are created empty.
  for (const std::string row :
       {"FinalScore", "Removed", "Remaining", "Buildings", "Bonuses", "Health"}) {
    // The exact comparison of floats holds, because y starts as this very constant and is lowered
    // only at the end of a pass.
    const bool score = y == kFirstRowY;
    const kit::Lettering label =
        score ? kit::Heading(50, kit::kInk) : kit::Body(twoPlayers ? 32 : 38);
    const kit::Lettering number = score ? kit::Title(twoPlayers ? 46 : 62, kit::kGold).Plain()
                                        : kit::Heading(46, kit::kInk).Plain();
    kit::AddLabel(board, row + "Text", "", {kLabelsLeft + labelWidth / 2, y}, {labelWidth, 76},
                  label.Left());
    // Despite its name, this label stands in the player's own column when there are two, and the
    // row's ResultText takes the other's. It is created for a single player as well.
    kit::AddLabel(board, row + "ResultOtherScoreText", "", {kOwnColumnX, y + 3}, {176, 90}, number);
    if (twoPlayers) {
      kit::AddLabel(board, row + "ResultText", "", {kLastColumnX, y + 3}, {176, 90}, number);
    } else {
      kit::AddLabel(board, row + "ResultText", "", {236, y + 3}, {256, 90}, number.Right());
    }
    y -= kRowPitch;
  }
}

/// A plank that dangles askew from its rope. A victory makes it a banner.
void AddTitle(FinalScore::Results& results, SceneObject& canvas, const Occasion& occasion) {
  // Where the controller sets the winner's word.
  constexpr Vec2 kMiddle{-270, 56};
  constexpr float kDrop = 140;
  // The hook is the pivot. The title's offset cancels kMiddle, so the plank's centre hangs exactly
  // 140 below the hook, at y 418 on the canvas, and swings about that higher point.
  SceneObject& hook = kit::AddGroup(canvas, "TitleHook", {kBoard.x, 418 + kDrop});
  menu::Sway(hook, 1.1f, 4.2f);
  SceneObject& title = kit::AddGroup(hook, "Title", Vec2{0, -kDrop} - kMiddle);
  // A won game also starts with the losing plank; only an unknown outcome gets the plain one.
  results.finalResultsTitleImage = kit::AddImage(
      title, "TitleImage", kArt + (occasion.unknown ? "TitlePlain" : "TitleLost"), kMiddle);
  results.rope = kit::AddImage(title, "Rope", kArt + "Rope", kMiddle + Vec2{0, 60});
  results.finalResultsImageTitleText =
      kit::AddLabel(title, "TitleText", "", kMiddle + Vec2{0, 4}, {250, 70}, kit::Title(50).Plain())
          .SetLocalScale(1.8f)
          .SetLocalRotation(4);
}

// Fills the controller's results with the widgets of the main canvas. AddTitle and AddCast write
// to the same controller, so it must exist before this runs.
void BuildOverlay(FinalScore& controller, const Occasion& occasion) {
  FinalScore::Results& results = controller.results;
  SceneObject& canvas = kit::WorldCanvas("UIOverlayCanvas", {}, kPixelsPerUnit, "Hud");
  results.uiOverlayCanvas = canvas;
  results.jibeArrayLength = kJibes;
  results.victoryArrayLength = kVictoryTaunts;
  AddTable(canvas, occasion.twoPlayers);
  AddTitle(results, canvas, occasion);
  AddCast(controller, canvas, occasion);

  // They come a moment late, so that a double tap on "Continue" does not leave the results unread.
  SceneObject& buttons = kit::AddGroup(canvas, "Buttons", {kBoard.x, -448}).SetLocalScale(0.0f);
  // The scale stays at zero until 0.3 s and reaches full size at 0.5 s, with an overshoot.
  buttons.Add<Animator>(
      Share(Clip("Appear", 0.5f).Scale("", {{0.3f, {0, 0}}, {0.5f, {1, 1}, Ease::Overshoot}})));
  constexpr Vec2 kButtonSize{440, 116};
  // One button serves two fields, so a change made through either shows in both. The main menu
  // button has the same place and size, and lies exactly on it.
  results.Skip = results.finalScoreButton =
      kit::AddButton(buttons, "SkipButton", "", {}, kButtonSize, kit::Paint::Wood);
  // The handler keeps a reference to the controller, which must therefore live as long as the
  // button.
  results.finalScoreMainMenuButton =
      kit::AddButton(buttons, "MainMenuButton", "", {}, kButtonSize, kit::Paint::Orange,
                     [&controller] { controller.FinalScoreButtonClicked(); });

  const auto load = [](const char* name) { return LoadTexture(kArt + name); };
  // The order matters, since the list carries no names: title, board, three winners, then three
  // losers, with the villagers in the same order both times.
  controller.pictures = {load("TitleWon"), load("BoardWon"),  load("TobinWon"),  load("TildaWon"),
                         load("MiloWon"),  load("TobinLost"), load("TildaLost"), load("MiloLost")};
}

/// It hangs over the announcements, so that its bar can be seen to fill.
void BuildCard(FinalScore::Profile& profile) {
  SceneObject& canvas = kit::WorldCanvas("UserProfileCanvas", {}, kPixelsPerUnit, "Overlay");
  // The group is enlarged a hundredfold, so that a card laid out in world units fits a canvas
  // measured in pixels.
  SceneObject& card = kit::AddGroup(canvas, "UserProfile", {}, {}).SetLocalScale(kPixelsPerUnit);
  avatars::MakeCard(card, profile);
  card.AddChild("Cords").Add<SpriteRenderer>(LoadSprite(kArt + "Cords")).sortingOrder = -3;
  profile.userProfileCanvas = canvas;
  profile.frameArray = avatars::Frames();
  profile.avatarTexture = avatars::DefaultPicture();
  profile.avatar = CreateObject("Avatar").SetActive(false);
  // The sprite is made from the texture assigned above, so that assignment has to come first.
  profile.avatar->Add<SpriteRenderer>(AvatarSprite(profile.avatarTexture));
}

/// The results come out of the game's last picture, or out of the black that it faded to.
void BuildFadeIn() {
  constexpr float kSeconds = 0.4f;
  // The picture stands a moment first, for the frames that catch up after the build go undrawn.
  constexpr float kHold = 0.15f;
  constexpr float kCrossFade = 0.6f;
  const TexturePtr gameView = FinalScore::TakeGameView();
  SceneObject& canvas = kit::ScreenCanvas("FadeIn", "Overlay", 1);
  auto& picture = kit::AddGroup(canvas, "Veil", {}, ScreenSize()).Add<Image>();
  // The veil covers the whole screen, and would otherwise catch the taps meant for what lies
  // beneath.
  picture.takesPointer = false;
  Keys<float> opacity{{0, 1}, {kSeconds, 0}};
  if (gameView) {
    picture.sprite = WholeSprite(gameView);
    opacity = {{0, 1}, {kHold, 1}, {kHold + kCrossFade, 0}};
  } else {
    picture.color = {0, 0, 0, 1};
  }
  // Read before the keys are moved into the clip. With a picture it is 0.15 + 0.6 = 0.75 s, from
  // black 0.4 s, and the canvas is destroyed after that same time.
  const float seconds = opacity.back().time;
  canvas.Add<Animator>(Share(Clip("FadeIn", seconds).Alpha("Veil", std::move(opacity))));
  Destroy(canvas, seconds);
}

}  // namespace
}  // namespace results

void BuildResultsScene() {
  const results::Occasion occasion = results::OccasionOfLastGame();
  platform::CreateObject("Main Camera", {0, 0, -10}).Add<platform::Camera>(5.4f);
  auto& controller = platform::CreateObject("FinalScore").Add<FinalScore>();
  results::BuildGreen(occasion);
  results::BuildOverlay(controller, occasion);
  results::BuildCelebration(controller);
  results::BuildAnnouncements(controller, occasion);
  results::BuildCard(controller.profile);
  results::BuildFadeIn();
}

}  // namespace wex
