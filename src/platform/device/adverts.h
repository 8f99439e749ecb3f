#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace platform {

enum class AdvertResult { Failed = 0, Skipped = 1, Finished = 2 };

/// Shows adverts over the game.
class AdvertService {
 public:
  virtual ~AdvertService() = default;

  virtual bool IsReady() const = 0;
  /// Calls `done` once, on the main thread, when the advert is over.
  virtual void Show(std::string_view placement, std::function<void(AdvertResult)> done) = 0;
};

/// The run's service. Until one is set, it is one that is never ready.
AdvertService& Adverts();
void SetAdvertService(std::shared_ptr<AdvertService> service);

}  // namespace platform
