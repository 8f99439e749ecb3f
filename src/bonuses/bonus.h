#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "services/vocabulary.h"

namespace platform {
class Collider;
}

namespace wex {

class GameLogic;
class Range;
class RisingText;
class Zombie;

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

  using Colliders = std::vector<Ref<platform::Collider>>;

  /// The z of an end position that is none.
  static constexpr float BONUS_DEFAULT_Z_POSITION = kHiddenZ;

  // What its template sets.

  TypeOfBonusReaction bonusReactionType = TypeOfBonusReaction::PICKUP;
  /// In the bar. Only an item without `image` has a label.
  SpritePtr image, selectedImage;
  /// Without `image`, one of these becomes its picture on the map.
  std::vector<SpritePtr> randomImagesSprites;
  float TimeBeforeBonusAction = 0.5f;
  /// The effect object, made when the item is aimed or acts.
  Template BonusAction;
  /// What shows where it strikes: at each target with `separateActions`, else once in the middle.
  Template actionEffect;
  bool separateActions = true;
  int effectOnPlayersHealth = 0;
  int effectOnEnemiesHealth = 0;
  int effectOnPropertiesHealth = 0;
  /// For the label only: it is the effect object that pays.
  int minimumEffectOnPlayersGold = 0;
  int maximumEffectOnPlayersGold = 0;
  Template rst;  ///< its floating text
  Color textColour{1, 0.92156863f, 0.015686275f, 1};
  bool playAudioOnLaunch = true;
  std::string rangeImageName = "Range";

  /// It has been stored in the bar.
  bool Collected = false;

  // bonus_words.cpp

  /// The kind that a word of a level's bonus list names. The word is not trimmed.
  static TypeOfBonus GetBonusTypeForString(std::string_view word);

  // bonus.cpp: on the map, and on its way to the bar

  void OnStarted() override;
  void FrameStep() override;
  void OnRemoved() override;
  /// Lets its label rise, and gives the score for picking it up.
  int PickUpBonus();
  bool CanPickup() const;
  void SetLocalScale(float scale);
  /// Stands it upright. Its spin stays.
  void ResetRotation();

  TypeOfBonus GetTypeOfBonus() const { return bonusType; }
  void SetTypeOfBonus(TypeOfBonus kind) { bonusType = kind; }
  TypeOfBonusState GetBonusState() const { return bonusState; }
  void SetBonusState(TypeOfBonusState state) { bonusState = state; }
  int GetScoreForPickingUpBonus() const { return scoreForPickingUpBonus; }
  void SetScoreForPickingUpBonus(int score) { scoreForPickingUpBonus = score < 0 ? 0 : score; }
  SpritePtr GetImage() const { return image; }
  SpritePtr GetSelectedImage() const { return selectedImage; }
  bool GetSelected() const { return selected; }
  void SetSelected(bool isSelected) { selected = isSelected; }
  float GetHowLongToKeepOnScreen() const { return howLongToKeepOnScreen; }
  void SetHowLongToKeepOnScreen(float seconds) { howLongToKeepOnScreen = seconds; }
  Vec3 GetRotation() const { return rotation; }
  /// Degrees a frame. Any spin starts its flight.
  void SetRotation(Vec3 spin) { rotation = spin; }
  Vec3 GetEndPosition() const { return endPosition; }
  void SetEndPosition(Vec3 position) { endPosition = position; }
  float GetSpeed() const { return speed; }
  void SetSpeed(float value) { speed = value; }

  // bonus_placement.cpp: aiming and placing

  /// Aims it at a point: a reticle is shown or hidden there.
  void SetPreAction(Vec3 position, bool visible);
  void SetPreAction(Vec3 startPosition, Vec3 endPoint, bool visible);
  void ChangeRangePosition(Vec3 position);
  void ChangeRangeImage(int step);
  void SetRangeImage(int number);
  void Deselected();
  /// Its effect object is there, and switched on.
  bool IsSet() const;
  bool GetPlaced() const { return placed; }
  void SetPlaced(bool isPlaced, bool useStraightAway);
  void DoBonusAction();
  /// Ends an item that is never placed, such as the syringe: only its effect object shows there.
  void SpendAt(Vec2 position);
  void Hide();

  float GetBonusRange() const { return bonusRange; }
  /// The width of its reticle.
  void SetBonusRange(float width) { bonusRange = width; }
  Ref<SceneObject> GetBonusAction() const { return newBonusAction; }

  // bonus_hits.cpp: what each kind does

  void CarryOutGameAction();
  /// Whether an enemy or a building is within its reach.
  bool TargetsInRange() const;

 private:
  /// A name that stands for no kind is logged, and changes nothing.
  void TakeKindFrom(const SpritePtr& sprite);
  void ChoosePictureAndLabel();
  void CreateFloatingText();
  Ref<RisingText> FloatingText() const;
  platform::Routine KeepOnScreen();
  void CountDown();
  void Fly();
  void Arrive();
  void SetOpacity(float alpha);

  bool HasReticle() const;
  Ref<Range> Reticle() const;
  void MakeEffectObject(Vec2 position);
  void ActOnceInPlay();
  platform::Routine DelayAction(float seconds);

  Colliders InReach(Vec2 centre, float size) const;
  float OwnReach() const;
  void HitArea();
  void Hit(SceneObject& target);
  void MarkHit(const SceneObject& target) const;
  /// True when it has lost a life and has more to lose. One that stands still loses none.
  bool TakeLife(Zombie& zombie) const;
  platform::Routine RaiseSmokeScreen();
  platform::Routine DestroyZombies(Colliders targets);
  platform::Routine DestroyTarget(Ref<Zombie> zombie);

  TypeOfBonus bonusType = TypeOfBonus::UNKNOWN;
  TypeOfBonusState bonusState = TypeOfBonusState::VALUE;
  int scoreForPickingUpBonus = 50;
  std::string scoreString;
  bool selected = false;
  bool placed = false;
  bool arrived = false;
  float howLongToKeepOnScreen = 10;
  float originalHowLongToKeepOnScreen = 0;
  Vec3 rotation;
  Vec3 endPosition{0, 0, BONUS_DEFAULT_Z_POSITION};
  float speed = 30;
  float bonusRange = 0;
  Ref<SceneObject> internalRisingScoreText;
  float defaultFloatVelocity = 0;
  Ref<SceneObject> newBonusAction;
  Ref<GameLogic> gl;
};

// The enumerators' names, for log lines.
std::string NameOf(Bonus::TypeOfBonus kind);
std::string NameOf(Bonus::TypeOfBonusReaction reaction);

}  // namespace wex
