/*
 * Measures an object's sprite at creation and derives its rectangles in the world and on the
 * screen from that size. It also keeps health within bounds, and puts the score on a rising text
 * made from a template.
 */
#include "playfield/entity.h"

#include <algorithm>
#include <cstdint>

#include "platform/device/numbers.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/renderer.h"
#include "platform/log.h"
#include "platform/scene/scene.h"
#include "session/rising_text.h"

namespace wex {

void Entity::OnCreated() {
  if (const auto sprite = Object().Get<platform::SpriteRenderer>()) {
    entitySize = sprite->Bounds().Size();
  }
  normalSpeed = speed;
}

void Entity::SetCanMove(bool move) {
  canMove = move;
  PlayOrPauseSounds(move);
}

void Entity::AdjustHealth(int adjustBy) {
  // The sum is taken in 64 bits, so a huge adjustment cannot overflow before it is clamped. With a
  // maximum of 100, 90 + 20 gives 100 and 30 - 50 gives 0. The maximum must not be negative.
  health =
      static_cast<int>(std::clamp<std::int64_t>(std::int64_t{health} + adjustBy, 0, maxHealth));
}

Rect Entity::GetEntityRect() const { return Rect::Around(Object().Position().Xy(), entitySize); }

std::optional<std::array<Vec3, 2>> Entity::EntitySpriteLocalToWorld(float x, float y, float /*z*/,
                                                                    const SpritePtr& sprite) const {
  // The sprite is only tested for presence; the corners come from `entitySize`. A size of 2 by 4
  // at (10, 10) gives (9, 12) and (11, 8).
  if (!sprite) return std::nullopt;
  const Vec2 half = entitySize / 2;
  return std::array{Vec3{x - half.x, y + half.y}, Vec3{x + half.x, y - half.y}};
}

Rect Entity::GetWorldRect() const {
  const auto camera = platform::Camera::Main();
  const Rect area = GetEntityRect();
  const Vec2 topLeft = camera->WorldToScreen({area.x, area.Max().y});
  const Vec2 span = camera->WorldToScreen({area.Max().x, area.y}) - topLeft;
  platform::Log("SmokeScreen::Update, ssWidth: " + platform::FormatFloat(span.x));
  platform::Log("Entity::Update, ssHeight: " + platform::FormatFloat(span.y));
  // Screen y grows upward, so it is flipped to count from the top: 800 on a screen 1080 high
  // becomes 280. The span runs downward and is negative in y, hence the absolute values.
  return {topLeft.x, static_cast<float>(platform::ScreenHeight()) - topLeft.y, fabsf(span.x),
          fabsf(span.y)};
}

Ref<RisingText> Entity::CreateRisingScore() {
  if (!rst) return nullptr;
  const Ref<RisingText> text = platform::Instantiate(rst, Object().Position()).Get<RisingText>();
  if (text) {
    text->playAudioOnLaunch = false;
    text->SetScalingFactor(textScale);
    text->SetValue(std::to_string(score));
    text->SetTextPosition(RisingText::TextPosition::TOP_CENTRE);
  }
  return text;
}

}  // namespace wex
