#pragma once

#include <vector>

#include "services/vocabulary.h"

namespace wex {

class Entity;

/// What the effect objects of most bonuses have in common.
class BonusActionBase : public platform::Component {
 public:
  AudioClipPtr audioClip;
  bool audioFinished = false;
  /// Seconds that the item waits, once it has made this, before it acts.
  float howLongToKeepBonusActionOnScreen = 0;

  virtual void AddObjectInRange(Ref<Entity> entity);
  /// When `audioClip` has played.
  virtual void AudioFinished();

  /// Its first occurrence only.
  void RemoveObjectInRange(Ref<Entity> entity);
  void SetEntitiesInRange(std::vector<Ref<Entity>> entities) {
    entitiesInRangeList = std::move(entities);
  }
  const std::vector<Ref<Entity>>& GetObjectsInRange() const { return entitiesInRangeList; }
  float GetHowLongToKeepBonusActionOnScreen() const { return howLongToKeepBonusActionOnScreen; }
  void SetHowLongToKeepBonusActionOnScreen(float seconds) {
    howLongToKeepBonusActionOnScreen = seconds;
  }

 protected:
  /// Plays `audioClip`, and calls `AudioFinished` afterwards if it is still there.
  void PlayClipToItsEnd();
  /// Removes its object unless a round is being played or is paused. True when it has.
  bool EndOutsidePlay();
  /// Upright, where the effect is.
  SceneObject& ShowCopyOf(const SceneObject& picture) const;

 private:
  std::vector<Ref<Entity>> entitiesInRangeList;
};

}  // namespace wex
