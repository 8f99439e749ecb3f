#pragma once

#include "playfield/entity.h"

namespace wex {

/// A tree. `AdjustHealth` changes its health and nothing else: it never falls.
class Veg : public Entity {
 public:
  int startHealth = 100;

  void OnStarted() override { startHealth = health; }
};

}  // namespace wex
