/*
 * Queues pictures and makes their levels, on workers for files and in the caller for other kinds.
 * A worker moves a picture from the waiting queue to the begun map, where an empty value means it
 * is still being made, and the main thread takes it out once the value is set. One mutex guards
 * that shared state, and one condition variable signals both new work and finished levels.
 */
#include "platform/desktop/picture_loader.h"

#include <algorithm>

#include "platform/heap/heap.h"

namespace platform {
namespace {

constexpr unsigned kMostWorkers = 4;
/// The workers rest while this much is made and not yet taken, which bounds the peak of memory.
/// What they make comes in as the main thread takes it, a few milliseconds of each frame, so more
/// ahead waits in memory beside the textures that it becomes, and a scene comes in little sooner.
constexpr int kMostTexelsAhead = 1'000'000;

int TexelsOf(const PicturePtr& picture) { return picture->width * picture->height; }

}  // namespace

PictureLoader::PictureLoader() {
  SettleHeap();
  // The core count may be reported as 0, which still gives one worker; 16 cores give four.
  const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, kMostWorkers);
  for (unsigned i = 0; i < count; ++i) {
    workers.emplace_back([this](const std::stop_token& stop) { Work(stop); });
  }
}

void PictureLoader::Request(const PicturePtr& picture) {
  const std::scoped_lock lock(mutex);
  auto& queue = picture->kind == Picture::Kind::File ? waiting : forMainThread;
  if (begun.contains(picture) || std::ranges::count(queue, picture) > 0) return;
  queue.push_back(picture);
  changed.notify_all();
}

void PictureLoader::Hurry(const PicturePtr& picture) {
  const std::scoped_lock lock(mutex);
  if (picture->kind != Picture::Kind::File || begun.contains(picture)) return;
  std::erase(waiting, picture);
  waiting.push_front(picture);
  changed.notify_all();
}

PictureLoader::Loaded PictureLoader::Take(const PicturePtr& picture) {
  std::unique_lock lock(mutex);
  if (const auto job = begun.find(picture); job != begun.end()) {
    // The iterator outlasts the wait, since workers only add entries to the map and it keeps the
    // others in place.
    changed.wait(lock, [&] { return job->second.has_value(); });
    return Finish(job);
  }
  std::erase(waiting, picture);
  std::erase(forMainThread, picture);
  changed.notify_all();
  lock.unlock();
  return {picture, picture->MakeLevels(detail)};
}

bool PictureLoader::Underway(const PicturePtr& picture) {
  const std::scoped_lock lock(mutex);
  return begun.contains(picture);
}

std::optional<PictureLoader::Loaded> PictureLoader::TakeAny() {
  {
    const std::scoped_lock lock(mutex);
    for (auto job = begun.begin(); job != begun.end(); ++job) {
      if (job->second) return Finish(job);
    }
  }
  if (forMainThread.empty()) return std::nullopt;
  // Passes a copy, because Take erases the queue's own element while still using its argument.
  return Take(PicturePtr(forMainThread.front()));
}

void PictureLoader::Reset(Detail newDetail) {
  std::unique_lock lock(mutex);
  forMainThread.clear();
  waiting.clear();
  while (!begun.empty()) {
    // With the queue cleared no worker can begin another, so the map only shrinks here.
    changed.wait(lock, [&] { return begun.begin()->second.has_value(); });
    Finish(begun.begin());
  }
  detail = newDetail;
}

PictureLoader::Loaded PictureLoader::Finish(Begun::iterator job) {
  Loaded loaded{job->first, std::move(*job->second)};
  begun.erase(job);
  begunTexels -= TexelsOf(loaded.picture);
  changed.notify_all();
  return loaded;
}

bool PictureLoader::MayBeginNext() const {
  // The next picture's own size is not counted, so one larger than the whole limit can still
  // begin.
  return !waiting.empty() && begunTexels < kMostTexelsAhead;
}

void PictureLoader::Work(const std::stop_token& stop) {
  std::unique_lock lock(mutex);
  // On a stop the wait still returns true if work is queued, hence the second test.
  while (changed.wait(lock, stop, [this] { return MayBeginNext(); }) && !stop.stop_requested()) {
    const auto job = begun.try_emplace(std::move(waiting.front())).first;
    waiting.pop_front();
    begunTexels += TexelsOf(job->first);
    // Levels are made unlocked; the entry cannot be erased before its value is set, nor the detail
    // change while it is there.
    lock.unlock();
    Levels levels = job->first->MakeLevels(detail);
    lock.lock();
    job->second = std::move(levels);
    changed.notify_all();
  }
}

}  // namespace platform
