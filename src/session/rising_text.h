#pragma once

#include <string>

#include "platform/clock.h"
#include "services/vocabulary.h"

namespace platform {
class TextMesh;
}

namespace wex {

/// A text in the world that rises or zig-zags, fades after a delay and removes its object. The
/// object also carries a `TextMesh`, whose left edge stands at the object.
class RisingText : public platform::Component {
 public:
  enum class EffectType { DEFAULT = 0, SINE = 1 };
  /// Only `TOP_CENTRE` and `BOTTOM_CENTRE` move the text.
  enum class TextPosition {
    UNKNOWN = 0,
    LEFT = 1,
    RIGHT = 2,
    TOP = 3,
    BOTTOM = 4,
    TOP_LEFT = 5,
    TOP_CENTRE = 6,
    TOP_RIGHT = 7,
    BOTTOM_LEFT = 8,
    BOTTOM_CENTRE = 9,
    BOTTOM_RIGHT = 10,
    CENTRE = 11,
  };

  EffectType Effect = EffectType::DEFAULT;
  float fadeDelay = 5;  ///< seconds
  float fadeRate = 5;   ///< opacity lost in a second
  float floatVelocity = 3;
  float xVel = 0;
  float zVel = 0;
  /// While false the text stays.
  bool fading = true;
  /// Transparent black takes the text mesh's own colour.
  Color newColor{0, 0, 0, 0};
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  /// For its user to read: the text itself plays nothing at launch.
  bool playAudioOnLaunch = true;
  AudioClipPtr audioClip;
  float frequency = 5;
  float phase = 0;

  void OnCreated() override;
  void OnStarted() override;
  void FrameStep() override;

  void SetValue(std::string value);
  void SetFontSize(int size);
  /// Always opaque, whatever `a` is.
  void SetColor(float r, float g, float b, float a);
  /// Scales at once, and again at the start when that is still to come.
  void SetScalingFactor(float factor);
  void SetPosition(float x, float y);
  /// Whether it shrinks while it lives.
  void SetFadeScale(bool on) { fadeScale = on; }
  bool GetFadeScale() const { return fadeScale; }
  /// The anchor that is applied at the start.
  void SetTextPosition(TextPosition anchor) { tp = anchor; }
  TextPosition GetTextPosition() const { return tp; }
  /// Puts it above or below a thing of that size at that position, now.
  void SetTextPosition(Vec3 size, Vec3 position, TextPosition anchor);
  void PlayAudioClip();
  void SetAudioClip(AudioClipPtr clip, bool play);
  /// Lets a text that was staying go, opaque and drifting to one side.
  void Reset();

 private:
  Ref<platform::TextMesh> Mesh() const;
  void ApplyScalingFactor();
  void Rise();
  void ZigZag();
  platform::Routine FadeStep();

  bool fadeScale = false;
  float scalingFactor = 1;
  TextPosition tp = TextPosition::UNKNOWN;
  platform::Ticks startTime = 0;
};

}  // namespace wex
