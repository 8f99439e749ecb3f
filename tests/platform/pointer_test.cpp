/*
 * Checks how fingers reach the components on the screen: which one gets a press, how long it keeps
 * it, and when a button clicks. Helpers feed a finger and run one frame, while clicks are counted
 * in the fixture and events are recorded as letters. Later tests cover the look of a pressed
 * button and the editing of a text field.
 */
#include "stage.h"

namespace wex::testing {
namespace {

using namespace platform;

constexpr Vec2 kElsewhere{20, 20};

/// Writes a letter for each thing that it is told.
struct Listener : Component {
  std::string heard;

  void OnPressed() override { heard += 'P'; }
  void OnPointerDown(const PointerEvent&) override { heard += 'p'; }
  void OnDragged() override { heard += 'D'; }
  void OnDrag(const PointerEvent&) override { heard += 'd'; }
  void OnReleased() override { heard += 'R'; }
  void OnPointerUp(const PointerEvent&) override { heard += 'r'; }
};

class Pointer : public Stage {
 protected:
  Button& AddButton(Vec2 position = kMiddle) {
    return Patch(position, kWhite).Object().Add<Button>().OnClick([this] { ++clicks; });
  }
  void Down(Vec2 point, int finger = 0) {
    feed::FingerDown(finger, point);
    RunFrames();
  }
  void Up(Vec2 point, int finger = 0) {
    feed::FingerUp(finger, point);
    RunFrames();
  }

  int clicks = 0;
};

TEST_F(Pointer, TheTopmostTakerGetsThePressAndADimmerSwallowsIt) {
  AddButton();
  // Quite transparent, and it lets taps through until it takes the pointer; from then on it stops
  // them although it cannot be seen.
  Image& dimmer = Patch(kMiddle, kBlack.WithAlpha(0));
  TapScreen(kMiddle);
  EXPECT_EQ(clicks, 1);
  dimmer.takesPointer = true;
  TapScreen(kMiddle);
  EXPECT_EQ(clicks, 1);
  dimmer.Object().SetZ(-100);
  TapScreen(kMiddle);
  EXPECT_EQ(clicks, 2);
  // Back in front, but with no size left it covers nothing.
  dimmer.Object().SetZ(0).SetLocalScale(0);
  TapScreen(kMiddle);
  EXPECT_EQ(clicks, 3);
}

TEST_F(Pointer, EachFingerKeepsItsTargetUntilItIsLifted) {
  Image& stick = Patch(kElsewhere, kWhite);
  stick.takesPointer = true;
  const auto& listener = stick.Object().Add<Listener>();
  AddButton();
  Down(kElsewhere);
  Down(kElsewhere, 1);
  EXPECT_EQ(listener.heard, "PpD") << "a second finger on it is ignored";

  feed::FingerMoved(0, kMiddle);
  Down(kMiddle, 2);
  Up(kMiddle, 2);
  EXPECT_EQ(clicks, 1);
  Up(kMiddle);
  // The first frame gives "Pp". Each later frame of holding adds D, with d only when the finger
  // has moved, and lifting it gives "Rr".
  EXPECT_EQ(listener.heard, "PpDDdDRr");
  // The first finger is lifted over the button, but its press began on the stick, so it clicks
  // nothing.
  EXPECT_EQ(clicks, 1);
}

TEST_F(Pointer, PressAndReleaseInOneFrameIsAClick) {
  AddButton();
  feed::FingerDown(0, kMiddle);
  Up(kMiddle);
  RunFrames(3);
  EXPECT_EQ(clicks, 1);
}

TEST_F(Pointer, OfTwoButtonsLetGoInOneFrameOnlyTheFirstClicks) {
  AddButton();
  AddButton(kElsewhere).OnClick([] { ADD_FAILURE() << "the second has clicked"; });
  Down(kMiddle);
  Down(kElsewhere, 1);
  feed::FingerUp(0, kMiddle);
  Up(kElsewhere, 1);
  EXPECT_EQ(clicks, 1);
}

TEST_F(Pointer, APressThatIsSpoiledClicksNothing) {
  const std::pair<const char*, std::function<void(Button&)>> spoilers[] = {
      {"moved away", [](Button& button) { button.Object().SetPosition(kElsewhere); }},
      {"made dull", [](Button& button) { button.interactable = false; }},
      {"disabled", [](Button& button) { button.SetEnabled(false); }},
      {"off and on again",
       [](Button& button) { button.Object().SetActive(false).SetActive(true); }},
      {"behind the camera", [](Button& button) { button.Object().SetZ(-100); }},
      {"destroyed", [](Button& button) { DestroyNow(button.Object()); }},
      {"covered", [](Button&) { Patch(kMiddle, kBlack).takesPointer = true; }},
  };
  for (const auto& [name, spoil] : spoilers) {
    Button& button = AddButton();
    Down(kMiddle);
    // Shows that the press arrived before it is spoiled; otherwise having no clicks would prove
    // nothing.
    EXPECT_TRUE(button.Sunk()) << name;
    spoil(button);
    Up(kMiddle);
    EXPECT_EQ(clicks, 0) << name;
  }
}

TEST_F(Pointer, AButtonSinksWithItsChildrenInLooksOnly) {
  SceneObject& button = AddButton().Object();
  const SceneObject& badge = Patch(button.AddChild("Badge", {100, 0}), kRed).Object();
  const Rect risen = InkBounds();
  Down(kMiddle);
  // Leaves time for the sinking, which draws the badge further in while its position stays as it
  // was.
  RunFor(0.5s);
  EXPECT_LT(InkBounds().Max().x, risen.Max().x);
  EXPECT_EQ(badge.Position().Xy(), (kMiddle + Vec2{100, 0}));
  Up(kMiddle);
  EXPECT_EQ(InkBounds(), risen);
}

TEST_F(Pointer, ATextFieldEditsWholeCharactersUntilItLosesTheFocus) {
  SceneObject& object = Patch(kMiddle, kBlack).Object();
  auto& field = object.Add<TextField>();
  field.display = object.Add<Text>();
  field.characterLimit = 5;
  std::vector<std::string> ended;
  field.editEnded.Subscribe(&field, [&](const std::string& value) { ended.push_back(value); });
  Type("unheard");
  TapScreen(kMiddle);
  EXPECT_GT(InkBounds().height, 0) << "the caret";

  // The line break is dropped, and the limit counts characters, not bytes: "Jürge" is five
  // characters in six bytes.
  Type("Jür\ngenX");
  EXPECT_EQ(field.Value(), "Jürge");
  // From the end of "Jürge" the caret goes back to after "r". The two deletions take "r" and then
  // the whole "ü", leaving "Jge", and Home puts the caret in front.
  for (const Key key : {Key::Left, Key::Left, Key::Backspace, Key::Backspace, Key::Home}) {
    feed::KeyDown(key);
  }
  Type("<");
  EXPECT_EQ(field.display->text, "<Jge");
  // With markup on, a typed "<" could be taken for the start of a tag.
  EXPECT_FALSE(field.display->style.markup);

  PressKey(Key::Enter);
  TapScreen(kMiddle);
  Type("!");
  TapScreen(kElsewhere);
  TapScreen(kMiddle);
  // Switching the object off also ends the edit. With Enter and the tap elsewhere that makes three
  // reports, the last one with an unchanged value.
  object.SetActive(false);
  RunFrames(2);
  EXPECT_EQ(ended, (std::vector<std::string>{"<Jge", "<Jge!", "<Jge!"}));
}

}  // namespace
}  // namespace wex::testing
