#pragma once

#include <string>
#include <vector>

#include "services/vocabulary.h"

namespace wex {

class Level;
struct WeXSceneObject;

/// Turns the chosen level into the game scene, and then switches the game engine on. It sits on the
/// main camera's object.
class InitialiseGame : public platform::Component {
 public:
  /// What `AddProperty` places.
  enum PropertyType { kHouse, kChurch, kWell, kWall };
  /// What `AddVeg` places.
  enum VegType { kGreenTree, kOrangeTree };

  bool singlePlayerGame = true;
  /// Carries `GameLogic`, and is switched off in the scene.
  Ref<SceneObject> gameEngine;
  Template house;
  Template church;
  Template well;
  Template greenTree;
  Template orangeTree;
  Template wall;
  Template treeHalloween;
  Ref<SceneObject> tobin;
  Ref<SceneObject> tobinHalloween;
  Ref<SceneObject> levelLeaves;
  Ref<SceneObject> levelLeavesRed;
  Ref<SceneObject> treeAudio;
  /// One for each level, and a last one that is never chosen.
  std::vector<SpritePtr> backgroundSprites;
  SpritePtr whiteJoystickBase;

  void OnCreated() override;
  void OnShown() override;
  void OnSceneLoaded(const std::string& scene);

  /// Builds a level in place of the present one; an index that names none picks one at random.
  /// Always true.
  bool LoadBackground(int level);
  void AddProperty(int type, const WeXSceneObject& where);
  void AddVeg(int type, const WeXSceneObject& where);
  Ref<SceneObject> AddPathPoint(const WeXSceneObject* where);

  void ActivateGameEngine(bool activate);
  Ref<SceneObject> GameEngine() const { return gameEngine; }

 private:
  void RecordLevelAsPlayed();
  void KeepPlayersHudSign();
  void FitJoystick();
  void ClearVillage();
  void AddVillage(const Level& level);
  void AddPaths(const Level& level);
  void AddWall(const WeXSceneObject& where);

  std::vector<Ref<SceneObject>> walls;
  bool leavingForMenu = false;
};

}  // namespace wex
