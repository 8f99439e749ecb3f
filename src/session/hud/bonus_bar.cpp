/*
 * Runs the row of bonus buttons: a bonus takes a slot in `bonusManager`, and the button of the
 * same number shows its picture. Adding, removing and pressing go through `ChangeButton`, which
 * stores the new state and lets `SetHudButtonState` pick the sprite. A press also tells
 * `gameLogic` which bonus is now chosen or let go.
 */
#include "platform/graphics/renderer.h"
#include "services/wex_helper.h"
#include "session/game_logic.h"
#include "session/hud.h"

namespace wex {

using enum HUD::HUD_BUTTON_STATE;

bool HUD::IsButton(int buttonNo) const {
  return buttonNo >= 0 && buttonNo < std::ssize(hudBonusButtons) && buttonNo < kBonusSlots;
}

void HUD::SetMaxAmountOfBonusButtons(int maxNoButtons) {
  // With `maxNoButtons` at 3, buttons 0 to 2 are shown and the rest are hidden.
  for (int button = 0; IsButton(button); ++button) ShowHideButton(button, button < maxNoButtons);
}

void HUD::ShowHideButton(int buttonNo, bool show) {
  if (IsButton(buttonNo) && hudBonusButtons[buttonNo]) hudBonusButtons[buttonNo]->SetActive(show);
}

bool HUD::AddBonusToList(Ref<SceneObject> bonus) {
  const int slot = bonus ? bonusManager.AddBonus(bonus) : BonusManager::kNoSlot;
  if (slot == BonusManager::kNoSlot) return false;
  // The bonus must already be in its slot here, because `SetHudButtonState` turns the state of an
  // empty slot back to BLANK.
  ChangeButton(slot, AVAILABLE);
  return true;
}

bool HUD::RemoveBonusFromList(Ref<SceneObject> bonus) {
  const int slot = bonus ? bonusManager.GetBonusPosition(bonus) : BonusManager::kNoSlot;
  if (slot == BonusManager::kNoSlot) return false;
  ChangeButton(slot, BLANK);
  bonusManager.RemoveBonus(slot);
  return true;
}

void HUD::HudButtonPressed(int buttonNo) {
  WexHelper::ClickAndVibrate();
  if (!IsButton(buttonNo)) return;
  Initialise();
  // The bar stays in view after the end of the game, and takes no more presses.
  if (gameLogic && GameLogic::IsOver(gameLogic->GetGameState())) return;
  const auto choose = [this](int slot, bool selected) {
    ChangeButton(slot, selected ? SELECTED : AVAILABLE);
    if (gameLogic) gameLogic->SetBonus(bonusManager.GetBonus(slot), selected);
  };
  for (int other = 0; IsButton(other); ++other) {
    if (other != buttonNo && bonusManager.GetBonus(other)) choose(other, false);
  }
  // The other filled slots were let go first. Pressing a button that is already SELECTED turns it
  // back to AVAILABLE.
  choose(buttonNo, currentButtonStates[buttonNo] != SELECTED);
}

void HUD::ChangeButton(int buttonNo, HUD_BUTTON_STATE state) {
  currentButtonStates[buttonNo] = state;
  SetHudButtonState(buttonNo);
}

void HUD::SetHudButtonState(int buttonNo) {
  if (!IsButton(buttonNo)) return;
  HUD_BUTTON_STATE& state = currentButtonStates[buttonNo];
  const auto item = bonusManager.GetBonus(buttonNo);
  if (!item) state = BLANK;
  hudBonusButtons[buttonNo]->Child(0).Get<platform::SpriteRenderer>()->sprite =
      state == SELECTED    ? item->Get<Bonus>()->GetSelectedImage()
      : state == AVAILABLE ? item->Get<Bonus>()->GetImage()
                           : nullptr;
}

}  // namespace wex
