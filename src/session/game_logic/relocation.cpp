/*
 * Moves the player to a random place between two puffs of smoke. CreateOrangeSmoke starts the
 * first puff and sets movingPlayer. When AdvanceRelocation finds that puff burnt out, it places
 * the player and calls CreateOrangeSmoke again, which clears the flag; the end of the second puff
 * ends the positioning.
 */
#include "platform/graphics/particles.h"
#include "platform/scene/scene.h"
#include "playfield/player.h"
#include "services/dont_destroy.h"
#include "services/sound_manager.h"
#include "session/game_logic.h"

namespace wex {

void GameLogic::CreateOrangeSmoke() {
  if (!relocation.orangeSmokeSceneObject) {
    relocation.orangeSmokeSceneObject =
        platform::Instantiate(templates.orangeSmoke, player->Object().Position()).SetActive(true);
    SoundManager::Instance->PlaySingleInPool(smokePoof, false);
    player->SetFlashing(Player::FLASHING::YES);
  }
  if (!relocation.movingPlayer) player->SetPlayerPositioning(true);
  relocation.movingPlayer = !relocation.movingPlayer;
}

void GameLogic::AdvanceRelocation() {
  Ref<SceneObject>& smoke = relocation.orangeSmokeSceneObject;
  if (!smoke || smoke->Get<platform::ParticleSystem>()->IsAlive()) return;
  // Emptied before CreateOrangeSmoke runs below, which makes a new puff only when none is held.
  platform::Destroy(std::exchange(smoke, nullptr));
  if (IsOver(currentGameState)) return;
  if (relocation.movingPlayer) {
    SetNewPositionForPlayer();
    CreateOrangeSmoke();
  } else {
    player->SetPlayerPositioning(false);
  }
}

void GameLogic::SetNewPositionForPlayer() {
  constexpr int kFirstColumnUnderHud = 40;
  constexpr int kMostDraws = 1000;
  DontDestroy& store = *DontDestroy::Instance;
  for (int draw = 0; draw < kMostDraws; ++draw) {
    const auto cell = store.GetRandomValidMapLocation(false);
    if (!cell) return;
    // Columns from 40 up are drawn again; after 1000 such draws the player stays put.
    if (cell->x >= kFirstColumnUnderHud) continue;
    player->Object().SetPosition(store.GetLocationPoint(cell->x, cell->y)).SetZ(0);
    return;
  }
}

}  // namespace wex
