/*
 * Keeps the run's advert service in per-run state, beginning with one that fails each request, so
 * callers need no null check.
 */
#include "platform/device/adverts.h"

#include "platform/engine.h"

namespace platform {
namespace {

class NoAdverts : public AdvertService {
 public:
  bool IsReady() const override { return false; }
  void Show(std::string_view /*placement*/, std::function<void(AdvertResult)> done) override {
    // Runs before `Show` returns, so a caller must be ready for its callback by then.
    done(AdvertResult::Failed);
  }
};

struct Advertising {
  std::shared_ptr<AdvertService> service = std::make_shared<NoAdverts>();
};

}  // namespace

AdvertService& Adverts() { return *PerRun<Advertising>().service; }

void SetAdvertService(std::shared_ptr<AdvertService> service) {
  PerRun<Advertising>().service = std::move(service);
}

}  // namespace platform
