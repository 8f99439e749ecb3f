#pragma once

#include <deque>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/input/input.h"
#include "services/vocabulary.h"

namespace platform {
class Renderer;
}

namespace wex::testing {

/// Taps, drags and types at random, with several fingers, and waits for nothing. It favours the
/// controls that it has pressed least, which in time takes it everywhere.
class Monkey {
 public:
  /// The enemies that it may aim at.
  using Prey = std::vector<Ref<SceneObject>>;

  explicit Monkey(unsigned seed) : chance(seed) {}

  /// Feeds the input of one frame.
  void Step(const Prey& prey);
  /// Lifts its fingers and lets go of the keys.
  void LetGo();
  /// Taps the control within reach that it has pressed least, if there is one.
  void TapAControl();
  bool HasPressed(const std::string& control) const { return presses.contains(control); }
  /// The controls that it has touched last, each with its frame.
  const std::deque<std::string>& Trail() const { return trail; }

 private:
  enum class Mood { Curious, Frantic, Fighting, Asleep };

  struct Stroke {
    Vec2 from, to;
    int frames = 0;
    int age = 0;
  };

  int UpTo(int count);
  bool OneIn(int count) { return UpTo(count) == 0; }
  Vec2 Within(Rect area);
  Vec2 Anywhere();

  void ChangeMood();
  void Fumble(const Prey& prey);
  void Fight(const Prey& prey);
  void Steer();
  void UseKeyboard();
  std::vector<Ref<const platform::Renderer>> Controls() const;
  std::optional<Vec2> ChooseControl(std::string_view namePart = {});

  void Begin(Stroke stroke);
  void Tap(Vec2 point) { Begin({point, point, UpTo(4)}); }
  void MoveFingers();

  std::mt19937 chance;
  Mood mood = Mood::Curious;
  int moodFramesLeft = 0;
  std::map<int, Stroke> fingers;
  std::vector<platform::Key> keysHeld;
  std::map<std::string, int> presses;
  std::deque<std::string> trail;
};

}  // namespace wex::testing
