/*
 * Owns an engine that tests step frame by frame, feeding it touches, keys and text as a device
 * would. Gestures put input into the feed and run frames so that the game can react; finding a
 * control goes through ReachablePoint, which asks what a touch at that spot would really hit. The
 * engine's log passes through OnLog, which stores each line and turns serious ones into test
 * failures. The config must be filled in before Start, as the engine is built from it, and the
 * scratch folder lasts until the fixture is destroyed.
 */
#include "support/engine_test.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/clock.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/sprite.h"
#include "platform/log.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene_loader.h"
#include "platform/ui/widgets.h"

namespace wex::testing {

using namespace platform;
namespace fs = std::filesystem;

namespace {

constexpr int kFinger = 0;
/// One fault tends to repeat on every frame.
constexpr int kMostComplaints = 5;

// Rounds to the nearest frame, so a product that floating point leaves just under a whole number
// does not lose one.
int FramesIn(Duration time) { return static_cast<int>(lround(time.count() * kFramesPerSecond)); }

}  // namespace

EngineTest::EngineTest() : scratchFolder(fs::temp_directory_path() / "wex-test-XXXXXX") {
  // mkdtemp replaces the six X characters in place, so from here on the string holds the real
  // folder's name, on which the paths below are built.
  if (!mkdtemp(scratchFolder.data())) throw Failure("cannot make " + scratchFolder);
  config.resourceFolder = WEX_BUILD_FOLDER "/data";
  config.saveFolder = scratchFolder + "/wex";
  config.galleryFolder = scratchFolder + "/Pictures";
  config.seed = 1;
  config.device.vibrate = [this](const VibrationPattern& pattern) {
    vibrations.push_back(pattern);
  };
  config.device.openAddress = [this](const std::string& address) {
    openedAddresses.push_back(address);
    return true;
  };
  // The log is redirected before the start, so that complaints made while the engine starts are
  // caught too.
  RedirectLog([this](std::string_view line) { OnLog(line); });
  Start();
}

EngineTest::~EngineTest() {
  // The engine goes first, while its last lines can still reach OnLog; then the redirection is
  // dropped, because its lambda holds a pointer to this object.
  engine.reset();
  RedirectLog({});
  std::error_code ignored;
  fs::remove_all(scratchFolder, ignored);
}

void EngineTest::Start() { engine = std::make_unique<Engine>(config); }

void EngineTest::OnLog(std::string_view line) {
  logLines.emplace_back(line);
  if (!line.starts_with("Unhandled failure") && !line.starts_with("Missing resource")) return;
  const auto allows = [&](const std::string& part) { return line.find(part) != line.npos; };
  // An allowed line is not counted. The first five others each fail the test; from the sixth on
  // they are only stored in logLines.
  if (std::ranges::none_of(allowedLines, allows) && ++complaints <= kMostComplaints) {
    ADD_FAILURE() << line;
  }
}

void EngineTest::Restart() {
  engine->Quit();
  // Destroys the old engine before Start builds the next, so that two never exist at once.
  engine.reset();
  Start();
}

void EngineTest::BuildScene(std::function<void()> build) {
  RegisterScene("Test", std::move(build));
  LoadScene("Test");
  RunFrames();
}

void EngineTest::RunFrames(int count) {
  for (int frame = 0; frame < count; ++frame) engine->RunFrame(draw);
}

void EngineTest::RunFor(Duration time) { RunFrames(FramesIn(time)); }

bool EngineTest::RunUntil(const std::function<bool()>& done, Duration limit) {
  // The limit is counted in frames, not real time. A limit of N frames tests the condition N + 1
  // times, so a zero limit still accepts one that already holds.
  for (int frames = FramesIn(limit); !done(); RunFrames()) {
    if (frames-- == 0) {
      ADD_FAILURE() << "still waiting after " << limit.count() << " s, in " << ActiveSceneName();
      return false;
    }
  }
  return true;
}

void EngineTest::TapScreen(Vec2 point) {
  // Press and release get a frame each; fed together, they would both fall into the same frame.
  feed::FingerDown(kFinger, point);
  RunFrames();
  feed::FingerUp(kFinger, point);
  RunFrames();
}

void EngineTest::TapWorld(Vec2 point) { TapScreen(Camera::Main()->WorldToScreen(point)); }

void EngineTest::Tap(Ref<SceneObject> object) {
  const auto collider = object->Get<Collider>();
  TapWorld((collider ? collider->Bounds() : object->GetInChildren<Renderer>()->Bounds()).Centre());
}

void EngineTest::Drag(Vec2 fromScreen, Vec2 toScreen, int frames) {
  feed::FingerDown(kFinger, fromScreen);
  // Each frame runs before the finger moves, so the game first sees the touch at rest at its
  // start. With 6 frames the moves reach 1/6, 2/6 and so on to 6/6, and the frame after the loop
  // shows the end point before the finger lifts.
  for (int frame = 1; frame <= frames; ++frame) {
    RunFrames();
    const float progress = static_cast<float>(frame) / static_cast<float>(frames);
    feed::FingerMoved(kFinger, Lerp(fromScreen, toScreen, progress));
  }
  RunFrames();
  feed::FingerUp(kFinger, toScreen);
  RunFrames();
}

std::optional<Vec2> EngineTest::ReachablePoint(Ref<SceneObject> control) const {
  const auto renderer = control ? control->GetInChildren<Renderer>() : nullptr;
  if (!renderer) return std::nullopt;
  const Vec2 middle = renderer->Bounds().Centre();
  if (!Camera::Main()->View().Contains(middle)) return std::nullopt;
  const Vec2 point = Camera::Main()->WorldToScreen(middle);
  // The touch may land on a child of the control, so the control counts as reached when it is the
  // target or one of its ancestors. Something else on top leads up another branch and ends in
  // none.
  for (auto target = PointerTargetAt(point); target; target = target->Parent()) {
    if (target == control) return point;
  }
  return std::nullopt;
}

void EngineTest::Press(Ref<SceneObject> control) {
  ASSERT_TRUE(control) << "there is no such control";
  const auto point = ReachablePoint(control);
  // A fatal assertion leaves only this function, so the calling test carries on after the failure.
  ASSERT_TRUE(point) << "a touch does not reach '" << control->Name() << "'";
  TapScreen(*point);
}

void EngineTest::Press(std::string_view name) {
  // Several rooms may each have a control of this name.
  for (const auto& object : AllObjects()) {
    // Returning at once touches a single control and avoids walking on through the list after a
    // press that may have changed the scene.
    if (object->Name() == name && ReachablePoint(object)) return Press(object);
  }
  ADD_FAILURE() << "'" << name << "' is " << (Find(name) ? "out of reach" : "not switched on");
}

void EngineTest::PressKey(Key key) {
  feed::KeyDown(key);
  RunFrames();
  feed::KeyUp(key);
  RunFrames();
}

void EngineTest::Type(std::string text) {
  feed::Text(std::move(text));
  RunFrames();
}

std::string EngineTest::TextOf(std::string_view name) const {
  const auto object = Find(name);
  const auto text = object ? object->GetInChildren<TextRenderer>() : nullptr;
  // A missing object or text gives a readable placeholder, so a comparison fails with the name in
  // its message.
  return text ? text->text : "(no text in '" + std::string(name) + "')";
}

void EngineTest::Capture(std::string_view name) {
  const fs::path folder = WEX_BUILD_FOLDER "/tour";
  fs::create_directories(folder);
  std::ofstream(folder / (std::string(name) + ".png"), std::ios::binary)
      << EncodePng(*CaptureScreen());
}

std::string EngineTest::ShownOnTerminal(const std::function<void()>& run) {
  // Flushes what is already buffered to the real terminal, so that it does not end up in the
  // captured text.
  std::fflush(stderr);
  std::FILE* shown = std::tmpfile();
  const int terminal = dup(STDERR_FILENO);
  dup2(fileno(shown), STDERR_FILENO);
  // While run is running, lines bypass OnLog: they are neither stored for Logged nor able to fail
  // the test.
  RedirectLog({});
  run();
  RedirectLog([this](std::string_view line) { OnLog(line); });
  std::fflush(stderr);
  dup2(terminal, STDERR_FILENO);
  close(terminal);
  std::string text;
  // The duplicated descriptor shares its file position with this stream, so the writing has left
  // it at the end.
  std::rewind(shown);
  for (int c = std::fgetc(shown); c != EOF; c = std::fgetc(shown)) text += static_cast<char>(c);
  std::fclose(shown);
  return text;
}

int EngineTest::Logged(std::string_view part) const {
  return static_cast<int>(std::ranges::count_if(
      logLines, [&](const std::string& line) { return line.find(part) != line.npos; }));
}

void EngineTest::AllowLog(std::string part) { allowedLines.push_back(std::move(part)); }

}  // namespace wex::testing
