/*
 * Answers where things stand in the playfield: whether an object overlaps a building or a plant,
 * whether a point lies in one of the level's zones, and whether an entity is inside smoke.
 * Overlaps are tested with boxes made from the sprites' bounds, and zones with single points in
 * world coordinates. IsPlayerInNoGoZone combines these tests for the player's figure and adds the
 * HUD.
 */
#include <algorithm>

#include "bonuses/smoke_screen_action.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/renderer.h"
#include "playfield/player.h"
#include "playfield/property.h"
#include "playfield/veg.h"
#include "services/dont_destroy.h"
#include "services/wex_helper.h"
#include "session/game_logic.h"
#include "session/level.h"

namespace wex {
namespace {

Vec2 SizeOfPicture(const SceneObject& object) {
  const auto picture = object.Get<platform::SpriteRenderer>();
  return picture ? picture->Bounds().Size() : Vec2{};
}

/// The object's box hangs below its position, and those of the others are centred on theirs.
template <class Standing>
bool OverlapsAny(Ref<SceneObject> object, const std::vector<Ref<Standing>>& others) {
  if (!object) return false;
  const Vec2 size = SizeOfPicture(*object);
  // An object of size 2 by 4 at (10, 10) gets a box centred on (10, 8), which reaches from y 6 to
  // y 10.
  const Rect box = Rect::Around(object->Position().Xy() - Vec2{0, size.y / 2}, size);
  return std::ranges::any_of(others, [&](const Ref<Standing>& each) {
    // Empty entries and inactive objects do not block a place.
    if (!each || !each->Object().Active()) return false;
    const SceneObject& other = each->Object();
    return box.Overlaps(Rect::Around(other.Position().Xy(), SizeOfPicture(other)));
  });
}

Ref<SmokeScreenAction> SmokeOf(Ref<SceneObject> object) {
  return object ? object->Get<SmokeScreenAction>() : nullptr;
}

}  // namespace

bool GameLogic::IsLocationNearProperty(Ref<SceneObject> go) const {
  return OverlapsAny(go, propertiesList);
}

bool GameLogic::IsLocationNearVeg(Ref<SceneObject> go) const {
  return OverlapsAny(go, veggiesList);
}

bool GameLogic::IsLocationNearWater(float x, float y) const {
  // Without a current level there are no zones, and the answer is false.
  const Level* level = DontDestroy::Instance->CurrentLevel();
  return level && std::ranges::any_of(level->NoBonusZones, [&](const NoBonusZone& zone) {
           return zone.IsPositionInside({x, y});
         });
}

bool GameLogic::IsLocationInNoGoZone(float x, float y) const {
  const Level* level = DontDestroy::Instance->CurrentLevel();
  return level && std::ranges::any_of(level->NoGoZones, [&](const Polygon& zone) {
           return WexHelper::IsPointInPolygon4(zone, {x, y});
         });
}

bool GameLogic::IsPlayerInNoGoZone() const {
  SceneObject& figure = player->Object();
  const Vec2 at = figure.Position().Xy();
  // UnderGUI works in screen pixels, so the position is converted for it, while the zone tests
  // take world coordinates.
  return IsLocationNearProperty(figure) || IsLocationNearVeg(figure) ||
         UnderGUI(platform::Camera::Main()->WorldToScreen(at), true) ||
         IsLocationNearWater(at.x, at.y) || IsLocationInNoGoZone(at.x, at.y);
}

void GameLogic::SetSmokeScreenArea(Ref<SceneObject> go, bool add) {
  auto& areas = bonuses.smokeScreenAreaList;
  if (!add) {
    // Removal compares the objects themselves, whereas adding compares their smoke actions, so the
    // same smoke is listed only once.
    std::erase(areas, go);
  } else if (std::ranges::find(areas, SmokeOf(go), SmokeOf) == areas.end()) {
    areas.push_back(go);
  }
}

// More than a question: the entity is also registered with the smoke that covers it. The first
// overlapping area in the list takes it, and later ones are not told.
bool GameLogic::InSmokeScreen(Ref<Entity> entity) {
  if (!entity) return false;
  for (const auto& area : bonuses.smokeScreenAreaList) {
    const auto smoke = SmokeOf(area);
    if (!smoke || !smoke->GetSmokeScreenRect().Overlaps(entity->GetWorldRect())) continue;
    smoke->AddObjectInRange(entity);
    return true;
  }
  return false;
}

}  // namespace wex
