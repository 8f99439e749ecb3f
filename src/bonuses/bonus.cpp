/*
 * Takes a bonus from its appearance on the map to its arrival at the end position. While its spin
 * is zero it stands still and may count down in its floating text; a spin other than zero makes
 * FrameStep fly it, and Arrive then stores it, sets it off or logs a reaction it can't handle.
 * Both phases share howLongToKeepOnScreen, which the flight brings down to zero or less so that
 * the countdown ends. The state UNKNOWN stops all work in FrameStep, the flight included.
 */
#include "bonuses/bonus.h"

#include <algorithm>

#include "platform/clock.h"
#include "platform/device/numbers.h"
#include "platform/graphics/renderer.h"
#include "platform/graphics/sprite.h"
#include "platform/log.h"
#include "platform/physics/physics.h"
#include "platform/random.h"
#include "platform/scene/scene.h"
#include "services/wex_helper.h"
#include "session/game_logic.h"
#include "session/hud.h"
#include "session/rising_text.h"

namespace wex {
namespace {

using platform::FrameTime;
using platform::SpriteRenderer;

constexpr int kFontSize = 15;
constexpr float kOpacityInFlight = 0.5f;

}  // namespace

void Bonus::OnStarted() {
  Collected = false;
  gl = GameLogic::InScene();
  if (const auto picture = Object().Get<SpriteRenderer>()) {
    // The picture has to be chosen first, because the kind is then read from the sprite that is in
    // place.
    if (!image) ChoosePictureAndLabel();
    TakeKindFrom(picture->sprite);
  }
  originalHowLongToKeepOnScreen = howLongToKeepOnScreen;
  // One that appears under the player's feet is picked up before it starts.
  if (rotation != Vec3{}) return;
  if (howLongToKeepOnScreen > 0) StartRoutine(KeepOnScreen());
  if (rst) CreateFloatingText();
}

void Bonus::ChoosePictureAndLabel() {
  if (const int pictures = static_cast<int>(randomImagesSprites.size()); pictures > 0) {
    Object().Get<SpriteRenderer>()->sprite = randomImagesSprites[platform::RandomInt(0, pictures)];
  }
  // RandomInt leaves out its upper bound, hence most + 1: limits of 5 and 10 give a label from £5
  // to £10. If least is 0, or most is below least, the label is the score instead, such as 50.
  const int least = minimumEffectOnPlayersGold, most = maximumEffectOnPlayersGold;
  scoreString = least > 0 && most >= least
                    ? "£" + std::to_string(platform::RandomInt(least, most + 1))
                    : std::to_string(scoreForPickingUpBonus);
}

void Bonus::CreateFloatingText() {
  internalRisingScoreText = platform::Instantiate(rst, Object().Position()).SetActive(true);
  const auto text = FloatingText();
  if (!text) return;
  // The text must stand still while the item waits, so its own velocity is put aside here for
  // PickUpBonus to give back.
  defaultFloatVelocity = std::exchange(text->floatVelocity, 0);
  text->fading = false;
  text->playAudioOnLaunch = playAudioOnLaunch;
  text->SetValue(platform::FormatFloat(howLongToKeepOnScreen));
  text->SetTextPosition(RisingText::TextPosition::BOTTOM_CENTRE);
  text->SetFontSize(kFontSize);
  text->SetColor(textColour.r, textColour.g, textColour.b, textColour.a);
}

Ref<RisingText> Bonus::FloatingText() const {
  return internalRisingScoreText ? internalRisingScoreText->Get<RisingText>() : nullptr;
}

platform::Routine Bonus::KeepOnScreen() {
  co_await platform::Seconds{howLongToKeepOnScreen};
  // At once, so that nothing can pick it up in what is left of the frame.
  platform::Destroy(Object().SetActive(false));
}

void Bonus::FrameStep() {
  if (bonusState == TypeOfBonusState::UNKNOWN) return;
  try {
    if (bonusState == TypeOfBonusState::TIMER) {
      CountDown();
    } else if (const auto text = FloatingText()) {
      text->SetValue(scoreString);
    }
    if (rotation != Vec3{}) Fly();
  } catch (const std::exception& error) {
    platform::Log(std::string("Bonus::Update, there was an Exception whose Message is: ") +
                  error.what());
    platform::Log(platform::StackTrace(error));
  }
}

void Bonus::CountDown() {
  const auto text = FloatingText();
  // Without a floating text no time is taken off and nothing fades. Below zero the countdown is
  // over.
  if (!text || howLongToKeepOnScreen < 0) return;
  howLongToKeepOnScreen -= FrameTime();
  // The cast drops the fraction: 9.7 shows as 9s, and anything between 1 and -1 shows as 0s.
  const int seconds = static_cast<int>(howLongToKeepOnScreen);
  if (seconds >= 0) text->SetValue(std::to_string(seconds) + "s");
  // The full time is the divisor, so zero is ruled out first. With 4 of 10 seconds left the
  // opacity is 0.4.
  if (originalHowLongToKeepOnScreen > 0) {
    SetOpacity(platform::Clamp01(howLongToKeepOnScreen / originalHowLongToKeepOnScreen));
  }
}

void Bonus::Fly() {
  SetOpacity(kOpacityInFlight);
  // A remaining 7 becomes 0, while -0.3 stays. From 0, CountDown runs once more, goes below zero
  // and from then on returns early.
  howLongToKeepOnScreen = std::min(howLongToKeepOnScreen, 0.0f);
  // The default z means that no target has been set: the item turns translucent but stays where it
  // is.
  if (endPosition.z == BONUS_DEFAULT_Z_POSITION) return;
  SceneObject& item = Object();
  // Tested before the step, so the arrival is handled in the first frame that begins at the end
  // position.
  if (item.Position() == endPosition) return Arrive();
  // The growth compounds: a frame of 0.02 s multiplies the scale by 1.02, which comes to about 2.7
  // times in a second.
  item.SetLocalScale(item.LocalScale() * (1 + FrameTime()));
  item.SetLocalRotation(item.LocalRotation() + rotation.z);
  item.SetPosition(MoveTowards(Vec3{item.Position().Xy()}, endPosition.Xy(), speed * FrameTime()));
}

void Bonus::Arrive() {
  // An instant item whose effect takes time stays where it has arrived.
  if (arrived) return;
  gl = GameLogic::InScene();
  gl->SetMovingBonus(this);
  SceneObject& item = Object();
  if (CanPickup()) {
    // The smaller of the two limits counts. An item that finds all of those slots taken is
    // destroyed, not kept waiting.
    const int slots = std::min(gl->amountOfBonuses, HUD::kBonusSlots);
    if (gl->HowManyCollectedBonuses() >= slots) return platform::Destroy(item);
    Collected = true;
    gl->AddBonusToList(item);
    item.SetActive(false).Get<platform::BoxCollider>()->SetEnabled(true);
  } else if (bonusReactionType == TypeOfBonusReaction::INSTANT_ACTION) {
    // Later frames still find the item at its end position; this flag keeps them from setting it
    // off again.
    arrived = true;
    gl->AddBonusUsage(item);
    if (!WexHelper::GamesLogic->BonusAvailable(bonusType)) return platform::Destroy(item);
    DoBonusAction();
  } else {
    platform::Log("Bonus::Update, UNKNOWN bonusReactionType: " + NameOf(bonusReactionType));
  }
}

int Bonus::PickUpBonus() {
  // A missing text is only logged, and the score is still given.
  if (!internalRisingScoreText) {
    WexHelper::AddDebug("Bonus::PickUpBonus, internalRisingScoreText is null.  Bonus Type: " +
                        NameOf(bonusType) + ".  It's image is: " + (image ? image->Name() : ""));
  } else if (const auto text = FloatingText()) {
    const auto picture = Object().Get<SpriteRenderer>();
    text->fading = true;
    text->floatVelocity = defaultFloatVelocity;
    text->SetValue(scoreString);  // first, because it is centred by its width
    text->SetTextPosition(picture ? picture->Bounds().Size() : Vec2{}, Object().Position(),
                          RisingText::TextPosition::TOP_CENTRE);
    text->PlayAudioClip();
  }
  return scoreForPickingUpBonus;
}

void Bonus::OnRemoved() {
  bonusState = TypeOfBonusState::UNKNOWN;
  // The text is an object of its own, made in CreateFloatingText, so it has to be removed
  // separately.
  platform::Destroy(internalRisingScoreText);
}

bool Bonus::CanPickup() const {
  return bonusReactionType == TypeOfBonusReaction::PICKUP ||
         bonusReactionType == TypeOfBonusReaction::PICKUP_WITH_DELAYED_ACTION;
}

void Bonus::SetLocalScale(float scale) { Object().SetLocalScale({scale, scale, scale}); }

void Bonus::ResetRotation() { Object().SetRotation(0); }

void Bonus::SetOpacity(float alpha) {
  if (const auto picture = Object().Get<SpriteRenderer>()) {
    // This replaces the whole colour, not just the alpha, so a tint on the renderer is lost.
    picture->color = Color{}.WithAlpha(alpha);
  }
}

}  // namespace wex
