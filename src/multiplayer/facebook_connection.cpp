/*
 * Talks to the social client for login, picture, friends and scores, and puts what it learns into
 * UserSettings. FBLogin stores the caller's callbacks, AuthCallback then starts the picture and
 * friends requests, and each of their handlers ends in CallbackFinished, which runs the stored
 * completion. Handlers are bound through To, so an answer that arrives after the component has
 * gone is dropped.
 */
#include "multiplayer/facebook_connection.h"

#include "platform/clock.h"
#include "platform/log.h"
#include "platform/strings.h"
#include "services/user_settings.h"
#include "services/wex_helper.h"
#include "settings.h"

namespace wex {
namespace {

using platform::BoolText;
using platform::Log;
using platform::Social;
using platform::SocialResult;

constexpr char kPicturePath[] = "/me/picture?type=square&height=128&width=128";
constexpr char kFriendsPath[] = "/me/friends";
constexpr char kScoresQuery[] = "/scores?fields=score,user.limit(30)";
constexpr char kInvitation[] = "Come play this great game!";

void LogFrom(const char* handler, const std::string& text) {
  Log(std::string("FacebookConnection::") + handler + ", " + text);
}

/// Logs how a request ended. True when it was neither an error nor cancelled.
bool Answered(const char* handler, const SocialResult& result) {
  // The error is tested first, so a result that is also marked as cancelled is logged as an error.
  if (!result.error.empty()) {
    LogFrom(handler, "there was an Error: " + result.error);
    return false;
  }
  if (result.cancelled) {
    LogFrom(handler, "the operation was cancelled");
    return false;
  }
  LogFrom(handler, "result: " + result.rawReply);
  return true;
}

// The three saves are independent: one that fails is logged and does not stop the others. The
// picture alone is not enough, since the avatar's source and name are what mark it as the chosen
// one.
void AdoptPicture(const TexturePtr& picture) {
  const auto report = [](const char* what, bool saved) {
    LogFrom("getProfilePic", std::string("saved the ") + what + ": " + BoolText(saved));
  };
  report("picture", WexHelper::SaveTextureToFile(picture, UserSettings::FACEBOOK_FILE_NAME));
  report("source", UserSettings::SaveGamerAvatarSource(UserSettings::SOURCE::FACEBOOK));
  report("name", UserSettings::SaveGamerAvatarName(UserSettings::AVATAR_FACEBOOK_NAME));
}

// Takes the friends from UserSettings, not from the reply, so the reply must be saved before this
// is called. The list is only logged; the invitation itself is not addressed to particular
// friends.
void InviteFriends() {
  if (!UserSettings::friendsList) {
    LogFrom("FBFriendsCallback", "UserSettings.friendsList IS NULL");
    return;
  }
  for (const platform::Json& each : *UserSettings::friendsList) {
    LogFrom("FBFriendsCallback", "friend: '" + each.TextOf("name") + "', id: " + each.TextOf("id"));
  }
  Social().Invite(kInvitation, [](const SocialResult& result) {
    LogFrom("Invite", "error: " + result.error + ", cancelled: " + BoolText(result.cancelled) +
                          ", reply: " + result.rawReply);
  });
}

// Joins the parts that are not blank, so no stray space is left: " Sam " with a blank last name
// gives "Sam". A reply that cannot be parsed gives an empty string, which the caller takes as no
// name.
std::string FullName(const std::string& reply) {
  const auto person = platform::Json::Parse(reply);
  if (!person) return {};
  std::vector<std::string> parts;
  for (const char* member : {"first_name", "last_name"}) {
    const std::string part = person->TextOf(member);
    if (!platform::IsBlank(part)) parts.emplace_back(platform::Trim(part));
  }
  return platform::Join(parts, " ");
}

}  // namespace

// Holds a Ref and not a bare pointer, because the answer may come after the scene with this
// component has been left.
platform::SocialClient::Done FacebookConnection::To(Handler handler) {
  return [self = Ref(this), handler](const SocialResult& result) {
    if (self) (self.Get()->*handler)(result);
  };
}

void FacebookConnection::OnCreated() {
  // The client can already be initialised when this component is created. Then there is no SetInit
  // to wait for, and a logged in account has its picture fetched again straight away.
  if (Social().IsInitialised()) {
    Social().ActivateApp();
    if (IsLoggedIn()) Social().Get(kPicturePath, To(&FacebookConnection::FBGetProfilePicCallback));
    return;
  }
  const Ref self(this);
  Social().Initialise(
      [self] {
        if (self) self->SetInit();
      },
      [self](bool shown) {
        if (self) self->OnHideGame(shown);
      });
}

void FacebookConnection::SetInit() {
  LogFrom("SetInit", "logged in: " + BoolText(IsLoggedIn()) +
                         ", initialised: " + BoolText(Social().IsInitialised()));
  if (Social().IsInitialised()) {
    Social().ActivateApp();
  } else {
    LogFrom("SetInit", "the social client failed to initialise");
  }
}

// Stops game time while the game is hidden. Showing it sets the scale to 1, whatever it was
// before.
void FacebookConnection::OnHideGame(bool gameIsShown) {
  platform::SetTimeScale(gameIsShown ? 1 : 0);
}

bool FacebookConnection::IsLoggedIn() const { return Social().IsLoggedIn(); }

void FacebookConnection::FBLogin(facebookCompletedDelegate completion,
                                 std::function<void()> failed) {
  Log("FBLogin");
  Log(std::string("FBLogin, fcd: ") + (completion ? "set" : "none"));
  // Stored before the login test, because a caller that is already logged in goes on to
  // GetFacebookInformation, whose answers need this completion. Each call replaces the earlier
  // callbacks.
  facebookCompleted = std::move(completion);
  loginFailed = std::move(failed);
  if (IsLoggedIn()) return;

  const std::vector<std::string> permissions{"public_profile", "user_friends"};
  Log("FBLogin, permissions: " + platform::Join(permissions, ", "));
  Social().LogIn(permissions, To(&FacebookConnection::AuthCallback));
}

void FacebookConnection::LogOut() {
  if (IsLoggedIn()) Social().LogOut();
}

void FacebookConnection::QueryScores() {
  if (!IsLoggedIn()) return;
  Social().Get(std::string("/") + settings::kSocialAppId + kScoresQuery,
               To(&FacebookConnection::FBGetScoresCallback));
}

void FacebookConnection::AuthCallback(const SocialResult& result) {
  if (!result.error.empty()) {
    Log("AuthCallback, there was an Error which is: " + result.error);
    // Only an error reaches the failure callback. A login that ends without an error and without
    // an account is just logged, and neither callback runs.
    if (loginFailed) loginFailed();
  } else if (IsLoggedIn()) {
    Log("AuthCallback, the account is logged in");
    GetFacebookInformation();
  } else {
    Log("AuthCallback, the account is not logged in");
  }
}

void FacebookConnection::GetFacebookInformation() {
  LogFrom("GetFacebookInformation", "logged in: " + BoolText(IsLoggedIn()));
  if (!IsLoggedIn()) return;
  // Two separate requests, each ending in CallbackFinished, so one call normally runs the
  // completion twice. Their answers may come in either order.
  Social().Get(kPicturePath, To(&FacebookConnection::FBGetProfilePicCallback));
  Social().Get(kFriendsPath, To(&FacebookConnection::FBFriendsCallback));
}

void FacebookConnection::FBGetProfilePicCallback(const SocialResult& result) {
  if (Answered("getProfilePic", result)) {
    if (result.picture) {
      AdoptPicture(result.picture);
    } else {
      LogFrom("getProfilePic", "there is NO photo");
    }
  }
  // Reached after errors and missing pictures too, so the completion means that a request has
  // ended, not that it succeeded.
  CallbackFinished();
}

void FacebookConnection::FBFriendsCallback(const SocialResult& result) {
  if (Answered("FBFriendsCallback", result)) {
    // Must come before InviteFriends, which reads the stored list.
    UserSettings::SaveFacebookFriends(result.rawReply);
    InviteFriends();
  }
  CallbackFinished();
}

void FacebookConnection::FBGetScoresCallback(const SocialResult& result) {
  // Called for its logging alone; the outcome makes no difference to what follows.
  Answered("FBGetScoresCallback", result);
  CallbackFinished();
}

void FacebookConnection::FBGetNameCallback(const SocialResult& result) {
  if (Answered("getName", result)) {
    const std::string fullName = FullName(result.rawReply);
    LogFrom("getName", "fullName: '" + fullName + "'");
    // An empty name leaves the present gamer tag and its source untouched.
    if (!fullName.empty()) {
      UserSettings::SaveGamerTag(fullName);
      UserSettings::SaveGamerTagSource(UserSettings::SOURCE::FACEBOOK);
    }
  }
  CallbackFinished();
}

void FacebookConnection::CallbackFinished() {
  // A standard exception from the completion is logged and ends here, so it does not pass into the
  // social client that delivered the answer.
  try {
    // A copy, because the completion may log in again.
    if (const auto completion = facebookCompleted) completion();
  } catch (const std::exception& error) {
    LogFrom("CallbackFinished",
            std::string("there was an Exception when trying to call the delegate.  The Exception "
                        "Message is: ") +
                error.what());
  }
}

}  // namespace wex
