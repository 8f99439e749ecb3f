#pragma once

#include <functional>

#include "platform/device/social.h"
#include "services/vocabulary.h"

namespace wex {

/// Links the profile to an account of the social network, for its picture and its friends. It
/// lives on "KeepAround".
class FacebookConnection : public platform::Component {
 public:
  using facebookCompletedDelegate = std::function<void()>;

  /// Runs after every reply, until the next login replaces it. It outlives scenes, so it must hold
  /// `Ref`s and not pointers.
  facebookCompletedDelegate facebookCompleted;

  void OnCreated() override;
  void SetInit();
  void OnHideGame(bool gameIsShown);

  bool IsLoggedIn() const;
  /// Unless an account is logged in already. A login that ends in an error calls `failed`; one
  /// that the player calls off calls nothing.
  void FBLogin(facebookCompletedDelegate completion, std::function<void()> failed = {});
  void LogOut();
  /// The scores are only logged.
  void QueryScores();
  void SetScore() {}
  void GetFacebookInformation();

  void AuthCallback(const platform::SocialResult& result);
  void FBGetProfilePicCallback(const platform::SocialResult& result);
  void FBFriendsCallback(const platform::SocialResult& result);
  void FBGetScoresCallback(const platform::SocialResult& result);
  void FBGetNameCallback(const platform::SocialResult& result);
  void CallbackFinished();

 private:
  using Handler = void (FacebookConnection::*)(const platform::SocialResult&);
  /// A callback that does nothing once this component is gone.
  platform::SocialClient::Done To(Handler handler);

  std::function<void()> loginFailed;
};

}  // namespace wex
