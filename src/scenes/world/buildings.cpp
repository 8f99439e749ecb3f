/*
 * Supplies the templates for the village's buildings and its wall. A building's measures and
 * health come from a constant record, and one shared recipe turns any such record into an object
 * with a collider, a see-through cover, a throb under attack, four stages of pictures and a dust
 * for its damage. The wall has a recipe of its own.
 */
#include "platform/animation/animator.h"
#include "platform/animation/controller.h"
#include "platform/audio/audio.h"
#include "platform/physics/physics.h"
#include "playfield/property.h"
#include "scenes/world/effects.h"
#include "scenes/world/particles.h"
#include "scenes/world/see_through.h"
#include "scenes/world/village.h"

namespace wex {
namespace {

using platform::Clip;
using platform::ParticleSystem;

// The rectangles give left, bottom, width and height, relative to the building's origin.
struct Building {
  const char* name;
  /// What its pictures' names begin with.
  const char* picture;
  /// Covers most of the picture, since a repair is aimed at it, but ends above the doorstep: a
  /// figure's own collider rises from its feet.
  Rect collider;
  /// What rises above the collider, and so can hide a figure.
  Rect cover;
  // Becomes both the starting health and the maximum.
  int health;
};

constexpr Building kHouse{"home", "House", {-2.1f, -1.3f, 4.2f, 2.7f}, {-1.9f, 0, 3.8f, 2.2f}, 300};
// The collider is 9.3 wide, but only the leftmost 2.6 rises high enough to need a cover, up to y
// 3.9.
constexpr Building kChurch{
    "church 2", "Church", {-4.9f, -2.2f, 9.3f, 3.9f}, {-5, 0, 2.6f, 3.9f}, 600};
constexpr Building kWell{"well", "Well", {-1.1f, -0.8f, 2.2f, 1.6f}, {-1.1f, 0, 2.2f, 2}, 250};

/// It throbs red under attack. Shaking it would move its collider, and each new touch is a blow.
platform::ControllerPtr BuildingController() {
  const Color struck = Color::Hex(0xffb8a8);
  platform::AnimationController controller;
  // The standing state sets the plain colour itself, so an attack that ends in mid-throb leaves no
  // red behind. A throb fades within 0.4 s and rests until 0.625 s, which makes two for each 1.25
  // s between a zombie's blows.
  controller.AddState(Clip("Standing", 1).Tint("", {{0, Color{}}}))
      .AddState(Clip("Attacked", 0.625f).Looping().Tint("", {{0, struck}, {0.4f, Color{}}}))
      .AddTransition("Standing", "Attacked", {platform::IsTrue("Attacking")})
      .AddTransition("Attacked", "Standing", {platform::IsFalse("Attacking")});
  return platform::Share(std::move(controller));
}

// Adds two bursts over the given area, clouds that drift upwards and chips that are thrown up and
// fall back, and returns their common parent for the Property to hold.
SceneObject& AddDamageDust(SceneObject& building, const Rect& area) {
  SceneObject& dust = building.AddChild("DamageDust", area.Centre());
  // The amount grows with the width and is cut to a whole number: the house gets 12 chips and 16
  // clouds, the well 6 and 10, the church 27 and 31.
  const int amount = static_cast<int>(area.width * 3);

  ParticleSystem& clouds = AddVillageParticles(dust.AddChild("Clouds"), "Puff",
                                               {Color::Hex(0xf0e0c0), Color::Hex(0xd8ccc0)});
  MakeOneBurst(clouds, amount + 4);
  clouds.area = area.Size();
  clouds.lifetime = {0.8f, 1.6f};
  clouds.gravity = {0, 0.6f};
  clouds.scale = {0.6f, 1.1f};
  clouds.endScale = 1.7f;
  clouds.spin = {-50, 50};
  clouds.fadeOut = 0.6f;

  ParticleSystem& debris =
      AddVillageParticles(dust.AddChild("Debris"), "Chip",
                          {Color::Hex(0xcf5a43), Color::Hex(0xd5cdc0), Color::Hex(0xa8703f)});
  MakeOneBurst(debris, amount);
  debris.area = area.Size();
  debris.lifetime = {0.7f, 1};
  debris.startSpeed = 8;
  debris.speedFactor = {0.5f, 1};
  // The angles lie 40 degrees to either side of straight up.
  debris.direction = {50, 130};
  debris.gravity = {0, -18};
  debris.scale = {0.8f, 1.5f};
  debris.spin = {-400, 400};
  return dust;
}

Template TemplateOf(const Building& building) {
  // The record is captured by copy, so the template does not depend on the reference passed in.
  // The recipe runs anew for each object made from it.
  return {building.name, [building](SceneObject& object) {
            const std::string pictures = std::string("Sprites/Buildings/") + building.picture;
            object.SetTag("Property").SetLayer("Buildings");
            object.Add<platform::SortingGroup>().SetSorting("Default", kStandingOrder);
            object.Add<platform::SpriteRenderer>(platform::LoadSprite(pictures));
            // The box takes its size first and then its centre, which for the church is (-0.25,
            // -0.25) and not the origin.
            object.Add<platform::BoxCollider>(building.collider.Size(), building.collider.Centre());
            object.Add<platform::Animator>(BuildingController());

            object.Add<SeeThrough>(building.cover);

            auto& property = object.Add<Property>();
            property.health = property.maxHealth = building.health;
            // The same picture that the renderer starts with, so an undamaged building looks alike
            // before and after its first update. The later stages are found by suffix, and a new
            // building needs all of these files.
            property.firstStateImage = platform::LoadSprite(pictures);
            property.secondStateImage = platform::LoadSprite(pictures + "Damaged1");
            property.thirdStateImage = platform::LoadSprite(pictures + "Damaged2");
            property.finalStateImage = platform::LoadSprite(pictures + "Rubble");
            // The dust spreads over the collider's area, not over the taller cover.
            property.buildingDamageDust = AddDamageDust(object, building.collider);
            property.destroyedAudioClip = platform::LoadAudioClip("Sounds/FX/building_collapse");
            // Its fall earns nothing, and costs nothing: the score must not drop below zero.
            property.rst = BrokenHeartTemplate();
          }};
}

}  // namespace

Template HouseTemplate() { return TemplateOf(kHouse); }

Template ChurchTemplate() { return TemplateOf(kChurch); }

Template WellTemplate() { return TemplateOf(kWell); }

// A wall has no Property, and so no health, no stages and no damage dust.
Template WallTemplate() {
  return {"Wall", [](SceneObject& object) {
            object.Add<platform::SpriteRenderer>(platform::LoadSprite("Sprites/Buildings/Wall"))
                .SetSorting("Default", kStandingOrder);
            object.Add<platform::BoxCollider>();
          }};
}

}  // namespace wex
