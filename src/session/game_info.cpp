/*
 * Turns a GameInfo into a keyed table, a packed byte string or readable text, and the first two
 * back again. Each conversion walks a list of member pointers, so a field joins a form by being
 * added to its list. OwnLinkLost is in neither list, and so is false in any record read back.
 */
#include "session/game_info.h"

#include <utility>

#include "platform/net/packed.h"

namespace wex {
namespace {

using Field = int GameInfo::*;

/// In the order of the packed form.
constexpr std::pair<const char*, Field> kTableKeys[] = {
    {"Sc", &GameInfo::Score},      {"ZL", &GameInfo::ZombiesLeft}, {"ZK", &GameInfo::ZombiesKilled},
    {"Ch", &GameInfo::Church},     {"H1", &GameInfo::Home1},       {"H2", &GameInfo::Home2},
    {"H3", &GameInfo::Home3},      {"W", &GameInfo::Well},         {"Ht", &GameInfo::Heart},
    {"Rr", &GameInfo::Repair},     {"Se", &GameInfo::Syringe},     {"Bs", &GameInfo::BlunderBuss},
    {"E", &GameInfo::Eagle},       {"Hh", &GameInfo::Health},      {"Cs", &GameInfo::Coins},
    {"Ts", &GameInfo::TotalCoins}, {"F", &GameInfo::Milo},         {"L", &GameInfo::Level},
    {"St", &GameInfo::State},
};

// Serves ToString alone, so its order and names can change without touching what the other device
// reads.
constexpr std::pair<const char*, Field> kLabels[] = {
    {"Score", &GameInfo::Score},
    {"ZombiesLeft", &GameInfo::ZombiesLeft},
    {"ZombiesKilled", &GameInfo::ZombiesKilled},
    {"Church", &GameInfo::Church},
    {"Home1", &GameInfo::Home1},
    {"Home2", &GameInfo::Home2},
    {"Home3", &GameInfo::Home3},
    {"Well", &GameInfo::Well},
    {"Heart", &GameInfo::Heart},
    {"Repair", &GameInfo::Repair},
    {"Syringe", &GameInfo::Syringe},
    {"BlunderBuss", &GameInfo::BlunderBuss},
    {"Eagle", &GameInfo::Eagle},
    {"Round", &GameInfo::Level},
    {"State", &GameInfo::State},
    {"Health", &GameInfo::Health},
    {"Coins", &GameInfo::Coins},
    {"TotalCoins", &GameInfo::TotalCoins},
    {"Milo", &GameInfo::Milo},
};

}  // namespace

platform::Table GameInfo::GetHashtable() const {
  platform::Table table;
  for (const auto& [key, field] : kTableKeys) table[key] = this->*field;
  return table;
}

GameInfoPtr GameInfo::ParseHashtable(const platform::Table* table) {
  if (!table) return nullptr;
  auto info = std::make_shared<GameInfo>();
  // A new record keeps the defaults, among them Level -1.
  if (table->empty()) return info;
  for (const auto& [key, field] : kTableKeys) {
    const auto* value = platform::ValueIn<std::int32_t>(*table, key);
    // One missing or mistyped key rejects the whole record, so no half-filled one gets out.
    if (!value) return nullptr;
    (*info).*field = *value;
  }
  return info;
}

// Writes the values without their keys, so the order of kTableKeys is the format: both devices
// must share it, and a field put in the middle would shift all that follow. A negative value
// survives the cast: Level -1 travels as 4294967295 and Unpack turns it back into -1.
std::string GameInfo::Pack() const {
  std::string bytes;
  for (const auto& [key, field] : kTableKeys) {
    platform::WritePacked(bytes, static_cast<std::uint32_t>(this->*field));
  }
  return bytes;
}

GameInfoPtr GameInfo::Unpack(std::string_view bytes) {
  auto info = std::make_shared<GameInfo>();
  for (const auto& [key, field] : kTableKeys) {
    // Each read takes its bytes off the front of the view, which is why the check at the end can
    // tell whether anything is left over.
    const auto value = platform::ReadPacked(bytes);
    if (!value) return nullptr;
    (*info).*field = static_cast<int>(*value);
  }
  return bytes.empty() ? info : nullptr;
}

std::string GameInfo::ToString() const {
  std::string text;
  for (const auto& [label, field] : kLabels) {
    // Puts the comma between entries only, as in "Score: 120, ZombiesLeft: 3".
    if (!text.empty()) text += ", ";
    text += std::string(label) + ": " + std::to_string(this->*field);
  }
  return text;
}

}  // namespace wex
