#pragma once

namespace wex {

/// One placement of a pooled zombie, kept for its life-history report.
struct ZombieHistory {
  int GameNumber = 0;
  int GameRound = 0;
  bool SuperZombie = false;
  /// 0: taken as it was. 1: reset, having been used. 2: taken because another's name was in play.
  int Reset = 0;
};

}  // namespace wex
