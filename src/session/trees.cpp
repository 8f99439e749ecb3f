#include "session/trees.h"

#include "platform/animation/animator.h"
#include "platform/audio/audio.h"
#include "platform/scene/scene.h"
#include "services/sound_manager.h"
#include "services/user_settings.h"

namespace wex {
namespace {

constexpr float kSecondsBetweenGusts = 30;
constexpr int kSoundChild = 3;

/// Costume and map are chosen apart, so the leaves that go with the costume may be switched off.
Ref<SceneObject> FindLeaves() {
  const Ref<SceneObject> red = platform::Find("LevelLeavesRed");
  const Ref<SceneObject> plain = platform::Find("LevelLeaves");
  return red && (UserSettings::gamerPlayInHalloweenCostume || !plain) ? red : plain;
}

}  // namespace

void Trees::OnStarted() {
  m_Animator = Object().Get<platform::Animator>();
  Particleeffect->SetActive(false);
  Leaves = FindLeaves();
  StartRoutine(Gusts());
}

void Trees::FrameStep() {
  if (treeAudioSource || Object().ChildCount() <= kSoundChild) return;
  treeAudioSource = Object().Child(kSoundChild).Get<platform::AudioSource>();
  if (!treeAudioSource) return;
  SetSoundFXLevel(SoundManager::Instance->SoundGain());
  SoundManager::Instance->soundFXLevel.Subscribe(this, &Trees::SetSoundFXLevel);
}

void Trees::OnContactBegin(const platform::Contact& /*contact*/) {
  if (m_Animator) m_Animator->SetTrigger("Touched");
}

void Trees::SetSoundFXLevel(float level) {
  if (treeAudioSource) treeAudioSource->volume = platform::Clamp01(level) * soundMultiplier;
}

platform::Routine Trees::Gusts() {
  while (true) {
    co_await platform::Seconds{kSecondsBetweenGusts};
    m_Animator->SetTrigger("Gust");
    if (Leaves) Leaves->Get<platform::Animator>()->SetTrigger("Gust");
    Particleeffect->SetActive(false).SetActive(true);
    // The wind gets up: the rustle plays at the full effects level until that next changes.
    if (treeAudioSource) treeAudioSource->volume = SoundManager::Instance->SoundGain();
  }
}

}  // namespace wex
