/*
 * Exercises the language support from the raw text format up to the widgets that show the
 * translated strings. The parser tests feed texts straight to `ParseLanguage`, while the lookup
 * tests choose a language and then ask `Translate`. A language reaches the lookups in two ways:
 * `Choose` sets the field and loads the table at once, and `Reboot` makes the start-up code work
 * it out from the store. The two treat an unknown code differently, so it matters which one a test
 * uses.
 */
#include "platform/graphics/sprite.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "platform/ui/widgets.h"
#include "services/dont_destroy.h"
#include "services/user_settings.h"
#include "services/wex_helper.h"
#include "session/custom_button.h"
#include "settings.h"
#include "support/disk_faults.h"
#include "support/mutation.h"
#include "support/services_test.h"

namespace wex::testing {
namespace {

using namespace platform;

class Languages : public ServicesTest {
 protected:
  // Sets the field and loads the table itself, without the start-up fallback: an unknown code such
  // as "fr" stays chosen and leaves the lookups without texts.
  static void Choose(const std::string& code) {
    UserSettings::gamerChosenLanguage = code;
    DontDestroy::Instance->GetLanguageStrings(code);
  }
  /// Makes this the British text.
  void UseText(const std::string& text) {
    // The new resource folder holds nothing but this one text, so other resources are reported as
    // missing during the restart. That log line has to be allowed before `Reboot`, which is also
    // what makes the new text take effect.
    config.resourceFolder = config.saveFolder + "/data";
    WriteFile(config.resourceFolder + "/Text/GBEnglish.txt", text);
    AllowLog("Missing resource");
    Reboot();
  }
};

TEST_F(Languages, TheThreeTextsParseAndHoldTheSameKeys) {
  // Holds the union of the keys. Comparing every table with the union, not with one chosen
  // language, finds a key that is absent from any of the three.
  LanguageTable all;
  std::map<std::string, LanguageTable> tables;
  for (const char* code : {"gb", "us", "d"}) {
    const auto table = WexHelper::ReadInLanguageStrings(code);
    // The log line quotes the language text before the exception message, so the failure output is
    // cut to start at the message.
    ASSERT_TRUE(table) << logLines.back().substr(logLines.back().rfind("The Exception"));
    all.insert(table->begin(), table->end());
    tables[code] = *table;
  }
  // Guards against three empty tables, with which the loops below would pass without checking
  // anything.
  EXPECT_TRUE(all.contains("Round"));
  for (const auto& [code, table] : tables) {
    for (const auto& [key, text] : all)
      EXPECT_TRUE(table.contains(key)) << code << " lacks " << key;
  }
}

TEST_F(Languages, TheFormat) {
  // In values an underscore becomes a space and `<br\>` a line break; a second `~` ends the value.
  // Lines ahead of the first `##` count, yet a text with no `##` at all gives an empty table. A
  // `##` inside a line ends the value and drops the rest of that line, so `A~1##2~3` yields only A
  // = 1. A repeated key, even in another section, or a line of blanks fails the whole text.
  const std::pair<const char*, std::optional<LanguageTable>> cases[] = {
      {"## x\r\n# note\r\nA~Game_Over<br\\>Again\r\n", LanguageTable{{"A", "Game Over\r\nAgain"}}},
      {"##\n Title~A~B\nEmpty~", LanguageTable{{" Title", "A"}, {"Empty", ""}}},
      {"A~1\n##\nB~2\n##\nC~3", LanguageTable{{"A", "1"}, {"B", "2"}, {"C", "3"}}},
      {"##\nA~1##2~3\nB~4", LanguageTable{{"A", "1"}, {"B", "4"}}},
      {"A~1\nB~2", LanguageTable{}},
      {"##\nA~1\n##\nA~2", std::nullopt},
      {"##\nA~1\n  \nB~2", std::nullopt}};
  for (const auto& [text, table] : cases) EXPECT_EQ(ParseLanguage(text, "gb"), table) << text;
  // Only the section in which the second A turned up is quoted, not the whole text.
  EXPECT_EQ(Logged("language: 'gb'. languageText: '##\nA~2'. The Exception Message is: "), 1);
}

TEST_F(Languages, AMutatedTextGivesATableOrOneLogLine) {
  const std::string text = LoadText("Text/German").value();
  // The fixed seed gives the same random sequence on every run, so a failing round can be
  // repeated.
  std::mt19937 random(1);
  for (int round = 0; round < 300; ++round) {
    logLines.clear();
    const bool parsed = ParseLanguage(Mutated(text, random), "d").has_value();
    // The log is emptied in each round, so this counts the lines of one parse: none on success,
    // exactly one on failure.
    EXPECT_EQ(logLines.size(), parsed ? 0 : 1);
  }
}

TEST_F(Languages, MissingKeysAndUnknownCodes) {
  Choose("d");
  EXPECT_EQ(Translate("Cancel"), "Abbrechen");
  // Keys are case-sensitive, and the text for a missing key is itself in the chosen language. A
  // blank key gives an empty text instead.
  EXPECT_EQ(Translate("cancel"), "Fehlende Textzeichenfolge");
  EXPECT_EQ(Translate(" "), "");
  for (const char* british : {" GB ", ""}) {
    Choose(british);
    EXPECT_EQ(Translate("Cancel"), "Cancel");
  }
  Choose("fr");
  // No table belongs to "fr", so even a key that the other languages know is missing, and the
  // answer falls back to the English wording.
  EXPECT_EQ(Translate("Cancel"), "Missing text string");
  EXPECT_EQ(Logged("unknown language: 'fr'"), 1);
  EXPECT_EQ(Logged("UNKNOWN KEY: Cancel"), 1);
}

TEST_F(Languages, AStoredCodeThatIsBlankOrUnknownSpeaksEnglishAndStaysAsItIs) {
  for (const char* code : {"", " ", "xx", "fr", "D "}) {
    UserSettings::SaveGamerStringValue(code, UserSettings::gamerChosenLanguageConst);
    Reboot();
    // "D " is trimmed and lowered to "d" in memory, whereas the other codes end up as "gb". In
    // both cases the stored text keeps its original form.
    const bool german = std::string_view(code) == "D ";
    EXPECT_EQ(Translate("Cancel"), german ? "Abbrechen" : "Cancel") << code;
    EXPECT_EQ(UserSettings::gamerChosenLanguage, german ? "d" : "gb") << code;
    EXPECT_EQ(prefs::GetString(UserSettings::gamerChosenLanguageConst), code);
  }
  EXPECT_EQ(Logged("UNKNOWN KEY"), 0);
}

TEST_F(Languages, OnlyTheFirstRunFollowsTheSystem) {
  // The fixture has already started once in English, so the store holds a choice and the system
  // language is ignored at the next start.
  config.device.language = "German";
  Reboot();
  EXPECT_EQ(UserSettings::gamerChosenLanguage, "gb");
  {
    // Saving fails for as long as this object lives. The language "d" is worked out but cannot be
    // saved, and the texts must then stay English.
    const FailingStore failing;
    WexHelper::WorkOutInitialLanguage();
  }
  EXPECT_EQ(Logged("unable to save the new Chosen Language of: 'd'"), 1);
  EXPECT_EQ(Translate("Cancel"), "Cancel");

  // A folder that does not exist yet means an empty store, so this start counts as a first run and
  // follows the system language.
  config.saveFolder += "/new";
  Reboot();
  EXPECT_EQ(Translate("Cancel"), "Abbrechen");
}

TEST_F(Languages, WidgetsTakeTheirTextsAndMeasuresFromTheTable) {
  UseText("##\nGo~Off_we_go\nWidth~212.5\nAngle~-90\nVersionNumber~v VERSIONNUMBER");
  SceneObject& button = CreateObject("Button");
  const auto& widget = button.Add<Widget>(Vec2{100, 40});
  button.Add<CustomButton>();
  SceneObject& label = button.AddChild("Label");
  label.Add<Widget>();
  const auto& text = label.Add<Text>();

  // With false the label keeps its empty text; with true the text goes to the label below the
  // button, not to the button itself.
  WexHelper::SetCustomButton(button, "Go", false);
  EXPECT_EQ(text.text, "");
  WexHelper::SetCustomButton(button, "Go", true);
  EXPECT_EQ(text.text, "Off we go");
  WexHelper::SetCustomText(label, "VersionNumber");
  EXPECT_EQ(text.text, std::string("v ") + settings::kVersion);
  WexHelper::SetTextButton(label, "Go");
  // A null object must be tolerated. Only the last of these three calls decides the text checked
  // below.
  WexHelper::SetTextButton(nullptr, "Go");
  WexHelper::SetTextButton(button, "Width");
  EXPECT_EQ(text.text, "212.5");

  // The width replaces 100 and leaves the height of 40 alone, and -90 degrees reads back as 270.
  // "Off we go" is no number, so the later width call must not disturb the 212.5 already set.
  WexHelper::SetSceneObjectWidth(button, "Width");
  WexHelper::SetSceneObjectZRotation(button, "Angle");
  WexHelper::SetSceneObjectWidth(button, "Go");
  WexHelper::SetSceneObjectZRotation(nullptr, "Angle");
  EXPECT_EQ(widget.size, (Vec2{212.5f, 40}));
  EXPECT_EQ(button.Rotation(), 270);
  EXPECT_EQ(Logged("WexHelper::SetSceneObjectWidth"), 2);
  EXPECT_EQ(Logged("WexHelper::SetSceneObjectZRotation"), 2);
}

TEST_F(Languages, GermanPicturesAreOneChildFurther) {
  SceneObject& button = CreateObject("Button");
  button.Add<Widget>();
  const auto& image = button.Add<Image>();
  const auto texture = std::make_shared<Texture>(4, 2);
  for (const char* name : {"0", "1", "2"}) {
    // Each sprite bears the name of its child, so the name of the button's sprite tells which
    // child was picked.
    button.AddChild(name).Add<SpriteRenderer>(CreateSprite(texture, {0, 0, 1, 1}, {}, 100, name));
  }
  // The child index is one for a picture with text plus one for a language other than "gb" and
  // "us". German with text is 1 + 1 = 2, and the unknown "fr" without text is 0 + 1 = 1.
  const std::tuple<const char*, bool, const char*> cases[] = {{"gb", false, "0"},
                                                              {"us", true, "1"},
                                                              {"d", true, "2"},
                                                              {"d", false, "1"},
                                                              {"fr", false, "1"}};
  for (const auto& [code, withText, child] : cases) {
    UserSettings::gamerChosenLanguage = code;
    WexHelper::SetButtonImage(button, withText);
    EXPECT_EQ(image.sprite->Name(), child) << code;
  }
  EXPECT_EQ(Logged("unknown Gamer Choosen Language: 'fr"), 1);
  WexHelper::SetSceneObjectImage(button, "2");
  EXPECT_EQ(image.sprite->Name(), "2");
  // This form finds the button by its name and makes a sprite that covers the whole 4 by 2
  // texture.
  WexHelper::SetButtonImage("Button", texture);
  EXPECT_EQ(image.sprite->Area(), (Rect{0, 0, 4, 2}));
}

}  // namespace
}  // namespace wex::testing
