/*
 * Builds the parlour, where achievements are shown: the room with its fire and a small board on
 * the wall, then two dialogs, the large board and the statistics ledger. Both boards get their
 * ribbons from `AddRibbons`, which fills the slots that `parlour.All()` gives for each
 * achievement. Ribbons start hidden, and `c.achievements` holds what the controller needs to show
 * them. The order of `kRibbons` ties picture, name and slot together by index.
 */
#include "frontend/presstoplay.h"
#include "platform/animation/clip.h"
#include "platform/scene/scene.h"
#include "scenes/menu/indoors.h"
#include "scenes/menu/menu_scene.h"
#include "scenes/menu/scenery.h"

namespace wex::menu {
namespace {

using kit::Paint;
using platform::Align;
using platform::Image;

const std::string kArt = "Sprites/Parlour/";
/// In the order of `AchievementsRoom::kNames`.
constexpr const char* kRibbons[] = {"restInPeace", "armsDealer", "highMaintenance", "champion",
                                    "milo"};
// Before scaling. The small board's 0.8 makes a ribbon about 125 wide, just inside its spacing of
// 126; the large board's 1.45 makes it about 226, with 330 to spare it.
constexpr Vec2 kRibbonSize{156, 222};

/// How many places right of the middle one a ribbon hangs.
float Column(std::size_t index) { return static_cast<float>(index) - 2; }

// Hangs a coloured and a black ribbon in the same spot, both inactive, so that one or the other
// can be shown. The pair is const, yet its members take assignments: they stand for fields kept
// elsewhere, so a temporary pair will do.
void AddRibbons(const AchievementsRoom::RibbonPair& ribbons, SceneObject& board,
                const std::string& boardName, std::size_t index, Vec2 at, float scale) {
  const auto add = [&](const std::string& name) -> SceneObject& {
    SceneObject& ribbon =
        kit::AddImage(board, boardName + name, kArt + "Ribbons/" + name, at, kRibbonSize * scale);
    // The ribbon is placed and swings about this point, so `at` says where the rosette goes,
    // whatever the scale.
    ribbon.Get<platform::Widget>()->pivot.y = 0.65f;  // the middle of the rosette
    return ribbon.SetActive(false);
  };
  ribbons.coloured = add(kRibbons[index]);
  // The last argument runs from 2.2 for the first ribbon to 3 for the fifth, so that they do not
  // sway in step. The black ribbon hangs still.
  Sway(*ribbons.coloured, 3, 2.6f + 0.2f * Column(index));
  ribbons.black = add(std::string(kRibbons[index]) + "Black");
}

// `height` is a scale and not a length: 1 would show the picture at its own size.
SceneObject& AddFlame(SceneObject& room, float x, float height, float seconds) {
  SceneObject& flame = AddFixture(room, kArt + "flame", Spot(x, 866));
  const Vec2 rest{height, height};
  // The flame grows taller as it narrows and wider as it sinks, so it seems to keep its bulk. At a
  // height of 0.98 it is about 0.90 by 1.10 after three tenths of the time. Scale and tilt both
  // end as they began, so the loop has no jump.
  Repeat(flame, platform::Clip("Flicker", seconds)
                    .Scale("", {{0, rest},
                                {seconds * 0.3f, {height * 0.92f, height * 1.12f}},
                                {seconds * 0.65f, {height * 1.05f, height * 0.9f}},
                                {seconds, rest}})
                    .Rotation("", {{0, -4}, {seconds / 2, 4}, {seconds, -4}}));
  return flame;
}

void Furnish(presstoplay& c) {
  AchievementsRoom& parlour = c.achievements;
  SceneObject& room = BuildRoom("Parlour", kAchievements);

  SceneObject& glow = kit::AddImage(room, "Glow", kArt + "glow", Spot(960, 830), {760, 520});
  Pulse(glow, 0.08f, 1.3f);
  // A braced list is evaluated from left to right, so the flames are added in this order, the tall
  // middle one last. Their different lengths of time keep them from flickering together.
  parlour.fire = {glow, AddFlame(room, 904, 0.68f, 0.9f), AddFlame(room, 1018, 0.74f, 1.1f),
                  AddFlame(room, 960, 0.98f, 0.75f)};
  AddFixture(room, kArt + "logs", Spot(960, 856));
  Pulse(AddFixture(room, kArt + "cat", Spot(290, 806)), 0.035f, 3.6f);
  Sway(AddFixture(room, kArt + "pendulum", Spot(1770, 424)), 3.6f, 2);

  SceneObject& board = AddFixture(room, kArt + "boardEnglish", Spot(960, 276));
  parlour.AchievementboardSmall = AddLanguagePictures(board, kArt + "board");
  parlour.achievementBoard = kit::AddGroup(board, "AchievementBoard", {0, 24}, {700, 360});
  // An image with no alpha is unseen but still takes the pointer, which lets the whole 700 by 360
  // group be pressed, gaps between ribbons included.
  Image& glass = parlour.achievementBoard->Add<Image>();
  glass.color.a = 0;
  glass.takesPointer = true;
  // The five ribbons hang at -252, -126, 0, 126 and 252. `All()` must have an entry for each, in
  // the order of `kRibbons`.
  for (std::size_t index = 0; index < std::size(kRibbons); ++index) {
    AddRibbons(parlour.All()[index].small, board, "Small ", index, {Column(index) * 126, 20}, 0.8f);
  }
  // Sparkles are placed in world units, so they get an object of their own at the room's centre.
  // Their width of 7 matches the 700 pixels of the board's group.
  parlour.AchievementMantelpieceBoardParticleSystem = AddSparkles(
      platform::CreateObject("Mantelpiece", kAchievements), "BoardSparkles", {0, 2.7f}, {7, 3.2f});

  parlour.AchievementStatsButton =
      AddLanguagePictures(kit::AddPictureButton(room, "StatsButton", kArt + "ledgerEnglish",
                                                Spot(1530, 622), [&c] { c.Stats(); }),
                          kArt + "ledger");
  parlour.AchievemenMainMenutButton =
      kit::AddButton(room, "AchievementsMainMenuButton", "", Spot(230, 1006), {380, 104},
                     Paint::Wood, [&c] { c.Achievements_exit(); });
}

// Ribbons hang on the board itself, while the cards share one group and the explanation is another
// object, so the texts can be swapped without touching the ribbons.
void BuildLargeBoard(presstoplay& c) {
  AchievementsRoom& parlour = c.achievements;
  SceneObject& dialog = DialogCanvas("LargeAchievementBoard", kAchievements);
  parlour.AchievementboardLarge = dialog;
  kit::AddDimmer(dialog);
  SceneObject& board = kit::AddImage(dialog, "Board", kArt + "largeBoard", {0, -20}, {1760, 880});
  kit::AddRibbon(board, "Title", "Achievements", {0, 432}, 760);

  SceneObject& texts = kit::AddGroup(board, "AchievementTexts");
  parlour.AchievementBoardTextSceneObject = texts;
  for (std::size_t index = 0; index < std::size(kRibbons); ++index) {
    const std::string name = AchievementsRoom::kNames[index];
    // Cards stand 330 apart and are 310 wide, which leaves 20 between them. The outermost reach
    // 660 + 155 = 815, inside the board's half width of 880.
    const float x = Column(index) * 330;
    // This is a copy that ends with each round, but assigning to its members reaches the
    // controller's own fields, as in `AddRibbons`.
    const AchievementsRoom::Achievement each = parlour.All()[index];
    AddRibbons(each.large, board, "Large ", index, {x, 210}, 1.45f);
    SceneObject& card = kit::AddImage(texts, "Card", "Sprites/Kit/Box", {x, -190}, {310, 340});
    each.titleText =
        kit::AddLabel(card, name + "Title", "", {0, 102}, {276, 100}, kit::Heading(38));
    each.thresholdText = kit::AddLabel(card, name + "Threshold", "", {0, -52}, {276, 196},
                                       kit::Body(35).Aligned(Align::UpperCentre));
  }

  parlour.InfoText = kit::AddLabel(board, "AchievementsInfoText", "", {0, -20}, {1040, 720},
                                   kit::Body(52, kit::kWhite));
  parlour.InfoText->Get<platform::Text>()->style.lineSpacing = 1.5f;
  // Both figures are children of the text, so they come and go with it.
  AddCastMember(*parlour.InfoText, "ProudTilda", figures::Villager::Tilda, figures::Pose::Cheer,
                {.feet = {-640, -330}, .height = 420, .pixelsPerUnit = 1});
  figures::AddZombie(*parlour.InfoText, 0, figures::Pose::Idle,
                     {.feet = {660, -330}, .height = 400, .pixelsPerUnit = 1, .mirrored = true});
  // The info button and the one that leads back share the spot at {-850, 410}, so just one of them
  // should be showing at a time.
  parlour.InfoButton = kit::AddIconButton(board, "AchievementsInfoButton", "Info", {-850, 410},
                                          Paint::Orange, [&c] { c.ShowAchievementsBoardInfo(); });
  parlour.AchievementInfoX = kit::AddIconButton(board, "AchievementsInfoBackButton", "Left",
                                                {-850, 410}, Paint::Wood, [&c] { c.Infocancel(); });
  parlour.AchievementBoardLargeX =
      kit::AddIconButton(board, "AchievementBoardXButton", "Close", {850, 410}, Paint::Red,
                         [&c] { c.ShowAchievementsBoard(false); });
}

/// The labels and the values are two texts whose lines must stay level, so neither wraps.
SceneObject& AddStatsColumn(SceneObject& ledger, const std::string& name, float x) {
  // Both texts fill the same box, one set to the left and one to the right. They must keep the
  // same size of 35 and the same line spacing, or a value slips away from its label. The caller
  // gets only the group, in which the labels are the first child and the values the second.
  SceneObject& column = kit::AddGroup(ledger, name, {x, -70});
  const auto add = [&](const char* part, const kit::Lettering& lettering) {
    kit::AddLabel(column, name + part, "", {}, {660, 680}, lettering.Plain())
        .Get<platform::Text>()
        ->style.lineSpacing = 1.25f;
  };
  add("Labels", kit::Body(35).Aligned(Align::UpperLeft));
  add("Values", kit::Body(35, Color::Hex(0x2f6f94)).Aligned(Align::UpperRight));
  return column;
}

// Each column is 660 wide and centred 420 from the middle, so the left one runs from -750 to -90.
// That leaves 180 free where the pages meet. A title has the same centre and width as its column
// and must move with it.
void BuildStatistics(presstoplay& c) {
  AchievementsRoom& parlour = c.achievements;
  parlour.Statspage = DialogCanvas("StatsPage", kAchievements);
  kit::AddDimmer(*parlour.Statspage);
  SceneObject& ledger = AddFixture(*parlour.Statspage, kArt + "openLedger", {0, -10});
  parlour.leftStatsTitleText =
      kit::AddLabel(ledger, "LeftStatsTitle", "", {-420, 350}, {660, 90}, kit::Heading(60));
  parlour.rightStatsTitleText =
      kit::AddLabel(ledger, "RightStatsTitle", "", {420, 350}, {660, 90}, kit::Heading(60));
  parlour.leftStatsTextObject = AddStatsColumn(ledger, "LeftStats", -420);
  parlour.rightStatsTextObject = AddStatsColumn(ledger, "RightStats", 420);
  parlour.statsXButton = kit::AddIconButton(ledger, "StatsXButton", "Close", {850, 430}, Paint::Red,
                                            [&c] { c.StatsXButton(); });
}

}  // namespace

void BuildAchievements(presstoplay& controller) {
  Furnish(controller);
  BuildLargeBoard(controller);
  BuildStatistics(controller);
}

}  // namespace wex::menu
