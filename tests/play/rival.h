#pragma once

#include <random>

#include "platform/net/client/room_client.h"

namespace wex::testing {

/// The monkey's opponent. It opens and joins rooms, sends zombies over, and loses or walks out, all
/// at random moments.
class Rival : public platform::RoomClient {
 public:
  explicit Rival(unsigned seed);

  /// Once a frame.
  void Step();

 private:
  bool OnceIn(int seconds);
  void LookForAGame();
  void PlayInRoom();

  std::mt19937 chance;
  bool greeted = false;
};

}  // namespace wex::testing
