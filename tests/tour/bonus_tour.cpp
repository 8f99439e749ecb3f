/*
 * Starts a quiet level, brings bonus items into play one kind or a few at a time, and captures
 * named pictures of what they do. The fixture's constructor has the level running before a test
 * body begins, so a test can drop, collect or select straight away. From there a test mostly taps
 * a target and lets game time run, and the length of that wait decides which moment of the effect
 * the picture holds.
 */
#include "services/user_settings.h"
#include "support/bonus_play.h"

namespace wex::testing {
namespace {

using enum Bonus::TypeOfBonus;
using platform::Find;

class BonusTour : public BonusPlay {
 protected:
  BonusTour() {
    StartQuietLevel();
    Stand({-20, -3});
  }

  // Spreads five figures evenly on a circle, 72 degrees apart, the first of them at distance along
  // the x axis from the centre. The third is stood with the flag set. The 1.2 seconds run here
  // come on top of what the caller waits afterwards.
  void Crowd(Vec2 around, float distance) {
    for (int i = 0; i < 5; ++i) Stand(around + Vec2{distance, 0}.Rotated(72.0f * i), i == 2);
    RunFor(1.2s);
  }
};

TEST_F(BonusTour, OnTheMapAndInTheBar) {
  for (const Kind kind : {BLUNDER_BUSS, PROPERTY_REPAIR, EAGLE}) Collect(kind);
  Select(SYRINGE);
  // Ten kinds at a pitch of 3.5 fill one row from x = -17 to x = 14.5.
  float x = -17;
  for (const Kind kind : {HEALTH, MONEY_BAG, BLUNDER_BUSS, PROPERTY_REPAIR, EAGLE, SYRINGE, MILO,
                          DYNAMITE_STICK, FIRE, SMOKE_SCREEN}) {
    Drop(kind, {x, -8.5f});
    x += 3.5f;
  }
  RunFor(1s);
  Capture("bonus_items");
}

TEST_F(BonusTour, HealthAndMoney) {
  Hero().AdjustHealth(-50);
  Collect(HEALTH);
  RunFor(0.3s);
  Capture("bonus_health");
  RunFor(1.5s);
  const auto bag = Drop(MONEY_BAG, HeroAt() - Vec2{3, 0});
  Fetch(bag->Object());
  RunFor(0.4s);
  Capture("bonus_money_in_flight");
  // The handle is const and still turns false, so it follows the life of the bag; waiting on it
  // avoids assuming how long the flight takes.
  RunUntil([&] { return !bag; });
  RunFor(0.4s);
  Capture("bonus_money");
}

TEST_F(BonusTour, Repair) {
  Building("home").AdjustHealth(-30);
  Select(PROPERTY_REPAIR);
  Tap(Building("home").Object());
  RunFor(0.62s);
  Capture("bonus_repair");
}

TEST_F(BonusTour, Blunderbuss) {
  const auto gun = Select(BLUNDER_BUSS);
  Crowd(HeroAt(), 5.5f);
  Capture("bonus_blunderbuss_aimed");
  for (const int picture : {2, 3}) {
    gun->SetRangeImage(picture);
    Capture("bonus_reticle_" + std::to_string(picture));
  }
  // Puts range image 1 back before the shot, as the loop left image 3 showing.
  gun->SetRangeImage(1);
  TapWorld(kOpenGround);
  RunFor(0.25s);
  Capture("bonus_blunderbuss");
}

TEST_F(BonusTour, Syringe) {
  Select(SYRINGE);
  Stand(kOpenGround + Vec2{7, -1});  // the prey
  Tap(PutZombie(kOpenGround));
  RunFor(0.3s);
  Capture("bonus_syringe");
  RunFor(1.75s);
  Capture("bonus_syringe_hunt");
}

TEST_F(BonusTour, Eagle) {
  Select(EAGLE);
  TapWorld(kOpenGround);
  RunFor(0.8s);
  Capture("bonus_eagle_called");
  RunFor(1s);
  Capture("bonus_eagle_nesting");
  Stand({-4, -9});
  Tap(Find("EagleAction(Clone)"));
  RunFor(1.15s);
  Capture("bonus_eagle_leaving");
  RunUntil([] { return Find("EagleStrike(Clone)") != nullptr; });
  RunFor(0.2s);
  Capture("bonus_eagle_striking");
  RunFor(1.6s);
  Capture("bonus_eagle_gliding");
}

TEST_F(BonusTour, EagleAtHalloween) {
  // The constructor has already started a level under the earlier skin, so the level is started
  // again once the skin is changed.
  UserSettings::gamerSkin = UserSettings::SKINS::HALLOWEEN_ALL;
  StartQuietLevel();
  const auto callEagle = [&] {
    Select(EAGLE);
    TapWorld(kOpenGround);
    RunFor(1.5s);
  };
  callEagle();
  // With a new name this building no longer answers to "church 2", so a lookup by that name cannot
  // lead the second eagle to it.
  Building("church 2").Object().SetName("a church that has its eagle");
  callEagle();
  Drop(HEALTH, kOpenGround);
  Select(BLUNDER_BUSS);
  Capture("bonus_eagle_halloween");
}

TEST_F(BonusTour, Milo) {
  Select(MILO);
  TapWorld(kOpenGround);
  RunFor(0.7s);
  Capture("bonus_milo");
}

TEST_F(BonusTour, DynamiteFireAndSmoke) {
  // The first row spells out the tuple type and the loop takes its element type from it; the bare
  // braces of the other rows convert to that. Each wait is counted from the tap, after the crowd
  // has had its own time.
  for (const auto& [kind, name, wait] : {std::tuple{DYNAMITE_STICK, "dynamite", 1.95s},
                                         {FIRE, "fire", 1.1s},
                                         {SMOKE_SCREEN, "smoke_screen", 1.3s}}) {
    Select(kind);
    Crowd(kOpenGround, 3);
    TapWorld(kOpenGround + Vec2{0, -0.4f});
    RunFor(wait);
    Capture(std::string("bonus_") + name);
    // Gives one effect time to pass before the next kind is selected in the same level.
    RunFor(5s);
  }
}

}  // namespace
}  // namespace wex::testing
