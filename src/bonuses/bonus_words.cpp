/*
 * Turns words and sprite names into kinds of bonus, and kinds and reactions back into names. The
 * two ways in differ: GetBonusTypeForString ignores case and returns UNKNOWN for a word it does
 * not know, while TakeKindFrom heeds case and leaves the item's kind as it was when no name fits.
 */
#include <map>

#include "bonuses/bonus.h"
#include "platform/graphics/sprite.h"
#include "platform/log.h"
#include "platform/strings.h"
#include "services/enum_name.h"

namespace wex {
namespace {

using enum Bonus::TypeOfBonus;

struct SpriteName {
  std::string_view text;
  Bonus::TypeOfBonus kind;
  // When true, the name need only start with the text, so "MoneyBag 2" is still a MONEY_BAG; when
  // false, "Fire 2" does not match "Fire".
  bool beginningOnly = false;
};

constexpr SpriteName kSpriteNames[] = {
    {"", UNKNOWN},
    {"DynamiteStick", DYNAMITE_STICK},
    {"A10", A10},
    {"SilencedPistol", SILENCED_PISTOL},
    {"Fire", FIRE},
    {"SmokeScreen", SMOKE_SCREEN},
    {"heart", HEALTH},
    {"Artillery", ARTILLERY},
    {"Blunderbuss", BLUNDER_BUSS},
    {"SubmachineGun", SUB_MACHINE_GUN},
    {"hammer ans screwdriver", PROPERTY_REPAIR},
    {"seringe", SYRINGE},
    {"MoneyBag", MONEY_BAG, true},
    {"nest empty", EAGLE, true},
    {"MiloBonus", MILO, true},
};

}  // namespace

Bonus::TypeOfBonus Bonus::GetBonusTypeForString(std::string_view word) {
  // The keys have to be in lower case, because the word is lowered before the search: "MoneyBag"
  // is looked up as "moneybag". Kinds without a key, such as FIRE, come back as UNKNOWN.
  static const std::map<std::string, TypeOfBonus> kinds = {
      {"health", HEALTH},   {"blunderbuss", BLUNDER_BUSS}, {"propertyrepair", PROPERTY_REPAIR},
      {"syringe", SYRINGE}, {"moneybag", MONEY_BAG},       {"eagle", EAGLE}};
  if (const auto found = kinds.find(platform::ToLower(word)); found != kinds.end()) {
    return found->second;
  }
  if (!platform::IsBlank(word)) {
    platform::Log("Bonus::GetBonusTypeForString, unknown bonus type: " + std::string(word));
  }
  return UNKNOWN;
}

void Bonus::TakeKindFrom(const SpritePtr& sprite) {
  const std::string name = sprite ? sprite->Name() : "";
  // This is a view into name, which has to stay alive and unchanged until the loop ends.
  const std::string_view trimmed = platform::Trim(name);
  for (const auto& [text, kind, beginningOnly] : kSpriteNames) {
    if (beginningOnly ? trimmed.starts_with(text) : trimmed == text) return SetTypeOfBonus(kind);
  }
  platform::Log("Unknown sprite name: '" + name + "'");
}

std::string NameOf(Bonus::TypeOfBonus kind) {
  // Nothing ties a name to its enumerator but its place in the list, so a new kind needs its name
  // at the matching position.
  return NameIn({"UNKNOWN", "HEALTH", "BLUNDER_BUSS", "PROPERTY_REPAIR", "EAGLE", "SYRINGE",
                 "MONEY_BAG", "SUB_MACHINE_GUN", "DYNAMITE_STICK", "A10", "SILENCED_PISTOL", "FIRE",
                 "SMOKE_SCREEN", "ARTILLERY", "MILO"},
                kind);
}

std::string NameOf(Bonus::TypeOfBonusReaction reaction) {
  return NameIn({"UNKNOWN", "INSTANT_ACTION", "PICKUP", "PICKUP_WITH_DELAYED_ACTION"}, reaction);
}

}  // namespace wex
