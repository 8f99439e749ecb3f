#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/device/adverts.h"

namespace wex::testing {

/// An advert service that draws nothing, and whose adverts end when and as the test says.
class ScriptedAdverts : public platform::AdvertService {
 public:
  /// Makes one the run's service.
  static ScriptedAdverts& Install() {
    const auto service = std::make_shared<ScriptedAdverts>();
    platform::SetAdvertService(service);
    return *service;
  }

  bool ready = true;
  /// The placements that were asked for.
  std::vector<std::string> shown;

  void End(platform::AdvertResult result) { std::exchange(done, nullptr)(result); }

  bool IsReady() const override { return ready; }
  void Show(std::string_view placement,
            std::function<void(platform::AdvertResult)> handler) override {
    shown.emplace_back(placement);
    done = std::move(handler);
  }

 private:
  std::function<void(platform::AdvertResult)> done;
};

}  // namespace wex::testing
