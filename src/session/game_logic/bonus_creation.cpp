/*
 * Chooses a bonus for the round in play, finds a place for it and puts it on the map. CreateBonus
 * leads: it asks for a spot, has ChooseBonusType settle the kind, then DealBonus makes the item
 * and MoveToFreeSpot shifts it until nothing covers it. Random draws come from bonuses.tobList, so
 * GetApprovedBonusList must have run for a level's own list to count. bonuses.bonusesQueue
 * remembers recent kinds, and bonusesCollectedThisRound holds the tally checked against the
 * round's limit.
 */
#include <algorithm>
#include <array>
#include <optional>

#include "bonuses/bonus_creator.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/renderer.h"
#include "platform/random.h"
#include "platform/scene/scene.h"
#include "platform/strings.h"
#include "playfield/player.h"
#include "playfield/property.h"
#include "services/dont_destroy.h"
#include "services/sound_manager.h"
#include "services/user_settings.h"
#include "services/wex_helper.h"
#include "session/game_logic.h"
#include "session/level.h"

namespace wex {
namespace {

using Kind = Bonus::TypeOfBonus;
using enum Bonus::TypeOfBonus;

constexpr int maxBonusesPerRound = 3;
constexpr int kRecentBonuses = 5;
constexpr int miloBonusEveryXLevels = 15;
constexpr int kFirstRoundForMilo = 5;
constexpr int kFullHealth = 100;
/// Of a kind or a spot, before a request is given up.
constexpr int kMostDraws = 200;

/// `kind`, or else the first kind drawn that is not `unfit`.
template <class Test>
std::optional<Kind> RedrawWhile(GameLogic& session, Kind kind, Test unfit) {
  // The starting kind is tested before any draw, so a fit one comes back unchanged. The limit
  // matters when the approved list holds nothing but unfit kinds: after 200 failed redraws the
  // result is empty instead of an endless loop.
  for (int draws = 0; unfit(kind); ++draws) {
    if (draws == kMostDraws) return std::nullopt;
    kind = session.GetRandomBonusType(false);
  }
  return kind;
}

const Template& TemplateFor(Kind kind, const GameLogic::Templates& templates) {
  switch (kind) {
    case BLUNDER_BUSS:
      return templates.blunderBuss;
    case PROPERTY_REPAIR:
      return templates.propertyRepair;
    case EAGLE:
      return templates.bird;
    case SYRINGE:
      return templates.syringe;
    case MONEY_BAG:
      return templates.money;
    case MILO:
      return templates.milo;
    // Kinds without a case above, UNKNOWN among them, get the health item.
    default:
      return templates.health;
  }
}

/// What the object and those of its children that are switched on draw, in the world; none for
/// what stands behind the camera, which is not drawn.
std::optional<Rect> DrawnBounds(const SceneObject& object) {
  const auto camera = platform::Camera::Main();
  // A switched-off object, or one at or behind the camera's depth, ends the search here, so its
  // children are not measured either.
  if (!object.ActiveInScene() || (camera && object.Position().z <= camera->Object().Position().z)) {
    return std::nullopt;
  }
  std::optional<Rect> all;
  const auto add = [&](const Rect& rect) {
    if (!all) return void(all = rect);
    // The corner is worked out before `all` is overwritten, because the new size is measured from
    // it. Spans of 0 to 2 and 1 to 5 along x become x 0 with width 5.
    const float left = std::min(all->x, rect.x);
    const float bottom = std::min(all->y, rect.y);
    all = Rect{left, bottom, std::max(all->Max().x, rect.Max().x) - left,
               std::max(all->Max().y, rect.Max().y) - bottom};
  };
  if (const auto renderer = object.Get<platform::Renderer>(); renderer && renderer->Running()) {
    add(renderer->Bounds());
  }
  for (const SceneObject* child : object.Children()) {
    if (const auto bounds = DrawnBounds(*child)) add(*bounds);
  }
  return all;
}

}  // namespace

// UNKNOWN asks for a random kind. `dealt` is a reference, so the increment below changes the
// session's own tally.
void GameLogic::CreateBonus(Kind newBonusToUse) {
  int& dealt = bonuses.bonusesCollectedThisRound;
  if (currentGameState != GameState::PLAYING || dealt >= maxBonusesPerRound) return;
  const auto spot = DontDestroy::Instance->GetValidBonusPosition(0);
  if (!spot) return;
  const auto kind = ChooseBonusType(newBonusToUse);
  if (!kind || WexHelper::DoesSpecialBonusAlreadyExist(*kind)) return;
  // Without room no item is made, but the request still goes through: in single player it uses up
  // one of the round's three, and MakeBonuses is told whether more may follow. A failed DealBonus
  // returns before either happens.
  const bool room = !platform::FindWithTag("Bonus") && HowManyCollectedBonuses() <= amountOfBonuses;
  if (room && !DealBonus(*kind, *spot)) return;
  if (singlePlayerGame) ++dealt;
  BonusCreator::Instance->MakeBonuses(dealt < maxBonusesPerRound);
}

std::optional<Kind> GameLogic::ChooseBonusType(Kind wanted) {
  std::optional<Kind> kind = wanted == UNKNOWN ? GetRandomBonusType(false) : wanted;
  if (IsMiloDue(*kind)) {
    // Set with the choice itself, since IsMiloDue refuses Milo for as long as this flag stands.
    levelManager->MiloOffered = true;
    return MILO;
  }
  if (!IsTherePropertyForTheEagleToLandOn()) {
    kind = RedrawWhile(*this, *kind, [](Kind each) { return each == EAGLE; });
    if (!kind) return std::nullopt;
  }
  // Looked up once, because redrawing does not change the queue.
  const bool recentMoney =
      WexHelper::DoesBonusTypeExistInQueue(MONEY_BAG, &bonuses.bonusesQueue) == 1;
  return RedrawWhile(*this, *kind, [&](Kind each) {
    return IsNeedlessHealth(each) || (each == MONEY_BAG && recentMoney);
  });
}

std::optional<Kind> GameLogic::ChooseBonusTypeForFullBar() {
  const auto kind = RedrawWhile(*this, GetRandomBonusType(true),
                                [this](Kind each) { return IsNeedlessHealth(each); });
  if (kind) {
    WexHelper::AddDebug("gl::cb, already got all the bonuses so this type is a: " + NameOf(*kind));
  }
  return kind;
}

// The levels played and the current round must add up to a multiple of 15: 10 levels and round 5
// make 15, so Milo can come, while 11 and 5 make 16. The sum is taken in 64 bits so that a huge
// level count cannot overflow. Milo also waits for round 5 and for one earlier bonus in the round.
bool GameLogic::IsMiloDue(Kind drawn) const {
  const int round = levelManager->GetCurrentRound();
  return singlePlayerGame && !UserSettings::gamerSecretNeighbourSaved &&
         !levelManager->MiloOffered &&
         (std::int64_t{UserSettings::gamerLevelsPlayed} + round) % miloBonusEveryXLevels == 0 &&
         WexHelper::DoesBonusTypeExistInQueue(drawn, &bonuses.bonusesQueue) == 0 &&
         bonuses.bonusesCollectedThisRound >= 1 && round >= kFirstRoundForMilo;
}

// The player is looked at only when the kind is HEALTH.
bool GameLogic::IsNeedlessHealth(Kind kind) const {
  return kind == HEALTH && player->GetHealth() >= kFullHealth;
}

Kind GameLogic::GetRandomBonusType(bool pickUpOnly) {
  using platform::RandomInt;
  // The upper bound is exclusive, as the list index below relies on, so this draws 0 or 1: even
  // odds of health or money.
  if (pickUpOnly) return RandomInt(0, 2) == 0 ? HEALTH : MONEY_BAG;
  const auto& approved = bonuses.tobList;
  // A kind listed twice is twice as likely to be drawn.
  if (!approved.empty()) return approved[RandomInt(0, static_cast<int>(approved.size()))];
  // With no approved list, the draw covers the enum values from HEALTH to SYRINGE; the added 1
  // brings SYRINGE itself into range.
  return static_cast<Kind>(RandomInt(static_cast<int>(HEALTH), static_cast<int>(SYRINGE) + 1));
}

bool GameLogic::DealBonus(Kind kind, Vec3 spot) {
  // A full bar sets aside the kind asked for and has another chosen in its place.
  const bool barFull = HowManyCollectedBonuses() == amountOfBonuses;
  const auto dealt = barFull ? ChooseBonusTypeForFullBar() : kind;
  const auto item = dealt ? MakeBonusItem(spot.Xy(), *dealt) : nullptr;
  if (!item) return false;
  // The item is already in the scene by now, so failing to place it means destroying it before
  // giving up.
  if (!MoveToFreeSpot(*item, spot)) {
    platform::DestroyNow(item);
    return false;
  }
  SoundManager::Instance->PlaySingleInPool(bonuses.bonusJingle, false);
  // What is dealt to a full bar skips the repair boost and is not remembered as a recent kind.
  if (barFull) return true;

  if (kind == PROPERTY_REPAIR && playingAsTobin == CharacterchoiceArrows::CHARACTER_CHOICE::TOBIN) {
    int& repair = item->Get<Bonus>()->effectOnPropertiesHealth;
    // Integer division drops the remainder: an effect of 50 becomes 62.
    repair += repair / 4;
  }
  WexHelper::AddToBonusQueue(kind, &bonuses.bonusesQueue, kRecentBonuses);
  return true;
}

bool GameLogic::MoveToFreeSpot(SceneObject& item, Vec3 firstChoice) const {
  std::optional<Vec3> spot = firstChoice;
  for (int draws = 0; spot && draws < kMostDraws; ++draws) {
    // The item is moved before it is tested, because UnderScoreDisplays measures it where it
    // stands.
    item.SetPosition(spot->Xy());
    const Vec2 onScreen = platform::Camera::Main()->WorldToScreen(spot->Xy());
    if (!IsLocationNearProperty(item) && !UnderGUI(onScreen, true, true) &&
        !UnderScoreDisplays(item)) {
      return true;
    }
    // An empty answer ends the loop, and the item then stays at the last spot tried for the caller
    // to deal with.
    spot = DontDestroy::Instance->GetValidBonusPosition(0);
  }
  return false;
}

bool GameLogic::UnderScoreDisplays(const SceneObject& item) const {
  // The strip and the circle of the HUD are not all of it: the score and the count of zombies
  // stand at the top of the map, and an item under them could not be seen.
  const auto drawn = DrawnBounds(item);
  // An item that draws nothing cannot be covered.
  if (!drawn) return false;
  return std::ranges::any_of(
      std::array{objects.playerScoreSceneObject, objects.zombiesLeftSinglePlayerSceneObject,
                 objects.zombiesLeftMultiplayerSceneObject},
      [&](const Ref<SceneObject>& display) {
        const auto shown = display ? DrawnBounds(*display) : std::nullopt;
        return shown && shown->Overlaps(*drawn);
      });
}

Ref<SceneObject> GameLogic::InstantiateBonusItem(float x, float y, Kind bonusType) {
  const auto item = MakeBonusItem({x, y}, bonusType);
  if (item) SoundManager::Instance->PlaySingleInPool(bonuses.bonusJingle, false);
  return item;
}

Ref<SceneObject> GameLogic::MakeBonusItem(Vec2 position, Kind kind) const {
  const Template& from = TemplateFor(kind, templates);
  if (!from) return nullptr;
  SceneObject& item = platform::Instantiate(from, {position, 1});
  item.Get<Bonus>()->SetBonusState(Bonus::TypeOfBonusState::TIMER);
  // The callers play the jingle themselves, DealBonus only after a spot is found.
  item.Get<Bonus>()->playAudioOnLaunch = false;
  return item;
}

void GameLogic::GetApprovedBonusList() {
  // Without a current level the list stays as it was.
  if (const Level* level = DontDestroy::Instance->CurrentLevel()) {
    bonuses.tobList = level->ApprovedBonusList;
  }
}

bool GameLogic::BonusAvailable(Kind bonusToCheck) const {
  return std::ranges::count(bonuses.tobList, bonusToCheck) > 0;
}

void GameLogic::RemoveBonusType(Kind bonusTypeToRemove) {
  const auto first = std::ranges::find(bonuses.tobList, bonusTypeToRemove);
  // Takes out the first match, so a kind listed twice can still be drawn.
  if (first != bonuses.tobList.end()) bonuses.tobList.erase(first);
}

bool GameLogic::IsTherePropertyForTheEagleToLandOn() const {
  return std::ranges::any_of(platform::FindAllWithTag("Property"), [](Ref<SceneObject> object) {
    // The name is lowered first, so "Well" and "WELL" are both ruled out, as is a longer name with
    // those letters in it.
    const auto building = object->Get<Property>();
    return building && !platform::Contains(platform::ToLower(object->Name()), "well") &&
           building->PropertyStage() != Property::PROPERTY_STAGE::DAMAGE_LEVEL_FINAL;
  });
}

}  // namespace wex
