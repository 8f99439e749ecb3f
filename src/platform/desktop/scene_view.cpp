#include "platform/desktop/scene_view.h"

#include <algorithm>
#include <chrono>
#include <unordered_set>
#include <utility>

#include "platform/clock.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/compose.h"
#include "platform/graphics/sprite_catalogue.h"
#include "platform/scene/scene_loader.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

/// Levels finer than a rehearsal shows, which a picture that grows a little will need.
constexpr int kLevelsToSpare = 1;
/// The longest that the last picture of a scene stays while the next one's are made. The scenes
/// go on meanwhile, as they would through one long frame.
constexpr auto kLongestWait = 400ms;
/// Of each frame meanwhile, the time that it takes in what the workers have made.
constexpr auto kTakeInTime = 8ms;

}  // namespace

SceneView::SceneView(Window& window) : window(window), painter(window.SdlRenderer()) {
  SceneLoaded().Subscribe(this, [this](const std::string&) {
    sceneFrame = FrameCount();
    detail.reset();
    rehearsal.clear();
    // At the launch there is nothing to show meanwhile.
    if (shownAny) arrival = Arrival::Built;
  });
  SetCapturePainter([this](const DrawList& screen) { return painter.Capture(screen); });
  SDL_AddEventWatch(Watch, this);
}

SceneView::~SceneView() {
  SDL_DelEventWatch(Watch, this);
  SetCapturePainter({});
}

int SceneView::Watch(void* self, SDL_Event* event) {
  // A window that has been covered, shown again, resized or moved to another display must be
  // painted anew, and so must one whose renderer has lost its textures.
  switch (event->type) {
    case SDL_WINDOWEVENT:
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      static_cast<SceneView*>(self)->stale = true;
      break;
    default:
      break;
  }
  return 0;
}

bool SceneView::Draw() {
  if (!window.Visible()) {
    shown.Forget();
    return false;
  }
  if (stale.exchange(false)) shown.Forget();
  const SDL_Rect viewport = window.Viewport();
  const Detail needed = 3 * viewport.h <= 2 * ScreenHeight() ? Detail::TwoThirds : Detail::Full;
  if (arrival) {
    switch (*arrival) {
      case Arrival::Built:
        // The frame that built it has done enough.
        waitingSince = std::chrono::steady_clock::now();
        allIn = false;
        arrival = Arrival::Settled;
        return false;
      case Arrival::Settled:
        heading = CameraDestination();
        lookedFrom = CameraPosition();
        rehearsal = PlanScene(viewport);
        rehearsedFor = viewport;
        arrival = Arrival::Rehearsed;
        return false;
      case Arrival::Rehearsed:
        detail = needed;
        painter.Expect(SDL_RectEquals(&rehearsedFor, &viewport) ? std::exchange(rehearsal, {})
                                                                : PlanScene(viewport),
                       needed);
        shown.Forget();
        arrival.reset();
        return false;
    }
  }
  if (std::exchange(detail, needed) != needed) {
    heading = CameraDestination();
    lookedFrom = CameraPosition();
    painter.Expect(PlanScene(viewport), needed);
    shown.Forget();
  } else if (CameraDestination() != heading || (heading && CameraGoneFar(lookedFrom))) {
    // As a glide sets off, so that what it comes to is made on the way, and as it goes on and
    // arrives, so that what it has left goes.
    heading = CameraDestination();
    lookedFrom = CameraPosition();
    painter.Look(PlanScene(viewport));
  }
  ComposeFrame(list, viewport.w, viewport.h);
  if (waitingSince) {
    const bool ready = painter.Prepare(list, kTakeInTime);
    const bool late = std::chrono::steady_clock::now() - *waitingSince >= kLongestWait;
    // Painting the first picture is a frame's work, so it waits for a frame that finds all in.
    const bool readyBefore = std::exchange(allIn, ready);
    if (!late && !(ready && readyBefore)) return false;
    waitingSince.reset();
    allIn = false;
  }
  // What is shown stays on the screen, and the loop keeps the pace of the frames by itself.
  if (shown.Shows(list, viewport)) return false;
  painter.Paint(list, viewport);
  SDL_RenderPresent(window.SdlRenderer());
  shown.Note(list, viewport);
  shownAny = true;
  freeRoom.FrameShown();
  return true;
}

std::vector<PlannedPicture> SceneView::PlanScene(const SDL_Rect& viewport) const {
  std::vector<PlannedPicture> pictures = RehearseScene(viewport.w, viewport.h);
  std::unordered_set<const Picture*> rehearsed;
  // Also at the size that it was made for, as at the end of a dialog's growth from nothing, and
  // with room to grow, as a zombie does.
  const float pixelsToScreen = static_cast<float>(ScreenHeight()) / static_cast<float>(viewport.h);
  for (auto& [picture, finestLevel, inSight] : pictures) {
    rehearsed.insert(picture.get());
    finestLevel = std::min(finestLevel, picture->LevelFor(picture->density * pixelsToScreen));
    finestLevel = std::max(finestLevel - kLevelsToSpare, 0);
  }
  // A large picture that is merely held, such as another level's background, is left on the disk.
  // The others are made now in a scene that must not wait for one, and else when they come in
  // sight or are shown.
  const bool ahead = HeldSpritesMadeAhead(sceneFrame);
  for (PicturePtr& picture : PicturesHeld(sceneFrame)) {
    if (picture->Large() || rehearsed.contains(picture.get())) continue;
    const int finestLevel = picture->LevelFor(picture->density * pixelsToScreen) - kLevelsToSpare;
    pictures.push_back({std::move(picture), std::max(finestLevel, 0), ahead});
  }
  return pictures;
}

}  // namespace platform
