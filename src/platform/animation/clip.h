#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/math.h"
#include "platform/resources.h"

namespace platform {

/// How a value travels to a key from the one before.
enum class Ease { Smooth, Linear, In, Out, Overshoot, Step };

template <class Value>
struct Keyframe {
  float time = 0;
  Value value{};
  Ease ease = Ease::Smooth;
};
/// In order of time. The first value holds before the first key, the last after the last.
template <class Value>
using Keys = std::vector<Keyframe<Value>>;

/// Keyed changes to an object and its descendants, each named by a path as for
/// `SceneObject::FindChild`. What a clip does not key stays as it is.
///
///     Clip("Nod", 1).Looping().Rotation("Head", {{0, 0}, {0.5f, -8}, {1, 0}})
class Clip {
 public:
  Clip(std::string name, float length) : name(std::move(name)), length(length) {}

  Clip& Looping();
  /// The local x and y; z stays.
  Clip& Position(std::string path, Keys<Vec2> keys);
  Clip& Rotation(std::string path, Keys<float> keys);
  Clip& Scale(std::string path, Keys<Vec2> keys);
  // These three act on the object's renderer.
  Clip& Tint(std::string path, Keys<Color> keys);
  Clip& Alpha(std::string path, Keys<float> keys);
  Clip& Picture(std::string path, Keys<SpritePtr> keys);
  Clip& Switch(std::string path, Keys<bool> keys);
  /// Calls what `Animator::On` has bound to `eventName`, with `argument`.
  Clip& Event(float time, std::string eventName, std::string argument = {});

  enum class Property { Position, Rotation, Scale, Tint, Alpha, Picture, Switch };
  struct Track {
    std::string path;
    Property property;
    std::variant<Keys<float>, Keys<Vec2>, Keys<Color>, Keys<SpritePtr>, Keys<bool>> keys;
  };
  struct NamedEvent {
    float time = 0;
    std::string name;
    std::string argument;
  };

  std::string name;
  float length;
  bool loop = false;
  std::vector<Track> tracks;
  std::vector<NamedEvent> events;
};

}  // namespace platform
