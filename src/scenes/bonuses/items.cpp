/*
 * Builds the bonus items that lie in the level and wait in the bar. SupplyBonuses stores seven
 * templates in the session, while dynamite, fire and smoke come from functions of their own. The
 * builders start from BuildItem, by way of its instant or stored variant, and then set their own
 * values, which must come last because some replace shared defaults. `BonusAction` and
 * `actionEffect` tie an item to the effects from bonus_art.
 */
#include "scenes/bonuses/items.h"

#include "bonuses/bonus.h"
#include "platform/animation/animator.h"
#include "platform/animation/controller.h"
#include "platform/physics/physics.h"
#include "platform/random.h"
#include "platform/scene/scene.h"
#include "scenes/bonuses/effects.h"
#include "scenes/bonuses/trimmings.h"
#include "scenes/world/effects.h"
#include "session/game_logic.h"

namespace wex {
namespace {

using namespace bonus_art;
using enum Bonus::TypeOfBonus;
using platform::Clip;
using platform::Ease;

constexpr Vec2 kPickUpBox{1.8f, 1.8f};
/// Long enough to see where it has landed.
constexpr float kBriefDelay = 0.2f;

/// Sets the blunderbuss off when it comes out of the bar, whether or not anyone is in range.
class Trigger : public platform::Component {
 public:
  // An item that has not been collected can be shown too, so `Collected` has to be checked before
  // anything goes off.
  void OnShown() override {
    const auto bonus = Object().Get<Bonus>();
    if (!bonus->Collected) return;
    // Once the bonus is set, the discharge belongs at its action object; until then the item's own
    // position stands in.
    const Ref<SceneObject> centre = bonus->IsSet() ? bonus->GetBonusAction() : Object();
    platform::Instantiate(DischargeTemplate(), centre->Position().Xy());
  }
};

/// Rays that open when the item appears, and turn behind it for as long as it waits.
void AddRays(SceneObject& item) {
  SceneObject& halo = item.AddChild("Halo");
  halo.Add<Halo>(
      [&item] { return item.Get<Bonus>()->GetBonusState() == Bonus::TypeOfBonusState::TIMER; });
  AddPicture(halo.AddChild("Rays"), "Items/Rays", kItemOrder - 1);
  // The rays swell to 1.2 twice in each quarter turn of 3 s. They start at scale 1, where Opening
  // ends after bursting out to 2.6, so the change of clip does not show.
  Clip turning("Turning", 3);
  turning.Looping()
      .Rotation("Rays", {{0, 0}, {3, -90, Ease::Linear}})
      .Scale(
          "Rays",
          {{0, {1, 1}}, {0.75f, {1.2f, 1.2f}}, {1.5f, {1, 1}}, {2.25f, {1.2f, 1.2f}}, {3, {1, 1}}});
  platform::AnimationController controller;
  controller
      .AddState(Clip("Opening", 0.6f)
                    .Scale("Rays", {{0, {0, 0}}, {0.25f, {2.6f, 2.6f}, Ease::Out}, {0.6f, {1, 1}}}))
      .AddState(std::move(turning))
      .AddTransitionAtEnd("Opening", "Turning");
  halo.Add<platform::Animator>(Share(std::move(controller)));
}

Bonus& BuildItem(SceneObject& item, Bonus::TypeOfBonus kind, const std::string& picture) {
  item.SetTag("Bonus").SetLayer("Bonus");
  AddPicture(item, "Items/" + picture, kItemOrder);
  item.Add<platform::BoxCollider>(kPickUpBox);
  auto& bonus = item.Add<Bonus>();
  bonus.SetTypeOfBonus(kind);
  bonus.rst = RisingTextTemplate();
  // The bar's picture follows the item's origin name, while the one in the level follows
  // `picture`, and the two can differ: the repair item uses "hammer ans screwdriver" only in the
  // level. Renaming a template therefore affects its bar pictures.
  bonus.selectedImage = Picture("Bar/" + item.Origin().name + "Selected");
  bonus.separateActions = false;
  AddRays(item);
  return bonus;
}

Bonus& BuildInstantItem(SceneObject& item, Bonus::TypeOfBonus kind, const std::string& picture) {
  Bonus& bonus = BuildItem(item, kind, picture);
  bonus.bonusReactionType = Bonus::TypeOfBonusReaction::INSTANT_ACTION;
  return bonus;
}

// Adds what waiting in the bar needs: a picture there and a short delay. The reaction type is left
// as it was, and WeaponTemplate sets it afterwards.
Bonus& BuildStoredItem(SceneObject& item, Bonus::TypeOfBonus kind, const std::string& picture) {
  Bonus& bonus = BuildItem(item, kind, picture);
  bonus.image = Picture("Bar/" + item.Origin().name);
  bonus.TimeBeforeBonusAction = kBriefDelay;
  return bonus;
}

void BuildHealth(SceneObject& item) {
  Bonus& bonus = BuildInstantItem(item, HEALTH, "heart");
  bonus.effectOnPlayersHealth = 50;
  bonus.BonusAction = HealthActionTemplate();
}

/// Its worth is drawn here, once, so that the label and the payment agree.
void BuildMoney(SceneObject& item) {
  constexpr int kFewestCoins = 5;
  constexpr int kMostCoins = 10;
  // The upper bound is exclusive, hence the + 1: the worth runs from 5 to 10.
  const int worth = platform::RandomInt(kFewestCoins, kMostCoins + 1);
  Bonus& bonus = BuildInstantItem(item, MONEY_BAG, "MoneyBag1");
  // Nothing ties a picture to the worth, so a different bag does not mean more coins.
  bonus.randomImagesSprites = {Picture("Items/MoneyBag1"), Picture("Items/MoneyBag2"),
                               Picture("Items/MoneyBag3")};
  bonus.minimumEffectOnPlayersGold = bonus.maximumEffectOnPlayersGold = worth;
  bonus.BonusAction = MoneyActionTemplate(worth);
}

void BuildBlunderBuss(SceneObject& item) {
  Bonus& bonus = BuildStoredItem(item, BLUNDER_BUSS, "Blunderbuss");
  bonus.SetBonusRange(kBlunderBussRange);
  // Replaces the 0.2 s that BuildStoredItem has just set, as `separateActions` below replaces
  // BuildItem's false.
  bonus.TimeBeforeBonusAction = 0.1f;
  bonus.effectOnEnemiesHealth = -100;
  bonus.BonusAction = RangeTemplate();
  bonus.actionEffect = BlunderBussFireTemplate();
  bonus.separateActions = true;
  item.Add<Trigger>();
}

void BuildRepair(SceneObject& item) {
  Bonus& bonus = BuildStoredItem(item, PROPERTY_REPAIR, "hammer ans screwdriver");
  bonus.effectOnPropertiesHealth = 150;
  // Repair sets no BonusAction; the hammering is attached as `actionEffect` instead.
  bonus.actionEffect = HammeringTemplate();
}

void BuildEagle(SceneObject& item) {
  Bonus& bonus = BuildStoredItem(item, EAGLE, "nest empty");
  // The eagle uses both links: the nest is its action, and the whistle with feathers is the effect
  // that goes with it.
  bonus.TimeBeforeBonusAction = 0.5f;
  bonus.BonusAction = EagleActionTemplate();
  bonus.actionEffect = EagleCallTemplate();
}

void BuildSyringe(SceneObject& item) {
  Bonus& bonus = BuildStoredItem(item, SYRINGE, "seringe");
  bonus.effectOnEnemiesHealth = 1000;
  bonus.BonusAction = SyringeActionTemplate();
}

/// He waits in the bar, because an instant item acts only where the level lists its kind.
void BuildMilo(SceneObject& item) {
  Bonus& bonus = BuildStoredItem(item, MILO, "MiloBonus");
  bonus.TimeBeforeBonusAction = 0;
  bonus.BonusAction = MiloActionTemplate();
}

Template WeaponTemplate(std::string name, Bonus::TypeOfBonus kind, std::string picture,
                        Template effect) {
  // Kind, picture and effect are captured by value, since the builder runs for each item made,
  // after these arguments are gone.
  return {std::move(name), [=](SceneObject& item) {
            Bonus& bonus = BuildStoredItem(item, kind, picture);
            bonus.bonusReactionType = Bonus::TypeOfBonusReaction::PICKUP_WITH_DELAYED_ACTION;
            bonus.effectOnEnemiesHealth = -100;
            bonus.BonusAction = effect;
          }};
}

}  // namespace

void SupplyBonuses(GameLogic& session) {
  // Both calls belong to the building of the scene, so that the pictures are asked for before an
  // item or a rescue needs them.
  platform::ExpectSprites("Sprites/Bonuses");
  ExpectMiloAction();
  auto& templates = session.templates;
  templates.health = {"Health", BuildHealth};
  templates.blunderBuss = {"BlunderBuss", BuildBlunderBuss};
  templates.propertyRepair = {"PropertyRepair", BuildRepair};
  templates.bird = {"Eagle", BuildEagle};
  templates.syringe = {"Syringe", BuildSyringe};
  templates.money = {"Money", BuildMoney};
  templates.milo = {"MiloBonus", BuildMilo};
}

// The three weapons differ only in name, kind, picture and effect. Their -100 to enemies' health
// and their delayed reaction come from WeaponTemplate, so a change there reaches all three.
Template DynamiteTemplate() {
  return WeaponTemplate("Dynamite", DYNAMITE_STICK, "DynamiteStick", DynamiteExplosionTemplate());
}

Template FireTemplate() { return WeaponTemplate("Fire", FIRE, "Fire", FireActionTemplate()); }

Template SmokeScreenTemplate() {
  return WeaponTemplate("SmokeScreen", SMOKE_SCREEN, "SmokeScreen", SmokeScreenActionTemplate());
}

}  // namespace wex
