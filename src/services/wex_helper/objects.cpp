/*
 * Finds scene objects by tag, name or place in the tree, and colours them or keeps them across
 * scenes. GetPlayer stores what it finds in the CurrentPlayer of DontDestroy, so later calls need
 * no search while that reference holds.
 */
#include "platform/graphics/renderer.h"
#include "platform/scene/scene.h"
#include "platform/strings.h"
#include "playfield/player.h"
#include "services/dont_destroy.h"
#include "services/wex_helper.h"

namespace wex {

Ref<SceneObject> WexHelper::GetPlayer() {
  // A reference to the stored field, so the assignment below fills the store itself.
  Ref<Player>& player = DontDestroy::Instance->CurrentPlayer;
  if (!player) {
    if (const auto tagged = platform::FindWithTag("Player")) player = tagged->Get<Player>();
  }
  return player ? &player->Object() : nullptr;
}

Ref<SceneObject> WexHelper::GetSceneObject(std::string_view text) {
  if (platform::IsBlank(text)) return nullptr;
  for (const auto& object : platform::AllObjectsOnOrOff()) {
    // A part of the name is enough: "Eagle" also finds "EagleAction(Clone)".
    if (platform::Contains(object->Name(), text)) return object;
  }
  return nullptr;
}

Ref<SceneObject> WexHelper::FindObject(Ref<SceneObject> parent, std::string_view name) {
  // A null parent is returned as it is, which gives the caller null.
  return !parent || parent->Name() == name ? parent : parent->FindDescendant(name);
}

std::vector<Ref<SceneObject>> WexHelper::GetRootObjects() {
  auto objects = platform::AllObjectsOnOrOff();
  std::erase_if(objects,
                [](const auto& each) { return each->Parent() || each->KeptAcrossScenes(); });
  return objects;
}

void WexHelper::SetNotToBeDestroyed(const std::vector<Ref<SceneObject>>& objects) {
  for (const auto& object : objects) {
    if (object) platform::KeepAcrossScenes(*object);
  }
}

void WexHelper::ChangeSpriteRendererColour(Ref<SceneObject> object, Color colour) {
  if (!object) return;
  for (const SceneObject* child : object->Children()) {
    if (const auto renderer = child->Get<platform::SpriteRenderer>()) renderer->color = colour;
  }
}

}  // namespace wex
