#pragma once

#include "platform/clock.h"
#include "playfield/entity.h"

namespace platform {
class Animator;
class SpriteRenderer;
}  // namespace platform

namespace wex {

class EagleAction;

/// A building of the village. It shows its damage in stages and reports its own fall.
class Property : public Entity {
 public:
  enum class PROPERTY_STAGE {
    INITIAL = 0,
    DAMAGE_LEVEL_1 = 1,
    DAMAGE_LEVEL_2 = 2,
    DAMAGE_LEVEL_FINAL = 3,
  };

  int startHealth = 100;  ///< what the stages count as whole
  AudioClipPtr destroyedAudioClip;
  Color damageColor{0, 0, 0, 0};  ///< of its rising score; clear keeps the text's own
  SpritePtr firstStateImage;
  SpritePtr secondStateImage;  ///< without one, damage makes it fade
  SpritePtr thirdStateImage;
  SpritePtr finalStateImage;
  /// Its first two children carry particle systems.
  Ref<SceneObject> buildingDamageDust;
  /// The eagle that nests on it.
  Ref<EagleAction> EagleScript;

  void OnCreated() override;
  void OnStarted() override;
  void FrameStep() override;

  /// Damage is negative, repair positive.
  void AdjustHealth(int adjustBy) override;
  /// Sets the animator's "Attacking".
  void IsAttacked(bool attacked);
  void SkinsChanged();
  PROPERTY_STAGE PropertyStage() const { return propStage; }

 private:
  void ShowRepair();
  void ShowDamage();
  void Collapse();
  void EnterDamageStage(PROPERTY_STAGE stage, const SpritePtr& image);
  void Show(const SpritePtr& image);
  void StartDust();

  PROPERTY_STAGE propStage = PROPERTY_STAGE::INITIAL;
  bool buildingDust = false;
  platform::Ticks dustStarted = 0;
  Ref<platform::SpriteRenderer> sprite;
  Ref<platform::Animator> animator;
};

}  // namespace wex
