/*
 * Moves a text each frame, either straight along its velocity or in a zig-zag, and fades it by way
 * of delayed coroutines that finally destroy the object. Colour, scale and anchor may be set
 * before the start, which then applies them. `newColor` holds the opacity that the fade counts
 * down, and is copied to the mesh after each step. A text with `fading` off keeps moving but stays
 * opaque until `Reset` lets it go.
 */
#include "session/rising_text.h"

#include <cmath>

#include "platform/graphics/text.h"
#include "platform/random.h"
#include "platform/scene/scene.h"
#include "services/sound_manager.h"

namespace wex {
namespace {

using platform::FrameTime;

/// A zig-zagging text climbs to this height, and hovers there.
constexpr float kZigZagCeiling = 14;
constexpr float kZigZagClimbPerFrame = 0.2f;

}  // namespace

Ref<platform::TextMesh> RisingText::Mesh() const { return Object().Get<platform::TextMesh>(); }

void RisingText::OnCreated() {
  // This overwrites the effect, so a zig-zag has to be chosen after creation.
  Effect = EffectType::DEFAULT;
  if (const auto mesh = Mesh()) mesh->SetSorting(sortingLayerName, sortingOrder);
}

void RisingText::OnStarted() {
  // `SetColor` stores an opacity of 1, so black chosen through it is not mistaken for the unset
  // colour.
  if (newColor == Color{0, 0, 0, 0}) newColor = Mesh()->color;
  Mesh()->color = newColor;
  startTime = platform::Now();
  if (scalingFactor != 1) ApplyScalingFactor();
  SetTextPosition({}, Object().LocalPosition(), tp);
}

void RisingText::FrameStep() {
  if (Effect == EffectType::SINE) {
    ZigZag();
  } else {
    Rise();
  }
  // Each frame starts its own step, which waits out the delay and then takes off one frame's
  // share. After the delay the steps end one per frame, so at a rate of 5 an opaque text is gone
  // in about 0.2 seconds.
  if (fading) StartRoutine(FadeStep());
  if (fadeScale) Object().SetLocalScale(Object().LocalScale() * (1 - FrameTime()));
}

void RisingText::Rise() {
  // Only x and y turn with the object, so a tilted text rises along its own tilt.
  const Vec3 velocity{Vec2{xVel, floatVelocity}.Rotated(Object().Rotation()), zVel};
  Object().SetPosition(Object().Position() + velocity * FrameTime());
}

void RisingText::ZigZag() {
  const double elapsed =
      static_cast<double>(platform::Now() - startTime) / (4 * platform::kTicksPerSecond);
  // Time is counted in units of four seconds. A frequency of 5 therefore gives a full swing every
  // 0.8 seconds, and the side changes every 0.4. The phase is in whole turns.
  const float side = std::sin(2 * platform::kPi * (phase + frequency * elapsed)) >= 0 ? 1 : -1;
  const Vec2 position = Object().Position().Xy();
  const Vec2 step{side, kZigZagClimbPerFrame};
  Object().SetPosition(position.y > kZigZagCeiling ? position - step : position + step);
}

platform::Routine RisingText::FadeStep() {
  co_await platform::Seconds{fadeDelay};
  newColor.a -= fadeRate * FrameTime();
  if (newColor.a <= 0) {
    platform::Destroy(Object());
  } else {
    Mesh()->color = newColor;
  }
}

void RisingText::SetValue(std::string value) { Mesh()->text = std::move(value); }

void RisingText::SetFontSize(int size) {
  if (const auto mesh = Mesh()) mesh->style.size = size;
}

void RisingText::SetColor(float r, float g, float b, float /*a*/) {
  newColor = {r, g, b, 1};
  // It may be drawn once before it starts.
  if (const auto mesh = Mesh()) mesh->color = newColor;
}

void RisingText::SetScalingFactor(float factor) {
  scalingFactor = factor;
  ApplyScalingFactor();
}

void RisingText::ApplyScalingFactor() {
  // This multiplies the scale the object has now, so repeated calls add up: a factor of 2 applied
  // twice gives 4.
  Object().SetLocalScale(Vec3{Object().LocalScale().Xy() * scalingFactor, 0});
}

void RisingText::SetPosition(float x, float y) { Object().SetPosition({x, y, 0}); }

void RisingText::SetTextPosition(Vec3 size, Vec3 position, TextPosition anchor) {
  if (anchor != TextPosition::TOP_CENTRE && anchor != TextPosition::BOTTOM_CENTRE) return;
  const Rect bounds = Mesh()->Bounds();
  // For a text 4 wide and 1 high and a thing 2 high, the text moves 2 to the left, which centres
  // it, and 2 up or down.
  const float gap = bounds.height + size.y / 2;
  Object().SetPosition(position +
                       Vec3{-bounds.width / 2, anchor == TextPosition::TOP_CENTRE ? gap : -gap});
}

void RisingText::PlayAudioClip() { SoundManager::Instance->PlaySingleInPool(audioClip, false); }

void RisingText::SetAudioClip(AudioClipPtr clip, bool play) {
  audioClip = std::move(clip);
  if (play) PlayAudioClip();
}

void RisingText::Reset() {
  if (fading) return;
  const auto eitherWay = [this] {
    return platform::RandomFloat(0, 1) > 0.5f ? -floatVelocity : floatVelocity;
  };
  newColor.a = 1;
  Mesh()->SetEnabled(true);
  Mesh()->color = newColor;
  xVel = eitherWay();
  zVel = eitherWay();
  fading = true;
}

}  // namespace wex
