#pragma once

#include <vector>

#include "platform/graphics/renderer.h"

namespace platform {

/// Throws out small sprites, which then move in the world on their own. Their sizes and
/// speeds are in world units, whatever the object's scale.
class ParticleSystem : public Renderer {
 public:
  /// Each particle draws its own value from between the two.
  struct Between {
    float min = 0;
    float max = 0;
  };

  std::vector<SpritePtr> sprites;  ///< each particle takes one
  std::vector<Color> tints;        ///< likewise; none is white

  bool playOnShown = true;
  float speed = 1;  ///< how fast its particles live and are made; 0 holds them where they are
  bool loop = true;
  float startDelay = 0;
  float duration = 1;
  float rate = 10;  ///< particles a second
  int burst = 0;    ///< particles at the start of each `duration`
  Vec2 area;        ///< the box about the object in which they appear

  Between lifetime{1, 1};
  float startSpeed = 1;
  Between speedFactor{1, 1};
  Between direction{0, 360};  ///< degrees from the object's x axis
  Vec2 gravity;
  float drag = 0;  ///< the share of its speed that a particle loses in a second
  float sway = 0;  ///< how far it drifts from side to side, as a falling leaf does
  Between scale{1, 1};
  float endScale = 1;  ///< a factor, reached at the end of its life
  Between rotation;
  Between spin;          ///< degrees a second
  float fadeIn = 0.1f;   ///< the share of its life over which it appears
  float fadeOut = 0.4f;  ///< and vanishes

  /// Starts from time 0.
  void Play();
  /// Makes no more; those that there are live on.
  void Stop();
  void Clear();
  bool IsPlaying() const;
  /// Playing, or with particles left.
  bool IsAlive() const;

  Rect LocalBounds() const override;
  void Draw(DrawList& list, const Placement& placement) const override;
  void OnShown() override;
  void OnHidden() override;
  void FrameStep() override;

 private:
  struct Particle {
    SpritePtr sprite;
    Color tint;
    Vec2 position;
    Vec2 velocity;
    float age = 0;
    float lifetime = 0;
    float scale = 1;
    float rotation = 0;
    float spin = 0;
    float swayPhase = 0;
  };

  void AdvanceEmitter(float seconds);
  void Emit(int count);

  std::vector<Particle> particles;
  bool playing = false;
  bool burstDue = false;
  float time = 0;  ///< within the present `duration`; negative during the start delay
  float owed = 0;  ///< the fraction of a particle that `rate` has yet to make
};

}  // namespace platform
