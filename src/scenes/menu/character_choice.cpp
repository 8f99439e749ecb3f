/*
 * Builds the screen on which a character is chosen: a carousel of three riders, a card that
 * describes them and the buttons. The turning is worked out in advance, as one clip for each rider
 * in front and each direction, and `Turns` links the clips into a state machine. The arrow buttons
 * call `CharacterchoiceArrows`, the animator waits for the triggers "RightClick" and "LeftClick",
 * and the end of a clip reports back to the same arrows. The order of `kRiders` decides the seats,
 * the clips and the transitions alike.
 */
#include "frontend/presstoplay.h"
#include "platform/animation/animator.h"
#include "platform/animation/controller.h"
#include "platform/scene/scene.h"
#include "scenes/kit/kit.h"
#include "scenes/menu/menu_scene.h"
#include "scenes/menu/scenery.h"
#include "services/user_settings.h"

namespace wex::menu {
namespace {

using figures::Pose;
using figures::Villager;

/// The middle of the carousel's floor.
constexpr Vec2 kHub{-3.1f, -2.6f};
// The length of a turn clip, the time of its last key and the time of its event all come from
// this, so they can't drift apart.
constexpr float kTurnSeconds = 0.5f;
constexpr int kRiderCount = 3;

/// In the order in which turning right brings them to the front.
constexpr struct Rider {
  Villager who;
  // The clips find the rider's object by this name, so `AddRider` has to use it for a direct child
  // of the object that carries the animator.
  const char* place;
  const char* idle;
  const char* chosen;
  /// The clips that take this one away from the front.
  const char* turnRight;
  const char* turnLeft;
} kRiders[kRiderCount] = {
    {Villager::Tobin, "TobinsPlace", "tobin idle", "tobin chosen", "Rightclicktobin",
     "TobinLeftClick"},
    {Villager::Tilda, "TildasPlace", "tilda idle", "tilda chosen", "TildaRightClick",
     "LeftClickTilda"},
    {Villager::Milo, "MilosPlace", "MiloIdle", "MiloChosen", "MiloRightClick", "MiloLeftClick"},
};

struct Seat {
  Vec2 position;
  float scale;
};

/// `turns` counts thirds of a circle from the front.
Seat SeatAt(float turns) {
  // The circle is flattened into an ellipse, and a rider shrinks towards the back. At 0 turns the
  // seat is {0, -0.6} with scale 1. At 1 turn it is 3.2 to the side and 0.225 up, with scale 0.64.
  // Whole circles make no difference, so -1 is the same seat as 2 and callers needn't wrap their
  // numbers.
  const Vec2 round = Vec2{0, -1}.Rotated(turns * 360 / kRiderCount);
  return {{round.x * 3.7f, round.y * 0.55f - 0.05f}, 0.76f - 0.24f * round.y};
}

// Moves all three riders by one seat. With Tobin (0) in front and `by` 1, Tilda goes from seat 1
// to 0 and Tobin from 0 to -1, which is the back seat 2. With `by` -1, Milo goes from 2 to 3,
// which is the front again.
platform::Clip TurnClip(const char* name, int inFront, int by) {
  constexpr int kSteps = 10;
  platform::Clip clip(name, kTurnSeconds);
  for (int rider = 0; rider < kRiderCount; ++rider) {
    platform::Keys<Vec2> places, sizes;
    // Eleven keys, one every 0.05 seconds, with both ends included. Two keys would take the riders
    // straight across the carousel and not around it.
    for (int step = 0; step <= kSteps; ++step) {
      const float share = static_cast<float>(step) / kSteps;
      // Starts and stops gently: a tenth of the time covers 0.028 of the way, half the time covers
      // half. As the easing is already in the samples, the keys between them are linear.
      const float eased = share * share * (3 - 2 * share);
      const Seat seat =
          SeatAt(static_cast<float>(rider - inFront) - static_cast<float>(by) * eased);
      places.push_back({share * kTurnSeconds, seat.position, platform::Ease::Linear});
      sizes.push_back({share * kTurnSeconds, {seat.scale, seat.scale}, platform::Ease::Linear});
    }
    clip.Position(kRiders[rider].place, places).Scale(kRiders[rider].place, sizes);
  }
  // Fires on the last key, when the riders have reached their seats. `AddCarousel` listens for
  // this very name.
  return clip.Event(kTurnSeconds, "CharacterChoiceClickFinished");
}

platform::AnimationController Turns() {
  platform::AnimationController turns;
  // Adds the two ways out of `state`, given who is in front once it is over. A transition waits
  // for the end of the clip, so a turn is never cut short and the next one starts from the seats
  // this one ended in.
  const auto leave = [&](const char* state, int inFront) {
    const Rider& rider = kRiders[inFront % kRiderCount];
    turns.AddTransitionAtEnd(state, rider.turnRight, {platform::Triggered("RightClick")});
    turns.AddTransitionAtEnd(state, rider.turnLeft, {platform::Triggered("LeftClick")});
  };
  // Moves nobody, so the riders stay where `AddRider` put them. It is very short because the first
  // click can only take effect at its end.
  turns.AddState(platform::Clip("Standing", 0.01f));
  leave("Standing", 0);
  for (int inFront = 0; inFront < kRiderCount; ++inFront) {
    const Rider& rider = kRiders[inFront];
    turns.AddState(TurnClip(rider.turnRight, inFront, 1));
    turns.AddState(TurnClip(rider.turnLeft, inFront, -1));
    // A right turn brings the next rider forward and a left turn the previous one. Adding 2 does
    // the same as subtracting 1 but never goes below zero: after Milo's left turn, (2 + 2) % 3 is
    // 1, Tilda.
    leave(rider.turnRight, inFront + 1);
    leave(rider.turnLeft, inFront + 2);
  }
  return turns;
}

void AddRider(SceneObject& carousel, int index) {
  const Rider& rider = kRiders[index];
  // The same seats as at the start of a turn with Tobin in front. Any others would make the riders
  // jump at the first click.
  const Seat seat = SeatAt(static_cast<float>(index));
  SceneObject& place = carousel.AddChild(rider.place, seat.position).SetLocalScale(seat.scale);
  auto& group = place.Add<platform::SortingGroup>();
  group.sortingOrder = 2;
  // Whoever has yet to be rescued is only a shadow.
  if (rider.who == Villager::Milo && !UserSettings::gamerSecretNeighbourSaved) {
    group.tint = {0, 0, 0};
  }
  AddCastMember(place, rider.idle, rider.who, Pose::Idle, {.height = 480});
  // Both figures stand in the same place, and the chosen one starts switched off. The rosette is
  // its child, so it appears with it.
  SceneObject& chosen = AddCastMember(place, rider.chosen, rider.who, Pose::Wave, {.height = 480});
  Sway(AddProp(chosen.SetActive(false), "Rosette", {-1.35f, 0.85f}, "Default", 1), 6, 2);
}

CharacterchoiceArrows& AddCarousel(SceneObject& screen) {
  AddProp(screen, "Roundabout", kHub, "Default", 1);
  AddProp(screen, "Canopy", kHub + Vec2{0, 5.75f}, "Air");
  SceneObject& carousel = screen.AddChild("CharacterChoice", kHub);
  for (int index = 0; index < kRiderCount; ++index) AddRider(carousel, index);

  auto& arrows = carousel.Add<CharacterchoiceArrows>();
  // The animator sits on the parent of the riders' places, from where the clips' names are looked
  // up.
  carousel.Add<platform::Animator>(platform::Share(Turns()))
      .On("CharacterChoiceClickFinished", [&arrows] { arrows.CharacterChoiceClickFinished(); });
  return arrows;
}

void AddCard(SceneObject& canvas, CharacterChoice& choice) {
  SceneObject& card = kit::AddPanel(canvas, "CharacterCard", {610, 110}, {620, 640});
  SceneObject& ribbon = kit::AddImage(card, "Ribbon", "Sprites/Kit/Ribbon", {0, 314}, {520, 130});
  choice.playingAsChoiceText =
      kit::AddLabel(ribbon, "PlayingAsText", "", {0, 14}, {350, 90}, kit::Title(62));

  // The three texts fill the same part of the card, so only one can be read at a time. The perk is
  // a child of its text and is hidden with it.
  const auto skills = [&](const char* name, const char* key, const char* perk) -> SceneObject& {
    SceneObject& text = kit::AddLabel(card, name, key, {0, 100}, {490, 270}, kit::Body(37));
    SceneObject& plaque = kit::AddImage(text, "Perk", "Sprites/Kit/Box", {-2, -260}, {490, 190});
    kit::AddLabel(plaque, "Text", perk, {0, -4}, {450, 160}, kit::Heading(40, kit::kPurple));
    return text;
  };
  choice.tobinsChoiceText = skills("TobinsChoiceText", "TobinsSkils", "TobinsPerk");
  choice.tildasChoiceText = skills("TildasChoiceText", "TildasSkils", "TildasPerk");
  // Read once, while the screen is built, like the black tint in `AddRider`. A later rescue shows
  // here only after the screen has been built again.
  choice.milosChoiceText =
      skills("MilosChoiceText", "MilosSkils",
             UserSettings::gamerSecretNeighbourSaved ? "MilosPerk" : "MiloIsMissing");
}

}  // namespace

void BuildCharacterChoice(presstoplay& controller) {
  CharacterChoice& choice = controller.choice;
  SceneObject& screen = platform::CreateObject("Character choice screen", kCharacterChoice);
  AddTree(screen, "Green", {-9, -1.5f}, 1.1f);
  AddTree(screen, "Orange", {2.7f, -1.4f}, 0.8f);
  CharacterchoiceArrows& arrows = AddCarousel(screen);
  choice.characterChoiceScreen = screen;

  SceneObject& canvas = RoomCanvas("CharacterChoiceCanvas", kCharacterChoice);
  choice.characterChoiceScreenItems = canvas;
  AddCard(canvas, choice);
  // The arrows share the card's labels, so this has to come after `AddCard`, which creates them.
  arrows.playingAsChoiceText = choice.playingAsChoiceText;
  arrows.tobinsChoiceText = choice.tobinsChoiceText;
  arrows.tildasChoiceText = choice.tildasChoiceText;
  arrows.milosChoiceText = choice.milosChoiceText;

  using kit::Paint;
  // The carousel is placed in units and the canvas in pixels. Deriving one from the other keeps
  // the buttons beneath the carousel when `kHub` moves.
  const float hub = kHub.x * kPixelsPerUnit;
  choice.characterChoiceScreenArrowLeft = kit::AddIconButton(
      canvas, "ArrowLeft", "Left", {hub - 290, -385}, Paint::Orange,
      [&] { arrows.ArrowLeftCharacterChoice(); }, 132);
  choice.characterChoiceScreenArrowRight = kit::AddIconButton(
      canvas, "ArrowRight", "Right", {hub + 290, -385}, Paint::Orange,
      [&] { arrows.ArrowRightCharacterChoice(); }, 132);
  choice.tobinChooseBrownButton =
      kit::AddButton(canvas, "TobinChooseBrownButton", "Choose", {hub, -440}, kit::kButtonSize,
                     Paint::Wood, [&] { controller.startSinglePlayerGame(0); });
  // Whoever stands in front is played, chosen beforehand or not.
  choice.pressToReallyPlayBrownButton =
      kit::AddButton(canvas, "PressToReallyPlayButton", "PLAY", {610, -305}, {480, 140},
                     Paint::Orange, [&] { controller.PlayAsChosen(); });
  choice.mainMenuInChoosingButton =
      kit::AddButton(canvas, "MainMenuInChoosingButton", "GoBack", {610, -450}, kit::kButtonSize,
                     Paint::Wood, [&] { controller.mainmenu_characterchoice(); });
}

}  // namespace wex::menu
