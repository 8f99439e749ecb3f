#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "platform/device/social.h"

namespace wex::testing {

/// A social network that answers when the test says so, and as it says.
class ScriptedSocial : public platform::SocialClient {
 public:
  bool initialised = false;
  bool loggedIn = false;
  std::function<void()> initialisationDone;
  std::function<void(bool)> gameShown;
  /// Everything that the game has asked for, in order.
  std::vector<std::string> calls;

  /// Answers the oldest login, request or invitation that is still open.
  void Answer(const platform::SocialResult& result) {
    const Done done = open.at(0);
    open.pop_front();
    done(result);
  }
  void AcceptLogin() {
    loggedIn = true;
    Answer({});
  }

  bool IsInitialised() const override { return initialised; }
  void Initialise(std::function<void()> done, std::function<void(bool)> shown) override {
    initialisationDone = std::move(done);
    gameShown = std::move(shown);
  }
  void ActivateApp() override { calls.emplace_back("activate"); }
  bool IsLoggedIn() const override { return loggedIn; }
  void LogIn(const std::vector<std::string>& permissions, Done done) override {
    std::string call = "login";
    for (const std::string& permission : permissions) call += " " + permission;
    Ask(call, std::move(done));
  }
  void LogOut() override {
    calls.emplace_back("logout");
    loggedIn = false;
  }
  void Get(const std::string& path, Done done) override { Ask(path, std::move(done)); }
  void Invite(const std::string& message, Done done) override {
    Ask("invite " + message, std::move(done));
  }

 private:
  void Ask(std::string call, Done done) {
    calls.push_back(std::move(call));
    open.push_back(std::move(done));
  }

  std::deque<Done> open;
};

}  // namespace wex::testing
