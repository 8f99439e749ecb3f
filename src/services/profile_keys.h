/*
 * Fixes the strings that link profile values to their stored form. `UserSettings` inherits them,
 * so its savers and getters can be given a key by its short name. The C++ names may change freely,
 * but a changed string makes the value saved under the old one unreachable. No two strings are
 * equal, and a new one must differ from them all, or two values would overwrite each other.
 */
#pragma once

namespace wex {

/// The keys under which the profile is stored, reached as members of `UserSettings`. Profiles on
/// players' devices depend on every letter.
struct ProfileKeys {
  static constexpr char musicLevelKey[] = "MUSIC_LEVEL";
  static constexpr char soundFXLevelKey[] = "SOUND_FX_LEVEL";
  // The switch, a bool kept apart from the level in "MUSIC_LEVEL". The string has "LEVEL" in it,
  // unlike "SOUND_FX_ON" for the effects switch.
  static constexpr char musicOnKey[] = "MUSIC_LEVEL_ON";
  static constexpr char soundFXOnKey[] = "SOUND_FX_ON";
  static constexpr char vibrationOnKey[] = "VIBRATION_ON";
  static constexpr char playerControlKey[] = "PLAYER_CONTROL";
  // The field `playAsTobin` holds a character choice that starts as TOBIN, not a yes or no.
  static constexpr char playAsTobinKey[] = "PLAY_AS";
  // This key and the next two belong to the XP fields, which `SavePlayersXP` stores together. The
  // first two fields start at 0, the next-level one at 500.
  static constexpr char playersXP[] = "PLAYERS_XP";
  static constexpr char playersCurrentXPLevelConst[] = "PLAYERS_XP_LEVEL";
  static constexpr char playersXPNextLevel[] = "PLAYERS_XP_NEXT_LEVEL";
  static constexpr char gamerTagConst[] = "GAMER_TAG";
  static constexpr char gamerTagSourceConst[] = "GAMER_TAG_SOURCE";
  static constexpr char gamerAvatarSourceConst[] = "GAMER_AVATAR_SOURCE";
  static constexpr char gamerAvatarNameConst[] = "GAMER_AVATAR_NAME";
  // Ends in "SOURCE", but the field `gamerFrameType` is a plain int and not a `SOURCE` like those
  // of the tag and the avatar.
  static constexpr char gamerFrameTypeConst[] = "GAMER_FRAME_TYPE_SOURCE";
  // Three separate marks: the available and the shown level start at 1, the played one at 0.
  static constexpr char gamerMaxAvailableLevelConst[] = "GAMER_MAX_AVAILABLE_LEVEL";
  static constexpr char gamerMaxShownLevelConst[] = "GAMER_MAX_SHOWN_LEVEL";
  static constexpr char gamerMaxPlayedLevelConst[] = "GAMER_MAX_PLAYED_LEVEL";
  static constexpr char gamerLevelsPlayedConst[] = "GAMER_LEVELS_PLAYED";
  // Coins are bound to the device, so a value carried over from another device reads as 0.
  static constexpr char gamerCoinsConst[] = "GAMER_COINS";
  static constexpr char gamerZombiesKilledConst[] = "GAMER_ZOMBIES_KILLED";
  static constexpr char gamerBonusesUsedConst[] = "GAMER_BONUSES_USED";
  static constexpr char gamerBuildingsSavedConst[] = "GAMER_BUILDINGS_SAVED";
  static constexpr char gamerRoundThirtyReachedConst[] = "GAMER_ROUND_THIRTY_REACHED";
  static constexpr char gamerSecretNeighbourSavedConst[] = "GAMER_SECRET_NEIGHBOUR_SAVED";
  static constexpr char gamerSinglePlayerGameTimeConst[] = "GAMER_SINGLE_PLAYER_GAME_TIME";
  static constexpr char gamerMultiPlayerGameTimeConst[] = "GAMER_MULTI_PLAYER_GAME_TIME";
  static constexpr char gamerBoughtAvatarsConst[] = "GAMER_BOUGHT_AVATARS";
  // `friendsList` has no key of its own: it is taken from the "data" of the reply that is stored
  // as text.
  static constexpr char facebookFriendsConst[] = "FACEBOOK_FRIENDS";
  // Starts with "GAME_" and not "GAMER_"; the stored flag is found only by this exact spelling.
  static constexpr char gamerBeenToShopConst[] = "GAME_BEEN_TO_SHOP";
  static constexpr char gamerHowToPlayVisitedConst[] = "HOW_TO_PLAY";
  static constexpr char gamerHowToPlayMPVisitedConst[] = "HOW_TO_PLAY_MP";
  static constexpr char gamerSurveyDialogDisplayedConst[] = "SURVEY_DIALOG_DISPLAYED";
  // Not to be confused with "FIRST_TIME_PLAYED": this flag starts false, that one starts true.
  static constexpr char gamerFirstTimeConst[] = "FIRST_TIME_DIALOG_DISPLAYED";
  static constexpr char gamerNoAdvertsConst[] = "PLAY_WITH_NO_ADVERTS";
  static constexpr char gamerPlayInHalloweenCostumeConst[] = "PLAY_IN_HALLOWEEN_COSTUME";
  static constexpr char gamerPlayWithHalloweenMapConst[] = "PLAY_WITH_HALLOWEEN_MAPS";
  static constexpr char gamerSkinConst[] = "SKIN_BEING_USED";
  static constexpr char hudKey[] = "HUD_ON_THE_LEFT";
  static constexpr char gamerSinglePlayerZombiesKilledConst[] = "SINGLE_PLAYER_ZOMBIES_KILLED";
  static constexpr char gamerSinglePlayerBonusesUsedConst[] = "SINGLE_PLAYER_BONUSES_USED";
  static constexpr char gamerSinglePlayerBuildingsLostConst[] = "SINGLE_PLAYER_BUILDINGS_LOST";
  static constexpr char gamerSinglePlayerGamesPlayedConst[] = "SINGLE_PLAYER_GAMES_PLAYED";
  // The won and lost keys have an extra "GAMER_" in the middle, which the played key lacks. The
  // multiplayer group follows the same pattern.
  static constexpr char gamerSinglePlayerGamesWonConst[] = "SINGLE_PLAYER_GAMER_GAMES_WON";
  static constexpr char gamerSinglePlayerGamesLostConst[] = "SINGLE_PLAYER_GAMER_GAMES_LOST";
  static constexpr char gamerSinglePlayerCoinsRecoveredConst[] = "SINGLE_PLAYER_COINS_RECOVERED";
  static constexpr char gamerSinglePlayerLongestGamePlayedConst[] =
      "SINGLE_PLAYER_LONGEST_GAME_PLAYED";
  static constexpr char gamerSinglePlayerTotalTimePlayedConst[] = "SINGLE_PLAYER_TOTAL_TIME_PLAYED";
  static constexpr char gamerMultiPlayerZombiesKilledConst[] = "MULTI_PLAYER_ZOMBIES_KILLED";
  static constexpr char gamerMultiPlayerBonusesUsedConst[] = "MULTI_PLAYER_BONUSES_USED";
  static constexpr char gamerMultiPlayerBuildingsLostConst[] = "MULTI_PLAYER_BUILDINGS_LOST";
  static constexpr char gamerMultiPlayerGamesPlayedConst[] = "MULTI_PLAYER_GAMES_PLAYED";
  static constexpr char gamerMultiPlayerGamesWonConst[] = "MULTI_PLAYER_GAMER_GAMES_WON";
  static constexpr char gamerMultiPlayerGamesLostConst[] = "MULTI_PLAYER_GAMER_GAMES_LOST";
  static constexpr char gamerMultiPlayerCoinsRecoveredConst[] = "MULTI_PLAYER_COINS_RECOVERED";
  static constexpr char gamerMultiPlayerLongestGamePlayedConst[] =
      "MULTI_PLAYER_LONGEST_GAME_PLAYED";
  static constexpr char gamerMultiPlayerTotalTimePlayedConst[] = "MULTI_PLAYER_TOTAL_TIME_PLAYED";
  static constexpr char gamerChosenLanguageConst[] = "GAMER_CHOSEN_LANGUAGE";
  static constexpr char firstTimePlayedConst[] = "FIRST_TIME_PLAYED";
  static constexpr char highScoreKey[] = "HIGH_SCORE";
  static constexpr char totalTimePlayedKey[] = "TOTAL_TIME_PLAYED";
  // Here and in "MACHINE_DATA_SENT" the string leaves out "ANONYMOUS", while the usage key keeps
  // it.
  static constexpr char sendAnonymousMachineDataKey[] = "SEND_MACHINE_DATA";
  static constexpr char sendAnonymousUsageDataKey[] = "SEND_ANONYMOUS_USAGE_DATA";
  static constexpr char anonymousMachineDataSentKey[] = "MACHINE_DATA_SENT";
  static constexpr char playerStatsKey[] = "PLAYER_STATS";
};

}  // namespace wex
