/*
 * Checks the helper functions one by one: text, time and number formatting, lookups by threshold,
 * pictures on disk, scene searches, component copies, geometry, mail addresses and the string
 * cipher. Most tests call a function directly and compare what it returns. The picture and mail
 * tests also work through shared state: the save folder, the captured log lines, the device
 * configuration and the list of opened addresses.
 */
#include "services/wex_helper.h"

#include <gmock/gmock.h>

#include "platform/graphics/sprite.h"
#include "platform/storage/files.h"
#include "services/device_specifics.h"
#include "services/user_settings.h"
#include "session/custom_button.h"
#include "session/slider_clicked.h"
#include "support/disk_faults.h"
#include "support/services_test.h"

namespace wex::testing {
namespace {

using namespace platform;
using ::testing::EndsWith;
using ::testing::MatchesRegex;
using Helper = ServicesTest;

// Each added line is closed by its own \r\n, so the empty one leaves a bare pair. Only the end of
// the buffer is compared, since it may already hold text from the start of the run.
TEST_F(Helper, TheDebugBufferKeepsEveryLine) {
  WexHelper::AddDebug("one");
  WexHelper::AddDebug("");
  EXPECT_THAT(WexHelper::DebugString(), EndsWith("\r\none\r\n\r\n"));
  EXPECT_EQ(logLines.back(), "");
}

// Hours are not folded into days, and without the hours field the minutes take them over: 3725 s
// is 62 * 60 + 5.
TEST_F(Helper, TheFirstFieldOfATimeCarriesTheWholeSpan) {
  EXPECT_EQ(WexHelper::GetTimeString(3725, true), "01h:02m:05s");
  EXPECT_EQ(WexHelper::GetTimeString(25L * 3600, true), "25h:00m:00s");
  EXPECT_EQ(WexHelper::GetTimeString(3725, false), "62m:05s");
}

// A limit still belongs to the band below it: 1100 gives 35 and 1101 gives 30, down to 10 for
// 10001. The frames change at levels 2, 5 and 10.
TEST_F(Helper, DividersAndFramesChangeAtTheirLimits) {
  for (const auto& [limit, below] :
       {std::pair{1100, 35}, {2250, 30}, {3500, 25}, {5000, 20}, {10000, 15}}) {
    EXPECT_EQ(WexHelper::GetDivider(limit), below);
    EXPECT_EQ(WexHelper::GetDivider(limit + 1), below - 5);
  }
  using enum FrameType;
  for (const auto& [level, frame] :
       {std::pair{1, WOOD}, {2, BRONZE}, {4, BRONZE}, {5, SILVER}, {9, SILVER}, {10, GOLD}}) {
    UserSettings::playersCurrentXPLevel = level;
    EXPECT_EQ(WexHelper::GetFrameTypeBasedOnScore(), frame) << level;
  }
}

TEST_F(Helper, Names) {
  // The names are random, so a single draw could miss a character that does not belong.
  for (int i = 0; i < 50; ++i) {
    EXPECT_THAT(WexHelper::GetRandomName(true), MatchesRegex("[0-9A-Za-z]{8}"));
    EXPECT_THAT(WexHelper::GetRandomName(false), MatchesRegex("[0-9A-Za-z#@$^*()]{10}"));
  }
  EXPECT_THAT(WexHelper::GetFriendlyFileName(),
              MatchesRegex("WeX-..-..-...._..-..-..-[AP]M\\.png"));
  // Case and surrounding blanks are ignored but part of a name is no match. A blank name gives -1
  // even when the list holds the same blank.
  EXPECT_EQ(WexHelper::DoesNameExistInList(" Zombie ", {"ghost", "zombie "}), 1);
  EXPECT_EQ(WexHelper::DoesNameExistInList("Zom", {"zombie"}), 0);
  EXPECT_EQ(WexHelper::DoesNameExistInList(" ", {" "}), -1);
  // The sum runs over UTF-16 units, not bytes or code points: the last character counts as its two
  // surrogates, 0xD83E and 0xDDDF.
  EXPECT_EQ(WexHelper::ConvertStringToInt("Aä\U0001F9DF"), 'A' + 0xE4 + 0xD83E + 0xDDDF);
}

TEST_F(Helper, APictureIsSavedWholeOrTheEarlierOneStays) {
  ASSERT_TRUE(WexHelper::SaveTextureToFile(std::make_shared<Texture>(3, 2), "avatar.png"));
  bool saved = true;
  {
    // The full disk lasts only for this block, so that the checks below read the folder under
    // normal conditions. A width of 3 then proves that the earlier picture survived.
    const FullDisk full;
    saved = WexHelper::SaveTextureToFile(std::make_shared<Texture>(9, 9), "avatar.png");
  }
  EXPECT_FALSE(saved);
  EXPECT_EQ(Logged("SaveTextureToFile, there was an Exception"), 1);
  EXPECT_EQ(WexHelper::LoadPNG("avatar.png")->Width(), 3);

  WriteFile(SaveFilePath("avatar.png"), "no picture");
  logLines.clear();
  EXPECT_FALSE(WexHelper::LoadPNG("avatar.png"));
  EXPECT_EQ(logLines.size(), 1);
  // Saving no texture takes the file away: the first call finds one and succeeds, the second has
  // nothing left to remove.
  EXPECT_TRUE(WexHelper::SaveTextureToFile(nullptr, "avatar.png"));
  EXPECT_FALSE(WexHelper::SaveTextureToFile(nullptr, "avatar.png"));
  EXPECT_FALSE(WexHelper::LoadPNG("avatar.png"));
}

TEST_F(Helper, SearchesSeeWhatIsSwitchedOff) {
  SceneObject& dialog = CreateObject("Pause dialog").SetActive(false);
  SceneObject& button = dialog.AddChild("Panel").AddChild("Quit button");
  // The search matches part of a name, minds the case and looks below inactive parents. A blank
  // name finds nothing.
  EXPECT_EQ(WexHelper::GetSceneObject("Quit").Get(), &button);
  EXPECT_FALSE(WexHelper::GetSceneObject("quit") || WexHelper::GetSceneObject(" "));
  EXPECT_EQ(WexHelper::FindObject(dialog, "Quit button").Get(), &button);
  EXPECT_THAT(WexHelper::GetRootObjects(), ::testing::Contains(Ref(dialog)));
  WexHelper::SetNotToBeDestroyed({dialog});
  EXPECT_THAT(WexHelper::GetRootObjects(), ::testing::Not(::testing::Contains(Ref(dialog))));
}

// Copying between different component types yields nothing. Between equal types the fields are
// taken over, while the link to the owning object must stay, or the button would act on the
// model's object.
TEST_F(Helper, ACopiedComponentKeepsItsOwnObject) {
  SceneObject& first = CreateObject("First");
  auto& button = first.Add<CustomButton>();
  auto& model = CreateObject("Second").Add<CustomButton>();
  model.SetLanguageLabel("Quit");
  first.Add<sliderClicked>();
  EXPECT_FALSE(WexHelper::GetCopyOf(button, *first.Get<sliderClicked>()));
  EXPECT_EQ(WexHelper::GetCopyOf(button, model)->languageLabel, "Quit");
  EXPECT_EQ(&button.Object(), &first);
}

TEST_F(Helper, DirectionsGoBySectorsAboutTheAxes) {
  using enum Direction;
  float degrees = 0;
  for (const Direction expected :
       {RIGHT, UP_RIGHT, UP, UP_LEFT, LEFT, DOWN_LEFT, DOWN, DOWN_RIGHT}) {
    for (const float off : {-22.4f, 0.0f, 22.4f}) {
      const Vec2 from{3, -2};
      EXPECT_EQ(WexHelper::CalculateDirection(from + Vec2{5, 0}.Rotated(degrees + off), from),
                expected)
          << degrees + off;
    }
    degrees += 45;
  }
}

TEST_F(Helper, PointsInPolygonsAndTriangles) {
  const Polygon square = {FPoint{0, 0}, FPoint{1, 0}, FPoint{1, 1}, FPoint{0, 1}, std::nullopt};
  EXPECT_TRUE(WexHelper::IsPointInPolygon4(square, {0.5f, 0.5f}));
  // A point on the upper edge counts as inside and one on the lower edge does not.
  EXPECT_TRUE(WexHelper::IsPointInPolygon4(square, {0.5f, 1}));
  EXPECT_FALSE(WexHelper::IsPointInPolygon4(square, {0.5f, 0}));
  EXPECT_FALSE(WexHelper::IsPointInPolygon4(square, {1.5f, 0.5f}));
  EXPECT_FALSE(WexHelper::IsPointInPolygon4({}, {}));
  // Both functions must agree whichever way round the corners are given.
  for (const auto inside : {WexHelper::PointInTriangle, WexHelper::intpoint_inside_trigon}) {
    EXPECT_TRUE(inside({1, 1}, {0, 0}, {4, 0}, {0, 4}));
    EXPECT_TRUE(inside({1, 1}, {0, 0}, {0, 4}, {4, 0}));
    EXPECT_FALSE(inside({3, 3}, {0, 0}, {4, 0}, {0, 4}));
  }
}

TEST_F(Helper, AFeedbackMailIsEscaped) {
  // The model is set before the restart so that the mail is built from it. Its ampersand has to be
  // escaped, as a bare one would end the body field; ü becomes its two UTF-8 bytes.
  config.device.model = "A&B +ü";
  Reboot();
  WexHelper::SendEmail(std::nullopt);
  EXPECT_THAT(
      openedAddresses.at(0),
      MatchesRegex(
          "mailto:.*\\?subject=FEEDBACK%2fSUGGESTION&body=Please%20Enter.*A%26B%20%2b%c3%bc%0a.*"));
}

// A wrong phrase must not give the text back, and input that is not Base64 gives no result at all.
TEST_F(Helper, TheStringCipherOpensOnlyWithItsPhrase) {
  for (const char* text : {"", "Grüße aus dem Dorf"}) {
    const std::string cipher = DeviceSpecifics::Encrypt(text, "phrase");
    EXPECT_EQ(DeviceSpecifics::Decrypt(cipher, "phrase"), text);
    EXPECT_NE(DeviceSpecifics::Decrypt(cipher, "another"), text);
  }
  EXPECT_FALSE(DeviceSpecifics::Decrypt("not Base64!", "phrase"));
}

}  // namespace
}  // namespace wex::testing
