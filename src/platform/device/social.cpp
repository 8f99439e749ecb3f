#include "platform/device/social.h"

#include "platform/engine.h"

namespace platform {
namespace {

class NoSocialClient : public SocialClient {
 public:
  bool IsInitialised() const override { return false; }
  // Calls back at once so that a start waiting for it can go on, though `IsInitialised` stays
  // false.
  void Initialise(std::function<void()> done, std::function<void(bool)>) override { done(); }
  void ActivateApp() override {}
  bool IsLoggedIn() const override { return false; }
  void LogIn(const std::vector<std::string>&, Done done) override { Refuse(done); }
  void LogOut() override {}
  void Get(const std::string&, Done done) override { Refuse(done); }
  void Invite(const std::string&, Done done) override { Refuse(done); }

 private:
  static void Refuse(const Done& done) { done({.error = "This device has no social client"}); }
};

struct Socialising {
  std::shared_ptr<SocialClient> client = std::make_shared<NoSocialClient>();
};

}  // namespace

SocialClient& Social() { return *PerRun<Socialising>().client; }

void SetSocialClient(std::shared_ptr<SocialClient> client) {
  PerRun<Socialising>().client = std::move(client);
}

}  // namespace platform
