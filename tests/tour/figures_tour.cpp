/*
 * Builds bare scenes of a camera and a green lawn, sets figures out on them in rows, and captures
 * each sheet after a few frames. Tests on the fixture hand LineUp a function that fills the lawn,
 * and do their own arithmetic for places, hues and poses. The small zombies are driven through
 * their animators, while the pose sheets go through the figure helpers. The last test leaves the
 * lawn and plays a real round to catch a scene that needs the game's own rules.
 */
#include "platform/animation/animator.h"
#include "platform/animation/controller.h"
#include "platform/graphics/camera.h"
#include "playfield/global_flock.h"
#include "playfield/player.h"
#include "playfield/zombie_ghost.h"
#include "scenes/figures/figures.h"
#include "scenes/game.h"
#include "support/play.h"

namespace wex::testing {
namespace {

using namespace platform;
using namespace figures;

// The pose sheet indexes this by row, so the order here is the order of its rows from top to
// bottom.
constexpr std::array kVillagers{Villager::Tobin, Villager::Tilda, Villager::Milo};
constexpr std::array kDresses{Dress::Plain, Dress::Halloween};

/// Lines the figures up on a lawn, as a model sheet does.
class FiguresTour : public EngineTest {
 protected:
  // The scene function captures by copy, so it holds its own fill and does not depend on the
  // caller's argument still being alive when the scene is built.
  void LineUp(float orthographicSize, const std::function<void(SceneObject&)>& fill) {
    RegisterGame();
    BuildScene([=] {
      CreateObject("Camera", {0, 0, -10}).Add<Camera>(orthographicSize).background =
          Color::Hex(0x7dae58);
      fill(CreateObject("Lawn"));
    });
  }

  // Builds a zombie whose hue picks the controller, the number appearing twice in the path: hue 2
  // loads Hue2/ZombieBlendtreeHue2. The heading goes in as the X and Y parameters. The animator is
  // returned so that the caller can set flags and choose the state and its starting point.
  static Animator& AddSmallZombie(SceneObject& lawn, int hue, Vec2 feet, Vec2 heading) {
    SceneObject& zombie = lawn.AddChild("Zombie", feet).SetLocalScale(1.2f);
    AddZombieRig(zombie);
    const std::string number = std::to_string(hue);
    Animator& animator = *zombie.Get<Animator>();
    animator.SetController(
        LoadController("Animations/Zombie/Zombie/Hue" + number + "/ZombieBlendtreeHue" + number));
    animator.SetFloat("X", heading.x);
    animator.SetFloat("Y", heading.y);
    // At speed zero the animation stays at the point the caller passes to Play, which keeps the
    // picture the same however many frames run.
    animator.speed = 0;
    return animator;
  }
};

TEST_F(FiguresTour, Zombies) {
  LineUp(11, [](SceneObject& lawn) {
    for (int hue = 0; hue < kZombieHues; ++hue) {
      // Sixteen steps of 45 degrees go round twice: the first eight show walking in each
      // direction, and i = 8, at 360 degrees, starts the same directions again for the attack.
      // Each hue starts 0.2 further into its animation, so the rows show different moments.
      for (int i = 0; i < 16; ++i) {
        Animator& zombie = AddSmallZombie(lawn, hue, {-18 + 2.4f * i, 7.5f - 3.5f * hue},
                                          Vec2{1, 0}.Rotated(45.0f * i));
        zombie.SetBool("IsKilling", i >= 8);
        zombie.Play(i < 8 ? "Walk" : "Attack", 0.2f * hue);
      }
    }
    for (int i = 0; i < 13; ++i) {
      Animator& zombie = AddSmallZombie(lawn, 1, {-18 + 3.0f * i, -10.3f}, {1, 0});
      zombie.SetBool("IsDead", true);
      // Samples the start of the fall finely and the rest coarsely: i = 0 to 7 gives 0 to 0.245,
      // then i = 8 jumps to 0.41 and i = 12 ends at 0.89.
      zombie.Play("Dead", i < 8 ? 0.035f * i : 0.12f * i - 0.55f);
    }
  });
  RunFrames(2);
  Capture("figures_zombies");
}

TEST_F(FiguresTour, VillagersAndGhost) {
  LineUp(12, [](SceneObject& lawn) {
    // Moves the figures out from under their inactive owner and activates each one, so a whole set
    // stands side by side, pitch apart.
    const auto row = [&](const Player::FigureSet& set, Vec2 first, float pitch) {
      for (std::size_t i = 0; i < set.size(); ++i) {
        set[i]->SetParent(lawn).SetPosition(first + Vec2{pitch * i, 0}).SetActive(true);
      }
    };
    for (int column = 0; column < 2; ++column) {
      // The player stays inactive, since it is needed just as the source of the three figure sets.
      // The columns start at x = -19.5 and x = 1.5.
      const Player& player = *CreatePlayer(kDresses[column]).SetActive(false).Get<Player>();
      row(player.tobin.figures, {-19.5f + 21 * column, 7}, 2.3f);
      row(player.tilda.figures, {-19.5f + 21 * column, 2}, 2.3f);
      row(player.milo.figures, {-19.5f + 21 * column, -3}, 2.3f);
    }
    row(lawn.AddChild(GhostTemplate()).SetActive(false).Get<ZombieGhost>()->figures, {-16, -9}, 4);
  });
  RunFrames(5);
  Capture("figures_villagers");
}

TEST_F(FiguresTour, Poses) {
  using enum Pose;
  LineUp(5.4f, [](SceneObject& lawn) {
    for (int row = 0; row < 3; ++row) {
      // x runs on through both dresses, so a row holds twelve figures from -8.8 to 8.8, the six
      // plain ones first; it starts afresh for each villager.
      float x = -8.8f;
      for (Dress dress : kDresses) {
        for (Pose pose : {Idle, Wave, Walk, Cheer, Defeat, Scared}) {
          AddVillager(lawn, kVillagers[row], dress, pose,
                      {.feet = {x, 2.2f - 3.5f * row}, .height = 220});
          x += 1.6f;
        }
      }
    }
  });
  RunFrames(10);
  Capture("figures_poses");
}

TEST_F(FiguresTour, Large) {
  using enum Pose;
  LineUp(5.4f, [](SceneObject& lawn) {
    const auto at = [](float x, float y) { return Placing{.feet = {x, y}, .height = 490}; };
    AddVillager(lawn, Villager::Tobin, Dress::Plain, Wave, at(-7.4f, 0.1f));
    AddVillager(lawn, Villager::Tilda, Dress::Plain, Idle, at(-3.8f, 0.1f));
    AddVillager(lawn, Villager::Milo, Dress::Plain, Scared, at(0.4f, 0.1f));
    AddVillager(lawn, Villager::Tilda, Dress::Halloween, Walk, at(4, 0.1f));
    AddVillager(lawn, Villager::Tobin, Dress::Halloween, Defeat, at(8, 0.1f));
    AddZombie(lawn, 0, Walk, at(-8, -5.1f));
    AddZombie(lawn, 1, Attack, at(-4.4f, -5.1f));
    AddZombie(lawn, 2, Idle, at(-0.6f, -5.1f));
    AddGhost(lawn, at(3.4f, -5.1f));
    AddVillager(lawn, Villager::Milo, Dress::Halloween, Idle, at(7.4f, -5.1f));
  });
  RunFrames(10);
  Capture("figures_large");
}

// Uses the Play fixture, because being caught comes out of a running round and cannot be posed on
// the lawn.
TEST_F(Play, TourOfAKidnapping) {
  StartRound(0, 8, Character::TILDA);
  Hero().health = Hero().maxHealth = 1000;  // she has to last until the ghost comes
  RunFor(7s);
  GlobalFlock::Instance->CreateZombieGhost();
  RunUntil([] { return Hero().PlayerStatus() == Player::PlayerStatuses::CAUGHT; });
  // There has to be a zombie on screen at this point, as back() on an empty list is undefined.
  Tap(ZombiesOnScreen().back());
  RunFrames(4);
  Capture("figures_kidnapping");
}

}  // namespace
}  // namespace wex::testing
