/*
 * Empties a running level down to the player and open ground, and gives tests zombies and houses
 * with fixed, round figures to place on it.
 */
#include "playfield/arena.h"

#include "platform/physics/physics.h"
#include "scenes/world/village.h"

namespace wex::testing {

Arena::Arena() {
  StartEmptyLevel(0);
  // The colliders are switched off along with their objects, and the grid is then opened too, so
  // that neither physics nor route finding meets the old village.
  for (const auto& collider : platform::FindAllOfType<platform::Collider>()) {
    if (collider->Object().Tag() != "Player") collider->Object().SetActive(false);
  }
  Store().SetGridMap(OpenGround());
  Hero().Object().SetPosition({18, -11});
}

Zombie& Arena::Put(Vec2 at, bool super) {
  Zombie& zombie = *PutZombie(at, super)->Get<Zombie>();
  zombie.speed = zombie.normalSpeed;
  zombie.strength.attackStrength = zombie.strength.propertyAttackStrength = 10;
  return zombie;
}

Zombie& Arena::PutBystander(Vec2 at) {
  Zombie& zombie = Put(at);
  zombie.SetEnabled(false);
  return zombie;
}

Property& Arena::PutHouse(Vec2 at) {
  Property& house = *platform::Instantiate(HouseTemplate(), at).Get<Property>();
  house.health = house.maxHealth = house.startHealth = 100;
  return house;
}

void Arena::Send(Zombie& zombie, Vec2 to) {
  RunFrames(3);
  // The point has to lie on the map, as the result is dereferenced unchecked.
  const IntPoint cell = *Store().GetMapXAndY(to.x, to.y);
  zombie.SetZombieRoute({{.X = cell.x, .Y = cell.y}});
}

void Arena::Inject(Zombie& zombie) {
  zombie.health += 1000;
  ASSERT_TRUE(zombie.CheckBonusEffectOnZombie());
}

}  // namespace wex::testing
