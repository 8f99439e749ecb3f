#pragma once

#include "services/vocabulary.h"

namespace wex {

class Zombie;

/// The eagle, which nests on a building and swoops on zombies.
class EagleAction : public platform::Component {
 public:
  /// True while it is on the attack.
  bool CanCollide() const;
  void AttackPrey(Ref<Zombie> zombieToAttack);
  void NestSiteDestroyed();
};

}  // namespace wex
