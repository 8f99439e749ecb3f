/*
 * Feeds random blend values to an animator, and turns an object until a ray ahead of it meets the
 * player. The first job is an endless routine begun when its component starts; the second runs
 * frame by frame and carries one flag from each frame to the next. Both write what they do to the
 * log.
 */
#include "playfield/debug_components.h"

#include "platform/animation/animator.h"
#include "platform/device/numbers.h"
#include "platform/log.h"
#include "platform/physics/physics.h"
#include "platform/random.h"
#include "platform/scene/scene.h"

namespace wex {

using platform::FormatFloat;
using platform::FormatVector;
using platform::Log;

void BlendedAnimationController::OnStarted() {
  zombieAnimator = Object().Get<platform::Animator>();
  StartRoutine(ChangeDirection(1));
}

platform::Routine BlendedAnimationController::ChangeDirection(float wait) {
  for (;;) {
    // The wait heads the loop so that the `continue` below passes through it too; otherwise a
    // missing animator would make this spin without yielding.
    co_await platform::Seconds{wait};
    if (!zombieAnimator) continue;
    // The upper bound is excluded, so each axis gets -1, 0 or 1.
    const auto newX = static_cast<float>(platform::RandomInt(-1, 2));
    const auto newY = static_cast<float>(platform::RandomInt(-1, 2));
    const std::string start = "BlendedAnimationController::ChangeDirection, ";
    Log(start + "newX: " + FormatFloat(newX));
    Log(start + "newY: " + FormatFloat(newY));
    Log(start + "x: " + FormatFloat(zombieAnimator->GetFloat("X")));
    Log(start + "y: " + FormatFloat(zombieAnimator->GetFloat("Y")));
    zombieAnimator->SetFloat("X", newX);
    zombieAnimator->SetFloat("Y", newY);
  }
}

void TestPlayerDetection::OnStarted() {
  const Ref<SceneObject> player = platform::FindWithTag("Player");
  Log("TestPlayerDetection::Start, transform.position: " + FormatVector(Object().Position()) +
      ", player.transform.position: " + (player ? FormatVector(player->Position()) : ""));
}

void TestPlayerDetection::FrameStep() {
  constexpr float kRayLength = 4;
  if (rotate) Object().SetRotation(Object().Rotation() + 1);
  const Vec3 position = Object().Position();
  const auto hit =
      platform::Raycast(position.Xy(), Object().Up(), kRayLength, platform::MaskOf("Player"));
  // This frame's ray decides whether the next frame turns: a hit stops the sweep, and it resumes
  // once the player leaves the ray.
  rotate = !hit;
  if (!hit) return;
  Log("TestPlayerDetection::Update, hit.collider.tag: " + hit->collider->Object().Tag() +
      ", hit.point: " + FormatVector(hit->point) + ", transform.position: " +
      FormatVector(position) + ", xDistance: " + FormatFloat(fabsf(hit->point.x - position.x)) +
      ", yDistance: " + FormatFloat(fabsf(hit->point.y - position.y)));
}

}  // namespace wex
