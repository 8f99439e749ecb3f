/*
 * Plays the bonus bar through its on-screen buttons in an empty level. Items are created in the
 * world, switched off as if collected and handed to the HUD or the session; presses and taps then
 * change the one selection that the session keeps.
 */
#include "platform/graphics/camera.h"
#include "platform/graphics/renderer.h"
#include "session/game_logic.h"
#include "session/hud.h"
#include "support/play.h"

namespace wex::testing {
namespace {

using enum Bonus::TypeOfBonus;
using platform::Find;

class BonusBar : public Play {
 protected:
  BonusBar() { StartEmptyLevel(0); }

  static SpritePtr PictureIn(int slot) {
    return Session()
        .hudScript->hudBonusButtons[slot]
        ->Child(0)
        .Get<platform::SpriteRenderer>()
        ->sprite;
  }

  /// As an item is when it has reached the HUD.
  Ref<SceneObject> Collected(Bonus::TypeOfBonus kind) {
    const auto item = Session().InstantiateBonusItem(-12, -4, kind);
    RunFrames();
    return item->SetActive(false);
  }
};

// Four items fit and the fifth is refused. A second press on the selected slot clears the
// selection, and so does a press on a slot whose item was removed.
TEST_F(BonusBar, OneOfItsFourItemsIsSelectedAtATime) {
  HUD& hud = *Session().hudScript;
  for (const bool taken : {true, true, true, true, false}) {
    EXPECT_EQ(hud.AddBonusToList(Collected(SYRINGE)), taken);
  }
  const auto items = hud.GetBonusArray();
  const auto bonus = items[0]->Get<Bonus>();
  EXPECT_TRUE(hud.RemoveBonusFromList(items[2]));
  EXPECT_FALSE(hud.RemoveBonusFromList(items[2]));

  Press("BonusButton0");
  EXPECT_EQ(PictureIn(0), bonus->GetSelectedImage());
  Press("BonusButton1");
  EXPECT_EQ(Session().CurrentlySelectedBonus(), items[1]);
  EXPECT_EQ(PictureIn(0), bonus->GetImage());
  Press("BonusButton1");
  EXPECT_FALSE(Session().CurrentlySelectedBonus());

  Press("BonusButton3");
  Press("BonusButton2");
  EXPECT_FALSE(Session().CurrentlySelectedBonus()) << "an empty slot selects nothing";
  EXPECT_FALSE(PictureIn(2));
}

// Input on the stick or the strip must not use up the item. The tap on the stick comes with two
// zombies in the level and one is killed, yet the item stays selected until a tap on open ground
// places it.
TEST_F(BonusBar, NeitherTheStickNorTheStripPlacesTheSelectedItem) {
  Session().AddBonusToList(Collected(BLUNDER_BUSS));
  Press("BonusButton0");
  const Vec2 stick = *ReachablePoint(Find("VirtualJoystickContainer"));
  Drag(stick, stick + Vec2{200, 0});
  TapScreen({1760, 100});
  PutZombie({0, 12});
  PutZombie(platform::Camera::Main()->ScreenToWorld(stick) - Vec2{0, 0.5f});
  TapScreen(stick);
  EXPECT_EQ(Session().GetGameInfo()->ZombiesKilled, 1);
  EXPECT_TRUE(Session().CurrentlySelectedBonus());

  TapWorld({-12, -4});
  EXPECT_FALSE(Session().CurrentlySelectedBonus());
  EXPECT_EQ(Session().GetGameInfo()->BlunderBuss, 1);
}

}  // namespace
}  // namespace wex::testing
