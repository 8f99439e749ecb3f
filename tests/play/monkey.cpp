/*
 * Plays the game at random, with several fingers and a keyboard. Each Step first moves the strokes
 * under way, then changes the mood when its time is up, and then acts as the mood has it. A touch
 * is kept as a stroke in fingers and moved and lifted by later steps, while pressed keys wait in
 * keysHeld. What can be pressed is worked out from what is drawn, and a tally of presses by name
 * draws the choice to the less tried controls. Whoever stops stepping must call LetGo, or fingers
 * and keys stay down.
 */
#include "play/monkey.h"

#include <algorithm>

#include "bonuses/bonus.h"
#include "platform/clock.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/draw_order.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene.h"
#include "platform/ui/widgets.h"
#include "playfield/player.h"
#include "session/slider_drag.h"

namespace wex::testing {
namespace {

using namespace platform;

constexpr int kFingers = 4;
// The strokes use fingers 0 to 3 and steering has 4 to itself, so neither can take the other's.
constexpr int kSteeringFinger = kFingers;
constexpr std::size_t kTrailLength = 30;

constexpr Key kKeys[] = {Key::Escape, Key::Enter, Key::Backspace, Key::Delete, Key::Home, Key::End,
                         Key::Left,   Key::Right, Key::Up,        Key::Down,   Key::S,    Key::M};
/// Among them what markup, the text tables and the store give a meaning to, and broken UTF-8.
constexpr const char* kTypings[] = {"a", "Zed", " ", "WWWWWWWWWWWW",
                                    // letters of more than one byte, and of double width
                                    "Grüße", "日本🧟", "<size=9999>", "~", "\n", "%s", "'; --",
                                    "\\", "\xff\xc3"};

Rect OnScreen(Rect area) {
  const Camera& camera = *Camera::Main();
  const Vec2 corner = camera.WorldToScreen(area.Min());
  // The size is the difference of two mapped corners, so it may be negative along an axis that the
  // camera turns over. Within still picks a point between them.
  const Vec2 size = camera.WorldToScreen(area.Max()) - corner;
  return {corner.x, corner.y, size.x, size.y};
}

bool IsControl(const Renderer& renderer) {
  const SceneObject& object = renderer.Object();
  if (object.Get<Button>() || object.Get<TextField>()) return true;
  // A slider or the board counts only while its renderer takes the pointer; buttons and text
  // fields count in any case.
  return renderer.takesPointer && (object.Get<SliderDrag>() || object.Name() == "AchievementBoard");
}

/// The menu has so many controls that it would otherwise take up nearly all of the time.
bool LeadsToAGame(const std::string& name) {
  return name == "BigPlayButton" || name == "PressToReallyPlayButton" || name == "HostButton" ||
         name == "QuickMatchButton" || name.ends_with("playerButton") ||
         name.ends_with("LevelButton");
}

}  // namespace

/// Those in view, down to the topmost dimmer.
std::vector<Ref<const Renderer>> Monkey::Controls() const {
  std::vector<Ref<const Renderer>> controls;
  const Rect view = Camera::Main()->View();
  std::vector<Drawn> order = DrawOrder(*Camera::Main());
  std::ranges::reverse(order);
  for (const Drawn& drawn : order) {
    const Renderer& renderer = *drawn.renderer;
    // The order is now from the top down, so whatever covers both corners of the view and takes
    // the pointer hides all that follows. It is not listed itself, as the loop ends before it is
    // judged.
    if (renderer.takesPointer && renderer.Bounds().Contains(view.Min()) &&
        renderer.Bounds().Contains(view.Max()))
      break;
    if (!IsControl(renderer) || !view.Contains(renderer.Bounds().Centre())) continue;
    // One screenshot takes as long as a minute of anything else.
    const std::string& name = renderer.Object().Name();
    if (name != "ScreenshotButton" || !HasPressed(name)) controls.emplace_back(renderer);
  }
  return controls;
}

// Gives 0 to count - 1. The count must be above zero, so callers test their lists for being empty
// first.
int Monkey::UpTo(int count) { return static_cast<int>(chance() % static_cast<unsigned>(count)); }

Vec2 Monkey::Within(Rect area) {
  // The share runs from 0 to 0.999, so the far edge is never hit: an x of 100 and a width of 200
  // give 100 to 299.8.
  const auto share = [this] { return static_cast<float>(UpTo(1000)) / 1000; };
  return {area.x + area.width * share(), area.y + area.height * share()};
}

// A little beyond the screen, too: the window has bars, and a drag may leave it.
Vec2 Monkey::Anywhere() {
  constexpr float kBeyond = 80;
  return Within({-kBeyond, -kBeyond, static_cast<float>(ScreenWidth()) + 2 * kBeyond,
                 static_cast<float>(ScreenHeight()) + 2 * kBeyond});
}

void Monkey::Step(const Prey& prey) {
  // This comes before the mood is looked at, so strokes run to their end even while the monkey
  // sleeps. The rest needs a main camera, since the mapping to the screen dereferences it.
  MoveFingers();
  if (--moodFramesLeft < 0) ChangeMood();
  if (mood == Mood::Asleep || !Camera::Main()) return;

  const bool typing =
      std::ranges::any_of(FindAllOfType<TextField>(), [](auto field) { return field->Focused(); });
  if (OneIn(typing ? 2 : 40)) UseKeyboard();
  if (mood == Mood::Frantic) {
    while (OneIn(3)) Fumble(prey);
  } else if (mood == Mood::Fighting && Find("PauseButton") && !Find("PauseDialog") &&
             !Find("AreYouSureDialog")) {
    Fight(prey);
  } else if (OneIn(15)) {
    // Fighting also ends up here when there is no pause button or a dialog is open, so the monkey
    // can press its way out.
    OneIn(4) ? Fumble(prey) : TapAControl();
  }
}

void Monkey::ChangeMood() {
  // Whoever presses every control in a game is soon out of it.
  const int draw = UpTo(10);
  const bool fights = FindOfType<Player>() && !OneIn(4);
  // Sleep goes before fighting. Without a player, one draw in ten sleeps, four are frantic and
  // five curious; with one, sleep keeps its tenth and three quarters of the rest are fights.
  mood = draw == 0  ? Mood::Asleep
         : fights   ? Mood::Fighting
         : draw < 5 ? Mood::Frantic
                    : Mood::Curious;
  moodFramesLeft = UpTo((fights ? 12 : 4) * kFramesPerSecond);
}

void Monkey::Fumble(const Prey& prey) {
  // Unlike ChooseControl, this neither checks what lies on top nor counts the press, so it also
  // pokes at covered controls.
  const auto anyControl = [this] {
    const auto controls = Controls();
    if (controls.empty()) return Anywhere();
    return Within(OnScreen(controls[UpTo(std::ssize(controls))]->Bounds()));
  };
  switch (UpTo(7)) {
    case 0:
      return Tap(Anywhere());
    case 1:
      return Tap(anyControl());
    case 2:
      return Begin({anyControl(), OneIn(2) ? anyControl() : Anywhere(), UpTo(40)});
    case 3: {  // held while the other fingers change the screen
      const Vec2 point = anyControl();
      return Begin({point, point, UpTo(2 * kFramesPerSecond)});
    }
    case 4:  // two in one frame, maybe the same one twice
      // Both points are chosen before the first finger comes down, so the first press cannot sway
      // the second choice.
      for (const auto& point : {ChooseControl(), OneIn(2) ? ChooseControl() : anyControl()}) {
        if (point) Begin({*point, *point, 0});
      }
      return;
    case 5:
      return Fight(prey);
    default:
      return TapAControl();
  }
}

void Monkey::Fight(const Prey& prey) {
  Steer();
  if (!prey.empty() && OneIn(20)) {
    Tap(Within(OnScreen(prey[UpTo(std::ssize(prey))]->Get<Collider>()->Bounds())));
  }
  if (OneIn(60)) Tap(Anywhere());
  if (OneIn(60)) {
    if (const auto slot = ChooseControl("Bonus")) Tap(*slot);
  }
}

// Towards a bonus, if one lies about.
void Monkey::Steer() {
  const auto stick = Find("VirtualJoystickContainer");
  const auto player = FindOfType<Player>();
  // A push under way is left to finish, so the stick is held for some frames and not jerked about
  // in each.
  if (!stick || !player || fingers.contains(kSteeringFinger)) return;
  const Rect area = OnScreen(stick->Get<Widget>()->WorldRect());
  Vec2 push = Within(area);
  if (const auto bonus = FindOfType<Bonus>()) {
    const Vec2 way = (bonus->Object().Position() - player->Object().Position()).Xy();
    // This stays just inside the stick's edge: for a width of 200 the push is 90 from the centre,
    // and the edge is at 100.
    push = area.Centre() + way.Normalized() * area.width * 0.45f;
  }
  feed::FingerDown(kSteeringFinger, push);
  fingers[kSteeringFinger] = {push, push, UpTo(30)};
}

void Monkey::UseKeyboard() {
  if (OneIn(2)) return feed::Text(kTypings[UpTo(std::ssize(kTypings))]);
  // Keys stay down from one use of the keyboard to the next, so they can be held across frames and
  // changes of screen.
  for (const Key key : std::exchange(keysHeld, {})) feed::KeyUp(key);
  do {
    feed::KeyDown(keysHeld.emplace_back(kKeys[UpTo(std::ssize(kKeys))]));
  } while (OneIn(3));
}

std::optional<Vec2> Monkey::ChooseControl(std::string_view namePart) {
  // Some chance is mixed in, or it would always press them in the same order.
  std::multimap<int, Ref<const Renderer>> byPresses;
  for (const auto& control : Controls()) {
    const std::string& name = control->Object().Name();
    if (name.find(namePart) == name.npos) continue;
    // The lowest rank is tried first. An ordinary control pressed three times ranks 12 to 23,
    // behind every unpressed one at 0 to 11, while one that leads to a game ranks only 3 to 14.
    // Ranks may tie, hence the multimap.
    byPresses.emplace(
        (HasPressed(name) ? presses[name] * (LeadsToAGame(name) ? 1 : 4) : 0) + UpTo(12), control);
  }
  for (const auto& [rank, control] : byPresses) {
    const Vec2 point = OnScreen(control->Bounds()).Centre();
    // Something else may lie over the centre, and then the tap would go to that, so the next
    // control is tried.
    if (PointerTargetAt(point).Get() != &control->Object()) continue;
    const std::string& name = control->Object().Name();
    ++presses[name];
    // An opponent takes a moment to come, and the monkey would be gone by then.
    if ((name == "HostButton" || name == "QuickMatchButton") && !OneIn(3)) {
      mood = Mood::Asleep;
      moodFramesLeft = 2 * kFramesPerSecond;
    }
    return point;
  }
  return std::nullopt;
}

void Monkey::TapAControl() {
  if (const auto point = ChooseControl()) Tap(*point);
}

void Monkey::Begin(Stroke stroke) {
  const auto target = PointerTargetAt(stroke.from);
  if (target && IsControl(*target->Get<Renderer>())) {
    // Noted before the finger comes down, while the target is still known. Only the latest 30 are
    // kept.
    trail.push_back(std::to_string(FrameCount()) + " " + target->Name());
    if (trail.size() > kTrailLength) trail.pop_front();
  }
  // The lowest free finger takes the stroke; with all four busy it is dropped.
  for (int finger = 0; finger < kFingers; ++finger) {
    if (fingers.contains(finger)) continue;
    feed::FingerDown(finger, stroke.from);
    fingers[finger] = stroke;
    // The entry stays until the next MoveFingers, so this finger is not used for a second stroke
    // in the same step.
    if (stroke.frames == 0) feed::FingerUp(finger, stroke.to);
    return;
  }
}

void Monkey::MoveFingers() {
  for (auto& [finger, stroke] : fingers) {
    // A stroke of 4 frames moves to a quarter, a half and three quarters of the way, and is lifted
    // at its end on the fourth.
    if (++stroke.age >= stroke.frames) {
      feed::FingerUp(finger, stroke.to);
    } else {
      const float progress = static_cast<float>(stroke.age) / static_cast<float>(stroke.frames);
      feed::FingerMoved(finger, Lerp(stroke.from, stroke.to, progress));
    }
  }
  // Erased after the loop, as erasing within it would invalidate the iterator it runs on.
  std::erase_if(fingers, [](const auto& each) { return each.second.age >= each.second.frames; });
}

void Monkey::LetGo() {
  // Strokes are cut short but still lifted at their planned end. Both collections are left empty,
  // so a second call does nothing.
  for (const auto& [finger, stroke] : std::exchange(fingers, {})) feed::FingerUp(finger, stroke.to);
  for (const Key key : std::exchange(keysHeld, {})) feed::KeyUp(key);
}

}  // namespace wex::testing
