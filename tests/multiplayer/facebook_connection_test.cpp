#include "multiplayer/facebook_connection.h"

#include "platform/clock.h"
#include "platform/graphics/sprite.h"
#include "platform/log.h"
#include "scenes/run_long.h"
#include "services/user_settings.h"
#include "services/wex_helper.h"
#include "settings.h"
#include "support/engine_test.h"
#include "support/scripted_social.h"

namespace wex::testing {
namespace {

using Calls = std::vector<std::string>;

constexpr char kPicturePath[] = "/me/picture?type=square&height=128&width=128";
constexpr char kLogin[] = "login public_profile user_friends";

class SocialLink : public EngineTest {
 protected:
  FacebookConnection& Create() {
    platform::SetSocialClient(network);
    BuildScene(CreateRunLongObjects);
    return *platform::FindOfType<FacebookConnection>();
  }
  void LogIn(FacebookConnection& link) {
    link.FBLogin([this] { ++completions; }, [this] { ++failures; });
  }

  std::shared_ptr<ScriptedSocial> network = std::make_shared<ScriptedSocial>();
  int completions = 0;
  int failures = 0;
};

TEST_F(SocialLink, InitialisesTheClientAndHoldsTheGameWhileItIsCovered) {
  Create();
  EXPECT_TRUE(network->calls.empty());
  network->initialised = true;
  network->initialisationDone();
  EXPECT_EQ(network->calls, Calls{"activate"});

  network->gameShown(false);
  EXPECT_EQ(platform::TimeScale(), 0);
  network->gameShown(true);
  EXPECT_EQ(platform::TimeScale(), 1);
}

TEST_F(SocialLink, AnAccountThatIsLoggedInAlreadyIsOnlyAskedForItsPicture) {
  network->initialised = network->loggedIn = true;
  LogIn(Create());
  EXPECT_EQ(network->calls, (Calls{"activate", kPicturePath}));
  EXPECT_EQ(completions, 0);
}

TEST_F(SocialLink, ALoginFetchesPictureAndFriendsAndInvitesThem) {
  FacebookConnection& link = Create();
  link.QueryScores();
  link.LogOut();
  LogIn(link);
  network->AcceptLogin();
  network->Answer({.picture = std::make_shared<platform::Texture>(128, 128)});
  network->Answer({.rawReply = R"({"data": [{"name": "Ann", "id": "7"}]})"});
  link.QueryScores();

  EXPECT_EQ(
      network->calls,
      (Calls{kLogin, kPicturePath, "/me/friends", "invite Come play this great game!",
             std::string("/") + settings::kSocialAppId + "/scores?fields=score,user.limit(30)"}));
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(Logged("friend: 'Ann', id: 7"), 1);
  EXPECT_TRUE(WexHelper::LoadPNG("facebook.png"));
  EXPECT_EQ(UserSettings::gamerAvatarName, "facebook");
  EXPECT_EQ(UserSettings::gamerAvatarSource, UserSettings::SOURCE::FACEBOOK);
}

TEST_F(SocialLink, OnlyALoginThatEndsInAnErrorIsAFailure) {
  FacebookConnection& link = Create();
  LogIn(link);
  network->Answer({.cancelled = true});
  EXPECT_EQ(failures, 0);
  LogIn(link);
  network->Answer({.error = "offline"});
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(network->calls, (Calls{kLogin, kLogin}));
}

TEST_F(SocialLink, RepliesThatBringNothingLeaveTheProfileAloneButComplete) {
  FacebookConnection& link = Create();
  LogIn(link);
  link.FBGetProfilePicCallback({});
  link.FBGetProfilePicCallback({.error = "gone"});
  link.FBFriendsCallback({.cancelled = true, .rawReply = R"({"data": []})"});
  EXPECT_EQ(completions, 3);
  EXPECT_EQ(UserSettings::gamerAvatarName, "");
  EXPECT_EQ(UserSettings::facebookFriends, "");

  link.facebookCompleted = [] { throw platform::Failure("out of tea"); };
  link.FBGetScoresCallback({});
  EXPECT_EQ(Logged("delegate.  The Exception Message is: out of tea"), 1);
}

TEST_F(SocialLink, SurvivesAFriendsReplyOfAnyShape) {
  FacebookConnection& link = Create();
  const std::pair<std::string, bool> replies[] = {
      {"", false},
      {"<html>", false},
      {"[1]", false},
      {R"({"data": 3})", false},
      {std::string(100'000, '['), false},
      {R"({"data": [1, null, [], {"name": {}, "id": 4}]})", true},
  };
  for (const auto& [reply, invites] : replies) {
    network->calls.clear();
    link.FBFriendsCallback({.rawReply = reply});
    EXPECT_EQ(!network->calls.empty(), invites) << reply.substr(0, 50);
  }
}

TEST_F(SocialLink, ANameReplyJoinsThePartsThatAreThere) {
  FacebookConnection& link = Create();
  const std::pair<const char*, const char*> replies[] = {
      {R"({"first_name": " Ann ", "last_name": " "})", "Ann"},
      {R"({"first_name": "Ann", "last_name": "Apple"})", "Ann Apple"},
      {"nonsense", "Ann Apple"},
  };
  for (const auto& [reply, name] : replies) {
    link.FBGetNameCallback({.rawReply = reply});
    EXPECT_EQ(UserSettings::gamerTag, name);
  }
  EXPECT_EQ(UserSettings::gamerTagSource, UserSettings::SOURCE::FACEBOOK);
}

}  // namespace
}  // namespace wex::testing
