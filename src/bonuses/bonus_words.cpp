#include <map>

#include "bonuses/bonus.h"
#include "platform/log.h"
#include "platform/strings.h"

namespace wex {

Bonus::TypeOfBonus Bonus::GetBonusTypeForString(std::string_view word) {
  using enum TypeOfBonus;
  static const std::map<std::string, TypeOfBonus> kinds = {
      {"health", HEALTH},   {"blunderbuss", BLUNDER_BUSS}, {"propertyrepair", PROPERTY_REPAIR},
      {"syringe", SYRINGE}, {"moneybag", MONEY_BAG},       {"eagle", EAGLE}};
  if (const auto found = kinds.find(platform::ToLower(word)); found != kinds.end())
    return found->second;
  if (!platform::IsBlank(word))
    platform::Log("Bonus::GetBonusTypeForString, unknown bonus type: " + std::string(word));
  return UNKNOWN;
}

}  // namespace wex
