/*
 * Gives effect objects a list of entities, a signal when their clip has ended and a way to remove
 * themselves once the session is neither playing nor paused.
 */
#include "bonuses/bonus_action_base.h"

#include <algorithm>

#include "platform/log.h"
#include "platform/scene/scene.h"
#include "services/sound_manager.h"
#include "session/game_logic.h"

namespace wex {

void BonusActionBase::AddObjectInRange(Ref<Entity> entity) {
  entitiesInRangeList.push_back(entity);
}

// An entity that was added twice stays listed once after this; one that isn't listed changes
// nothing.
void BonusActionBase::RemoveObjectInRange(Ref<Entity> entity) {
  const auto first = std::ranges::find(entitiesInRangeList, entity);
  if (first != entitiesInRangeList.end()) entitiesInRangeList.erase(first);
}

void BonusActionBase::AudioFinished() {
  platform::Log("Audio Done!");
  audioFinished = true;
}

void BonusActionBase::PlayClipToItsEnd() {
  // The object may be destroyed while the clip plays, so the callback holds a Ref and tests it
  // before the call.
  SoundManager::Instance->PlaySoundWithCallback(audioClip, [self = Ref(this)] {
    if (self) self->AudioFinished();
  });
}

bool BonusActionBase::EndOutsidePlay() {
  using enum GameLogic::GameState;
  const auto state = GameLogic::StateInScene();
  if (state == PLAYING || state == PAUSED) return false;
  platform::Destroy(Object());
  return true;
}

SceneObject& BonusActionBase::ShowCopyOf(const SceneObject& picture) const {
  return platform::Instantiate(picture)
      .SetPosition(Object().Position())
      .SetRotation(0)
      .SetActive(true);
}

}  // namespace wex
