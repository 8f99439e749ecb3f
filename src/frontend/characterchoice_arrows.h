#pragma once

#include "services/vocabulary.h"

namespace wex {

/// The carousel on which the player picks a character. Each arrow plays one clip of its object's
/// animator, and whoever stands in front when that clip ends is the choice.
class CharacterchoiceArrows : public platform::Component {
 public:
  enum class CHARACTER_CHOICE { UNKNOWN = 0, TOBIN = 1, TILDA = 2, MILO = 3 };
  /// SELECTING while it still turns by itself towards the character that was played last.
  enum class CHARACTER_CHOICE_STATUS { UNKNOWN = 0, SELECTING = 1, READY = 2 };

  Ref<SceneObject> tobinsChoiceText;
  Ref<SceneObject> tildasChoiceText;
  Ref<SceneObject> milosChoiceText;
  Ref<SceneObject> playingAsChoiceText;

  CHARACTER_CHOICE PlayersCharacterChoice = CHARACTER_CHOICE::UNKNOWN;
  CHARACTER_CHOICE_STATUS currentStatus = CHARACTER_CHOICE_STATUS::UNKNOWN;

  void OnStarted() override;
  void ArrowRightCharacterChoice();
  void ArrowLeftCharacterChoice();
  void CharacterChoiceClickFinished();
  void SetDefaultPlayer();
  void HidePlayerChoiceText();
  void SetWhetherActionButtonsAreVisibleAndEnabled(bool enable);

 private:
  void Turn(const char* trigger);
  void ShowName();

  Ref<SceneObject> selectPlayerButton;
  Ref<SceneObject> playButton;
};

}  // namespace wex
