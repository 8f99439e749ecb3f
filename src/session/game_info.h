#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/net/table.h"

namespace wex {

struct GameInfo;
/// A record is never changed once it has been handed over.
using GameInfoPtr = std::shared_ptr<const GameInfo>;

/// One player's status: what the opponent is told, and what the results scene shows.
struct GameInfo {
  int Score = 0;
  int ZombiesLeft = 0;
  int ZombiesKilled = 0;
  // The buildings' health. A session adds all its houses up in `Home1`.
  int Church = 0;
  int Home1 = 0;
  int Home2 = 0;
  int Home3 = 0;
  int Well = 0;
  // How often each bonus was used.
  int Heart = 0;
  int Repair = 0;
  int Syringe = 0;
  int BlunderBuss = 0;
  int Eagle = 0;
  int Health = 0;      ///< the player's
  int Coins = 0;       ///< money bags used
  int TotalCoins = 0;  ///< coins collected
  int Milo = 0;        ///< uses of the secret neighbour's bonus
  int Level = -1;      ///< the round reached
  int State = 0;       ///< a `GameLogic::GameState`
  /// A drop-out that this device's own link caused, not the opponent: it never travels.
  bool OwnLinkLost = false;

  bool operator==(const GameInfo&) const = default;

  /// The form that travels in room events.
  platform::Table GetHashtable() const;
  /// None for no table, and for one that lacks a key or holds anything but a number under it. An
  /// empty table is a new record.
  static GameInfoPtr ParseHashtable(const platform::Table* table);

  /// The form that travels over the lobby's link.
  std::string Pack() const;
  /// None unless `bytes` are exactly one record.
  static GameInfoPtr Unpack(std::string_view bytes);

  std::string ToString() const;
};

}  // namespace wex
