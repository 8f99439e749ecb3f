#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/graphics/picture.h"

namespace platform {

/// Makes the texels of pictures ahead of their use: those of files on worker threads, others when
/// they are taken. Only the main thread calls it.
class PictureLoader {
 public:
  struct Loaded {
    PicturePtr picture;
    Levels levels;
  };

  PictureLoader();

  /// Puts it at the end of the queue, unless it is on its way already.
  void Request(const PicturePtr& picture);
  /// Likewise, at the front.
  void Hurry(const PicturePtr& picture);
  /// Waits for the picture, or makes it here if no worker has begun.
  Loaded Take(const PicturePtr& picture);
  /// Whether a worker is making it, or has made it.
  bool Underway(const PicturePtr& picture);
  /// Any requested picture that needs no waiting for a worker.
  std::optional<Loaded> TakeAny();
  /// Forgets every request. Those to come are made in this detail.
  void Reset(Detail newDetail);

 private:
  using Begun = std::map<PicturePtr, std::optional<Levels>>;

  void Work(const std::stop_token& stop);
  bool MayBeginNext() const;
  Loaded Finish(Begun::iterator job);

  std::deque<PicturePtr> forMainThread;

  std::mutex mutex;
  std::condition_variable_any changed;
  std::deque<PicturePtr> waiting;
  Begun begun;  ///< with their texels, once those are made
  int begunTexels = 0;
  Detail detail = Detail::Full;       ///< changes only while no picture is begun
  std::vector<std::jthread> workers;  ///< last, so that they end first
};

}  // namespace platform
