/*
 * Settles the eagle on a building and keeps it there until it is touched or the building is
 * destroyed. OnStarted picks the site, places and draws the eagle, and starts its sound; from then
 * on WaitForTouch runs each frame while the state is NEST. Both ways out pass through LeaveNest,
 * which switches the collider off until the eagle turns back to attack. The chosen building holds
 * a reference to the eagle in EagleScript.
 */
#include "bonuses/bonus.h"
#include "bonuses/eagle_action.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/renderer.h"
#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/physics/physics.h"
#include "platform/random.h"
#include "platform/scene/scene.h"
#include "platform/strings.h"
#include "playfield/global_flock.h"
#include "playfield/player.h"
#include "playfield/property.h"
#include "services/sound_manager.h"
#include "services/user_settings.h"
#include "session/game_logic.h"

namespace wex {
namespace {

using enum EagleAction::EAGLE_STATE;

// From the building's position.
constexpr Vec2 kRidge{0, 2};
constexpr Vec2 kTower{-3.74f, 3.9f};
constexpr Vec2 kHalloweenTower{-3.74f, 3};

/// Another eagle's item may be waiting on the map, and has to stay in sight.
void HidePlacedItem() {
  const auto item = platform::Find("Eagle(Clone)");
  const auto bonus = item ? item->Get<Bonus>() : nullptr;
  if (bonus && bonus->GetPlaced()) item->Get<platform::SpriteRenderer>()->SetEnabled(false);
}

}  // namespace

void EagleAction::OnStarted() {
  gameLogic = GameLogic::InScene();
  // The order matters: the position depends on the site, and SetAnimationController needs both the
  // state NEST and the kind of site to choose picture and size.
  currentEagleState = NEST;
  GetNestSite();
  SetEagleOnNestSite();
  SetAnimationController();
  playingClip = SoundManager::Instance->PlaySingleInPool(eaglesNestAudioClip, true);
  SoundManager::Instance->soundFXLevel.Subscribe(this, [this](float level) {
    // StopSounds clears playingClip, after which a change of level has nothing to act on.
    if (playingClip) playingClip->volume = level;
  });
  boxCollider2D = Object().Get<platform::BoxCollider>();
  HidePlacedItem();
  IgnoreCollision(*boxCollider2D, *gameLogic->GetPlayer()->Object().Get<platform::BoxCollider>());
  if (GlobalFlock::Instance) GlobalFlock::Instance->AvoidCollisionsWithFlock(boxCollider2D, true);
}

bool EagleAction::IsPropertyInFinalStage(Ref<SceneObject> building) {
  // A missing building counts as destroyed, which sends GetNestSite on to the houses when there is
  // no church. A building without a Property does not count as destroyed.
  if (!building) return true;
  const auto property = building->Get<Property>();
  return property && property->PropertyStage() == Property::PROPERTY_STAGE::DAMAGE_LEVEL_FINAL;
}

void EagleAction::GetNestSite() {
  nestSite = platform::Find("church 2(Clone)");
  currentNestSite = NEST_SITE::CHURCH;
  if (IsPropertyInFinalStage(nestSite)) {
    auto houses = platform::FindAllWithTag("Property");
    // Leaves the houses whose name contains "home" in any case and which are not in their final
    // stage. If none is left, the site is null and its kind UNKNOWN.
    std::erase_if(houses, [](Ref<SceneObject> each) {
      return !platform::Contains(platform::ToLower(each->Name()), "home") ||
             IsPropertyInFinalStage(each);
    });
    const int count = static_cast<int>(houses.size());
    nestSite = count > 0 ? houses[platform::RandomInt(0, count)] : nullptr;
    currentNestSite = count > 0 ? NEST_SITE::HOUSE : NEST_SITE::UNKNOWN;
  }
  if (const auto building = nestSite ? nestSite->Get<Property>() : nullptr) {
    building->EagleScript = this;
  }
}

void EagleAction::SetEagleOnNestSite() {
  if (!nestSite) return platform::Log("EagleAction::SetEagleOnNestSite, nestSite is null!");
  const Vec2 tower = UserSettings::UsesHalloweenMaps() ? kHalloweenTower : kTower;
  // For a site at (10, 5) the eagle sits at (6.26, 8.9) on the church, at (6.26, 8) on the
  // Halloween maps, and at (10, 7) on a house.
  Object().SetPosition(nestSite->Position().Xy() +
                       (currentNestSite == NEST_SITE::CHURCH ? tower : kRidge));
}

void EagleAction::WaitForTouch() {
  using enum GameLogic::GameState;
  // Nor through the pause dialog, behind which it is hidden.
  const auto state = gameLogic->GetGameState();
  if (state == COUNTING || state == LEVEL_ENDED || state == PAUSED || state == MENU) return;
  const auto camera = platform::Camera::Main();
  // A held pointer counts in every frame, so sliding onto the eagle works too; a touch counts just
  // in the frame in which it begins.
  bool touched = platform::PointerHeld() && EagleTouched(platform::PointerPosition(), camera);
  // Also while the pointer is held, since that is usually the thumb on the stick.
  for (const platform::Touch& touch : platform::Touches()) {
    touched |= touch.phase == platform::TouchPhase::Began && EagleTouched(touch.position, camera);
  }
  if (touched) LeaveNest(PREPARE_TO_ATTACK);
}

bool EagleAction::EagleTouched(Vec2 hitPosition, Ref<platform::Camera> camera) const {
  return camera && boxCollider2D &&
         boxCollider2D->Bounds().Contains(camera->ScreenToWorld(hitPosition));
}

void EagleAction::NestSiteDestroyed() {
  // Forgetting the site keeps OffScreenDelay from reaching for the building later. An eagle
  // already in the air carries on with its flight.
  nestSite = nullptr;
  if (currentEagleState == NEST) LeaveNest(FLY_AWAY);
}

void EagleAction::LeaveNest(EAGLE_STATE state) {
  // The state comes first, since SetAnimationController chooses the flying picture by it.
  currentEagleState = state;
  SetAnimationController();
  TurnBoxCollier2DOn(false);
  if (GlobalFlock::Instance) GlobalFlock::Instance->AvoidCollisionsWithFlock(boxCollider2D, false);
}

void EagleAction::TurnBoxCollier2DOn(bool on) {
  if (boxCollider2D) boxCollider2D->SetEnabled(on);
}

void EagleAction::StopSounds() {
  // Both OffScreenDelay and OnRemoved come here. The exchange leaves null behind, so the second
  // call finds nothing to stop.
  const auto source = std::exchange(playingClip, nullptr);
  // Once all sounds have been stopped, the pool may have lent the source to another.
  if (source && source->clip == eaglesNestAudioClip) source->Stop();
}

}  // namespace wex
