/*
 * Builds the schoolroom with its blackboard and the lesson pages on it. The pages lie on top of
 * one another and only the first starts switched on, while the arrows call the controller's method
 * for turning from that page. A table of member pointers ties each page number to its handles and
 * its two methods, so one function can build them all.
 */
#include "frontend/presstoplay.h"
#include "platform/audio/audio.h"
#include "platform/scene/scene.h"
#include "scenes/kit/kit.h"
#include "scenes/menu/lessons.h"
#include "scenes/menu/menu_scene.h"
#include "scenes/menu/scenery.h"

namespace wex::menu {
namespace {

using Pages = HowToPlayPages;
using Turn = void (presstoplay::*)();
using Thing = presstoplay::Thing Pages::*;

// Row 0 belongs to page 1. A null turn means that there is no page on that side, as on the left of
// the first and the right of the last. Raising `kLessonCount` without adding a row would leave
// null handles in the table, which `AddPage` would then follow.
constexpr struct Page {
  Thing page;
  Thing picture;
  Turn left;
  Turn right;
} kPages[kLessonCount] = {
    {&Pages::h2ppg1, &Pages::h2php1, nullptr, &presstoplay::h2p_pg1_arrow_right},
    {&Pages::h2ppg2, &Pages::h2php2, &presstoplay::h2p_pg2_arrow_left,
     &presstoplay::h2p_pg2_arrow_right},
    {&Pages::h2ppg3, &Pages::h2php3, &presstoplay::h2p_pg3_arrow_left,
     &presstoplay::h2p_pg3_arrow_right},
    {&Pages::h2ppg4, &Pages::h2php4, &presstoplay::h2p_pg4_arrow_left,
     &presstoplay::h2p_pg4_arrow_right},
    {&Pages::h2ppg5, &Pages::h2php5, &presstoplay::h2p_pg5_arrow_left,
     &presstoplay::h2p_pg5_arrow_right},
    {&Pages::h2ppg6, &Pages::h2php6, &presstoplay::h2p_pg6_arrow_left,
     &presstoplay::h2p_pg6_arrow_right},
    {&Pages::h2ppg7, &Pages::h2php7, &presstoplay::h2p_pg7_arrow_left, nullptr},
};

/// The middle of the blackboard, in pixels from the middle of the room.
constexpr Vec2 kBoard{-150, 90};
constexpr Color kChalk = Color::Hex(0xf3f5e8);
constexpr Color kYellowChalk = Color::Hex(0xffe08a);

/// A poster, pinned to the board. The menu's text refresh counts on the order of its children: one
/// pin on the first and the last page and two on the others, then the picture for each language.
SceneObject& AddPicture(SceneObject& page, int number) {
  const std::string sprite = "Lesson" + std::to_string(number);
  SceneObject& picture = AddProp(page, sprite, {-385, -52});
  // The pins come first, so on page 1 the English picture is child 1 and on page 2 it is child 2.
  // Adding a pin anywhere shifts the index that the text refresh counts on.
  if (number == 1 || number == kLessonCount) {
    kit::AddImage(picture, "Pin", "Sprites/Menu/Pin", {0, 272});
  } else {
    for (const float x : {-300.0f, 300.0f}) {
      kit::AddImage(picture, "Pin", "Sprites/Menu/Pin", {x, 272});
    }
  }
  // The two children differ in name but hold the same sprite, as the words are in the labels
  // beside the poster.
  for (const char* language : {"English", "German"}) {
    AddSpareSprite(picture, language, "Sprites/Menu/" + sprite);
  }
  // Comes last, so that whatever it adds can't push the language pictures out of their places.
  Illustrate(picture, number);
  return picture;
}

// `number` counts from 1, as in the names of the sprites and text keys, and has to lie between 1
// and `kLessonCount`, since it is used as an index below.
void AddPage(SceneObject& board, presstoplay& controller, int number) {
  const Page& wiring = kPages[number - 1];
  const std::string count = std::to_string(number);
  SceneObject& page = kit::AddGroup(board, "HowToPlayPage" + count).SetActive(number == 1);
  // `wiring.page` is evaluated first and then applied to the controller's pages, so this fills
  // `h2ppg1` for page 1, `h2ppg2` for page 2 and so on.
  controller.howToPlay.*wiring.page = page;
  controller.howToPlay.*wiring.picture = AddPicture(page, number);

  kit::AddLabel(page, "LessonTitle", "LessonTitle" + count, {0, 325}, {1380, 90},
                kit::Heading(62, kYellowChalk));
  kit::AddLabel(page, "LessonText", "Lesson" + count, {355, -50}, {720, 600},
                kit::Body(40, kChalk).Left());
  // A literal and not a key: the numbers are put together here and read the same in both
  // languages.
  kit::AddLiteral(page, "PageNumber", count + " / " + std::to_string(kLessonCount), {0, -530},
                  {200, 70}, kit::Title(46));

  // Positions count from the middle of the board, so with `kBoard` at {-150, 90} the arrows end up
  // at x of -340 and 40 and y of -440 on the canvas.
  const auto arrow = [&](const std::string& side, float x, Turn turn) {
    if (!turn) return;
    kit::AddIconButton(
        page, "Page" + side, side, {x, -530}, kit::Paint::Orange,
        [&controller, turn] { (controller.*turn)(); }, 128);
  };
  arrow("Left", -190, wiring.left);
  arrow("Right", 190, wiring.right);
}

}  // namespace

void BuildHowToPlay(presstoplay& controller) {
  Pages& pages = controller.howToPlay;
  pages.ticking = platform::LoadAudioClip("Sounds/Music/ticking");
  pages.chalkClip = platform::LoadAudioClip("Sounds/FX/chalk_scribble");

  SceneObject& room = platform::CreateObject("HowToPlay", kHowToPlay);
  AddProp(room, "Schoolroom", {}, "Background");
  Sway(AddProp(room, "Pendulum", {8.05f, 3.9f}, "Ground"), 12, 2);
  // Sorted above the pendulum, so that the clock covers the point from which it swings.
  AddProp(room, "Clock", {8.05f, 4.2f}, "Ground", 1);

  SceneObject& canvas = RoomCanvas("HowToPlayCanvas", kHowToPlay);
  SceneObject& board = kit::AddGroup(canvas, "Blackboard", kBoard);
  for (int number = 1; number <= kLessonCount; ++number) AddPage(board, controller, number);

  // Belongs to the canvas and not to a page, so one door serves all the lessons.
  SceneObject& door = kit::AddPictureButton(canvas, "HowToPlayExitDoor", "Sprites/Menu/SchoolDoor",
                                            {805, -95}, [&] { controller.howtoexit(); });
  pages.howToPlayExitDoorButtonText =
      kit::AddLabel(door, "Text", "Exit", {0, 52}, {190, 70}, kit::Title(44));
}

}  // namespace wex::menu
