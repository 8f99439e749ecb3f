#pragma once

#include <string_view>

#include "services/vocabulary.h"

namespace wex {

/// A bonus: in turn the pick-up on the map, the picture in the bar and the thing that is placed.
class Bonus : public platform::Component {
 public:
  enum class TypeOfBonus {
    UNKNOWN = 0,
    HEALTH = 1,
    BLUNDER_BUSS = 2,
    PROPERTY_REPAIR = 3,
    EAGLE = 4,
    SYRINGE = 5,
    MONEY_BAG = 6,
    SUB_MACHINE_GUN = 7,
    DYNAMITE_STICK = 8,
    A10 = 9,
    SILENCED_PISTOL = 10,
    FIRE = 11,
    SMOKE_SCREEN = 12,
    ARTILLERY = 13,
    MILO = 14,
  };

  /// What it does when it reaches the HUD.
  enum class TypeOfBonusReaction {
    UNKNOWN = 0,
    INSTANT_ACTION = 1,
    PICKUP = 2,
    PICKUP_WITH_DELAYED_ACTION = 3,
  };

  /// What its floating text shows: its label, or the seconds that it has left on the map.
  enum class TypeOfBonusState { UNKNOWN = 0, VALUE = 1, TIMER = 2 };

  int effectOnEnemiesHealth = 0;

  /// The kind that a word of a level's bonus list names. The word is not trimmed.
  static TypeOfBonus GetBonusTypeForString(std::string_view word);

  TypeOfBonus GetTypeOfBonus() const;
  bool GetPlaced() const;
  SpritePtr GetImage() const;
  SpritePtr GetSelectedImage() const;

  /// Gives the score for picking it up.
  int PickUpBonus();
  void SetBonusState(TypeOfBonusState state);
  void SetEndPosition(Vec3 position);
  void SetRotation(Vec3 rotation);
  void ChangeRangePosition(Vec3 position);

  bool TargetsInRange();
  void Hide();
  void SetPlaced(bool isPlaced, bool useStraightAway);
  void SetSpeed(float value);
  void SetLocalScale(float scale);
  void ResetRotation();
};

}  // namespace wex
