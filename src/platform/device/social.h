#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/resources.h"

namespace platform {

/// The social network's answer to a login, a request or a dialog.
struct SocialResult {
  std::string error;  ///< empty when there is none
  bool cancelled = false;
  std::string rawReply;
  TexturePtr picture;  ///< only for a picture's path
};

/// Talks to a social network. Its callbacks come on the main thread.
class SocialClient {
 public:
  using Done = std::function<void(const SocialResult&)>;

  virtual ~SocialClient() = default;

  virtual bool IsInitialised() const = 0;
  /// `gameShown` is told whenever the client's own screens cover the game, or leave it again.
  virtual void Initialise(std::function<void()> done, std::function<void(bool)> gameShown) = 0;
  /// Tells the network that the game has started.
  virtual void ActivateApp() = 0;

  virtual bool IsLoggedIn() const = 0;
  virtual void LogIn(const std::vector<std::string>& readPermissions, Done done) = 0;
  virtual void LogOut() = 0;

  /// A GET request to the network's graph.
  virtual void Get(const std::string& path, Done done) = 0;
  /// Opens the dialog in which the player invites friends.
  virtual void Invite(const std::string& message, Done done) = 0;
};

/// The run's client. Until one is set, it is one that answers everything with an error.
SocialClient& Social();
void SetSocialClient(std::shared_ptr<SocialClient> client);

}  // namespace platform
