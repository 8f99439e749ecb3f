#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"

namespace wex::testing {

using namespace std::chrono_literals;
using Duration = std::chrono::duration<double>;

/// Runs the real loop without a window, on its own clock, seed and data folder. A line that begins
/// "Unhandled failure" or "Missing resource" fails the test, unless `AllowLog` has let it pass.
class EngineTest : public ::testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;

  /// Quits and starts a new run on the same data folder, with `config` as it is now.
  void Restart();
  /// Builds a scene of the test's own, and changes to it.
  void BuildScene(std::function<void()> build);

  void RunFrames(int count = 1);
  void RunFor(Duration time);
  /// False, and the test fails, when `done` has not come true within `limit`.
  bool RunUntil(const std::function<bool()>& done, Duration limit = 30s);

  // Each of these runs the few frames that the gesture takes.
  void TapScreen(platform::Vec2 point);
  void TapWorld(platform::Vec2 point);
  /// In the middle of its collider, or else of what it draws.
  void Tap(platform::Ref<platform::SceneObject> object);
  void Drag(platform::Vec2 fromScreen, platform::Vec2 toScreen, int frames = 6);
  /// Touches a control where it is drawn. Fails the test when it is off the screen or covered.
  void Press(platform::Ref<platform::SceneObject> control);
  void Press(std::string_view name);
  void PressKey(platform::Key key);
  void Type(std::string text);

  /// Where on the screen a touch would reach the control; none when it would not.
  std::optional<platform::Vec2> ReachablePoint(platform::Ref<platform::SceneObject> control) const;
  /// What the first text of the named object, or below it, says.
  std::string TextOf(std::string_view name) const;
  /// Writes the screen to `<build>/tour/<name>.png`.
  void Capture(std::string_view name);

  /// What standard error shows while `run` runs, the log going there as it does outside the tests.
  std::string ShownOnTerminal(const std::function<void()>& run);
  /// How many lines of the log contain `part`.
  int Logged(std::string_view part) const;
  void AllowLog(std::string part);

  platform::EngineConfig config;
  std::unique_ptr<platform::Engine> engine;
  std::vector<std::string> logLines;
  /// Nothing is drawn unless this does it.
  std::function<void()> draw;
  /// What the game has asked of the device. Nothing is really opened.
  std::vector<platform::VibrationPattern> vibrations;
  std::vector<std::string> openedAddresses;

 private:
  void Start();
  void OnLog(std::string_view line);

  std::string scratchFolder;
  std::vector<std::string> allowedLines;
  int complaints = 0;
};

}  // namespace wex::testing
