/*
 * Makes the ghost: a computed floating movement, a clip of it for each direction, and the template
 * of the enemy that uses them. The template carries one child figure per direction, all inactive,
 * and lists them in ZombieGhost by the direction's number. The clips are made once and shared by
 * the ghosts built from the template.
 */
#include "platform/animation/animator.h"
#include "platform/animation/controller.h"
#include "platform/audio/audio.h"
#include "platform/graphics/renderer.h"
#include "platform/graphics/sprite.h"
#include "platform/physics/physics.h"
#include "playfield/zombie_ghost.h"
#include "scenes/figures/movements.h"
#include "scenes/world/effects.h"

namespace wex::figures {

using namespace platform;

namespace {

constexpr int kGhostScore = 150;
/// Of its middle above its shadow, in the world.
constexpr float kHoverHeight = 1.6f;

Stance Floating(View view, float t) {
  const bool turned = view != View::Front && view != View::Back;
  // Flapping and squashing trail the rise and fall, which follows Swing(t), by a fifth and about a
  // seventh of a turn. All of them complete whole turns from 0 to 1, so the clip loops without a
  // jump.
  const float flap = 16 * Swing(t - 0.2f);
  const float squash = 0.035f * Swing(t - 0.15f);
  const Vec2 middle{0, kHoverHeight * Cutouts().unit};
  // The shadow runs against the height: 0.87 of its size at the top of the rise and 1.03 at the
  // bottom.
  Stance s{.body = {InView("Body", view), middle, 0, {1 - squash, 1 + squash}},
           .shadow = Vec2{1, 1} * (0.95f - 0.08f * Swing(t))};
  s.armLeft = {"Arm", middle + Vec2{25, 2}, 112 + flap};
  if (view == View::Side || view == View::FrontSide) {
    s.armRight = {"Arm", middle + Vec2{-14, -2}, 30 - flap};
  } else {
    // It has no legs, and the other arm too belongs behind the sheet.
    s.legRight = {"Arm", middle + Vec2{-24, 2}, -112 + flap, kFlipped};
    // As `legRight`, this arm is sorted behind the body. Lift moves it with the rest, but Lean
    // does not reach it.
    if (turned) s.legRight.at.x += 4;
  }
  // A ghost seen from the side tips forward, between 4 and 10 degrees clockwise. Record turns that
  // round for the left.
  return s.Lean((turned ? -7 : 0) + 3 * Swing(t + 0.2f)).Lift(4 * Swing(t));
}

SceneObject& AddDeathPuff(SceneObject& ghost) {
  SceneObject& puff = ghost.AddChild("DeathPuff", {0, kHoverHeight}).SetActive(false);
  puff.Add<SpriteRenderer>(LoadSprite("Sprites/Figures/Effects/Puff")).SetSortingLayer("Air");
  puff.Add<Animator>(Share(Clip("Puff", 0.5f)
                               .Scale("", {{0, {0.7f, 0.7f}}, {0.5f, {2, 2}, Ease::Out}})
                               .Rotation("", {{0, 0}, {0.5f, -35, Ease::Out}})
                               .Alpha("", {{0.2f, 1}, {0.5f, 0}})));
  return puff;
}

}  // namespace

Clip GhostFlight(Size size, Direction direction) {
  return Record("Idle", direction == Direction::UNKNOWN ? 2.2f : 0.9f, 24,
                {FolderOf(size, "Ghost")}, LooksLeft(direction),
                [&](float t) { return Floating(ViewOf(direction), t); })
      .Looping();
}

Template GhostTemplate() {
  // Made here, so that the pictures are ready with the scene that holds the template.
  std::vector<ControllerPtr> flights;
  // The index is the direction's number, here and again when the figures are added, so both loops
  // must keep the same order.
  for (std::size_t way = 0; way < Player::FigureSet().size(); ++way) {
    flights.push_back(Share(GhostFlight(Size::Small, static_cast<Direction>(way))));
  }
  // The pointers are captured by value, because the builder runs after the local vector is gone.
  return {"ZombieGhost", [flights](SceneObject& object) {
            object.SetTag("Enemy").SetLayer("Enemies");
            object.Add<Body>();
            // With its radius equal to the height of its centre, the circle reaches from the
            // ground up to 3.2.
            object.Add<CircleCollider>(kHoverHeight, Vec2{0, kHoverHeight}).SetTrigger(true);
            auto& ghost = object.Add<ZombieGhost>();
            ghost.score = kGhostScore;
            ghost.rst = RisingTextTemplate();
            ghost.ghostSplatAudioClips = {LoadAudioClip("Sounds/FX/ghost_pop")};
            ghost.zombieGhostMovementAudioClip = LoadAudioClip("Sounds/FX/ghost_wail");
            ghost.zombieGhostMovementAudioSource = object.Add<AudioSource>();
            ghost.deathPuff = AddDeathPuff(object);
            for (std::size_t way = 0; way < flights.size(); ++way) {
              const std::string name(NameOf(static_cast<Direction>(way)));
              SceneObject& art = object.AddChild("Ghost " + name).SetActive(false);
              Assemble(art);
              Animate(art, flights[way]);
              ghost.figures[way] = art;
            }
          }};
}

}  // namespace wex::figures
