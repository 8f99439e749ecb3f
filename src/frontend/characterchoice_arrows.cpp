/*
 * Turns a carousel of three characters and records who is in front. An arrow sets an animator
 * trigger, and CharacterChoiceClickFinished then reads the name of the clip to work out the
 * choice, the texts and the buttons. At the start the same path runs without a press:
 * SetDefaultPlayer turns right, one clip after another, until the saved character is in front and
 * the status becomes READY.
 */
#include "frontend/characterchoice_arrows.h"

#include "platform/animation/animator.h"
#include "platform/log.h"
#include "platform/scene/scene.h"
#include "platform/ui/widgets.h"
#include "services/user_settings.h"
#include "services/wex_helper.h"

namespace wex {
namespace {

using enum CharacterchoiceArrows::CHARACTER_CHOICE;

// The names must match the animator's clips letter by letter, uneven as they are; any other name
// gives UNKNOWN.
CharacterchoiceArrows::CHARACTER_CHOICE InFrontAfter(const std::string& clip) {
  if (clip == "Rightclicktobin" || clip == "MiloLeftClick") return TILDA;
  if (clip == "TildaRightClick" || clip == "TobinLeftClick") return MILO;
  if (clip == "MiloRightClick" || clip == "LeftClickTilda") return TOBIN;
  return UNKNOWN;
}

}  // namespace

void CharacterchoiceArrows::OnStarted() {
  selectPlayerButton = platform::Find("TobinChooseBrownButton");
  WexHelper::SetCustomButton(selectPlayerButton, "Choose", true);
  playButton = platform::Find("PressToReallyPlayButton");
  currentStatus = CHARACTER_CHOICE_STATUS::SELECTING;
  HidePlayerChoiceText();
  SetDefaultPlayer();
}

void CharacterchoiceArrows::ArrowRightCharacterChoice() {
  WexHelper::ClickAndVibrate();
  Turn("RightClick");
}

void CharacterchoiceArrows::ArrowLeftCharacterChoice() {
  WexHelper::ClickAndVibrate();
  Turn("LeftClick");
}

void CharacterchoiceArrows::Turn(const char* trigger) {
  HidePlayerChoiceText();
  playingAsChoiceText->SetActive(false);
  Object().Get<platform::Animator>()->SetTrigger(trigger);
}

void CharacterchoiceArrows::CharacterChoiceClickFinished() {
  const std::string clip = Object().Get<platform::Animator>()->ClipName();
  // Hidden first, so that an unknown clip leaves no button with which to confirm a choice.
  SetWhetherActionButtonsAreVisibleAndEnabled(false);
  playingAsChoiceText->SetActive(true);

  const CHARACTER_CHOICE inFront = InFrontAfter(clip);
  if (inFront == UNKNOWN) {
    platform::Log(
        "CharacterchoiceArrows::CharacterChoiceClickFinished. UNKNOWN ACTION, acis[0].clip.name: " +
        clip);
    return;
  }
  PlayersCharacterChoice = inFront;
  ShowName();
  // Milo can come to the front before he is unlocked, but then the buttons stay hidden.
  SetWhetherActionButtonsAreVisibleAndEnabled(inFront != MILO ||
                                              UserSettings::gamerSecretNeighbourSaved);
  // Returns at once when READY; while SELECTING it may start the next turn.
  SetDefaultPlayer();
  // An arrow that was pressed during the turn before has left that turn's text standing.
  HidePlayerChoiceText();
  const Ref<SceneObject> skills[] = {tobinsChoiceText, tildasChoiceText, milosChoiceText};
  // The enum counts from 1 in the order of this array: TILDA is 2 and takes index 1.
  skills[static_cast<int>(inFront) - 1]->SetActive(true);
}

void CharacterchoiceArrows::SetDefaultPlayer() {
  if (currentStatus != CHARACTER_CHOICE_STATUS::SELECTING) return;
  // No turn ever brings anyone else to the front, so it would go round for good.
  CHARACTER_CHOICE saved = UserSettings::playAsTobin;
  if (saved != TILDA && saved != MILO) saved = TOBIN;

  // The choice begins as UNKNOWN, so even a saved TOBIN needs a turn. With Tobin in front at
  // first, TILDA takes one turn, MILO two and TOBIN three.
  if (PlayersCharacterChoice != saved) {
    Turn("RightClick");
    return;
  }
  HidePlayerChoiceText();
  ShowName();
  currentStatus = CHARACTER_CHOICE_STATUS::READY;
}

void CharacterchoiceArrows::ShowName() {
  playingAsChoiceText->SetActive(true);
  playingAsChoiceText->Get<platform::Text>()->text = PlayersCharacterChoice == TILDA  ? "TILDA"
                                                     : PlayersCharacterChoice == MILO ? "MILO"
                                                                                      : "TOBIN";
}

void CharacterchoiceArrows::HidePlayerChoiceText() {
  for (const auto& text : {tobinsChoiceText, tildasChoiceText, milosChoiceText}) {
    text->SetActive(false);
  }
}

void CharacterchoiceArrows::SetWhetherActionButtonsAreVisibleAndEnabled(bool enable) {
  selectPlayerButton->SetActive(enable);
  if (playButton) playButton->SetActive(enable);
}

}  // namespace wex
