#pragma once

#include "services/vocabulary.h"

/// What the bonuses look and sound like when they act.
namespace wex::bonus_art {

/// The width of the blunderbuss's reticle.
inline constexpr float kBlunderBussRange = 18;

// gifts.cpp

/// These two show over the HUD's gauge, where their items arrive.
Template HealthActionTemplate();
Template MoneyActionTemplate(int coins);
Template HammeringTemplate();
Template SyringeActionTemplate();
Template MiloActionTemplate();
/// While the scene is built: Milo's pictures, which the rescue shows in his own clothes whoever
/// plays.
void ExpectMiloAction();

// weapons.cpp

Template RangeTemplate();
/// The blunderbuss going off, and one of its hits.
Template DischargeTemplate();
Template BlunderBussFireTemplate();
Template DynamiteExplosionTemplate();
Template FireActionTemplate();
Template SmokeScreenActionTemplate();

// eagle.cpp

/// Where the nest was put down.
Template EagleCallTemplate();
Template EagleActionTemplate();

}  // namespace wex::bonus_art
