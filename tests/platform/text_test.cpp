/*
 * Checks how text is decoded, broken into lines, styled by markup, fitted to its box and drawn.
 * Questions about layout go to SetText and MeasureText, which need no scene. Questions about
 * appearance put a label or a mesh in the middle of the stage and measure the pixels it leaves.
 */
#include "platform/graphics/text_layout.h"
#include "stage.h"

namespace wex::testing {
namespace {

using namespace platform;

class Texts : public Stage {
 protected:
  static Text& Label(std::string words, Vec2 size = {300, 160}) {
    SceneObject& object = CreateObject("Label", kMiddle);
    object.Add<Widget>(size);
    auto& text = object.Add<Text>();
    text.text = std::move(words);
    return text;
  }

  /// The letters as they are set, with a bar between lines.
  static std::string Lines(std::string_view text, const TextStyle& style = {}, float width = 0) {
    const TextLayout layout = SetText(text, style, width);
    std::u32string lines;
    for (std::size_t i = 0; i < layout.letters.size(); ++i) {
      // A change of height between neighbouring letters counts as a new line. Blank lines hold no
      // letters and therefore do not show in the result.
      if (i > 0 && layout.letters[i].origin.y != layout.letters[i - 1].origin.y) lines += '|';
      lines += layout.letters[i].glyph->character;
    }
    return EncodeUtf8(lines);
  }
};

TEST_F(Texts, BrokenUtf8ReadsAsReplacementCharacters) {
  // The broken ones are a stray continuation byte, two sequences cut short, an overlong form, a
  // surrogate, a byte that UTF-8 does not use and a value above U+10FFFF. Each becomes one
  // replacement character, however many bytes it spans.
  const std::pair<std::string, std::u32string> cases[] = {
      {"aß€😀", U"aß€😀"},  // whole characters of two, three and four bytes
      {"\x80z", U"\ufffdz"},
      {"\xe2\x82z", U"\ufffdz"},
      {"\xf0\x9f", U"\ufffd"},
      {"\xc0\xaf", U"\ufffd"},
      {"\xed\xa0\x80", U"\ufffd"},
      {"\xff", U"\ufffd"},
      {"\xf4\x90\x80\x80", U"\ufffd"},
  };
  for (const auto& [bytes, characters] : cases) {
    EXPECT_EQ(DecodeUtf8(bytes), characters);
    EXPECT_EQ(DecodeUtf8(EncodeUtf8(characters)), characters);
    // The labels pile up in the middle and are drawn together by the capture at the end, so
    // drawing has to cope with all of them.
    Label(bytes);
  }
  EXPECT_GT(InkBounds().width, 0);
}

TEST_F(Texts, BreaksLinesAtLineEndsSpacesAndHyphens) {
  const float width = MeasureText("one two", {}).x;
  // The box is exactly as wide as "one two", so the three spaces at the break must neither be
  // drawn nor take up room.
  EXPECT_EQ(Lines("one two   one two", {}, width), "one two|one two");
  EXPECT_EQ(Lines("one two-three", {}, width + 20), "one two-|three");
  // Narrower than a single letter, yet each line takes one, so the breaking comes to an end.
  EXPECT_EQ(Lines("mmm", {}, 1), "m|m|m");
  EXPECT_EQ(Lines("a\r\nb\nc\rd"), "a|b|c|d");
  EXPECT_EQ(MeasureText("a\r\n\r\nb", {}), MeasureText("a\n\nb", {}));
  EXPECT_FLOAT_EQ(MeasureText("a\n\nb", {}).y, 3 * MeasureText("a", {}).y);
}

TEST_F(Texts, ReadsMarkupAndSurvivesBadMarkup) {
  // Tags may close in the wrong order or not at all. Those with an unusable value stay in the text
  // as they were written.
  const std::pair<const char*, const char*> cases[] = {
      {"<color=red>a<size=50>b</color>c</size>", "abc"},
      {"</color></size>a<color=#00ff00>b", "ab"},
      {"<size=999999>a", "a"},
      {"1 < 2 <color=nope> <size=-3> <size=", "1 < 2 <color=nope> <size=-3> <size="},
  };
  for (const auto& [marked, shown] : cases) EXPECT_EQ(Lines(marked), shown);
  EXPECT_EQ(Lines("<size=9>a", {.markup = false}), "<size=9>a");

  const TextLayout layout =
      SetText("<color=red><color=#0000ff>a</color><size=64>b</color>c", {}, 0);
  EXPECT_EQ(layout.letters[0].color, kBlue);
  EXPECT_EQ(layout.letters[1].color, kRed);
  EXPECT_EQ(layout.letters[2].color, std::nullopt);
  EXPECT_EQ(layout.letters[2].size, 64);
}

TEST_F(Texts, ShrinksToFitRatherThanBreakAWord) {
  Text& text = Label("Hi", {120, 100});
  EXPECT_EQ(text.FittedSize(), 32);
  text.text = "Einstellungen";
  EXPECT_LT(text.FittedSize(), 24);
  EXPECT_TRUE(text.Fits());
  EXPECT_NEAR(InkBounds().width, 116, 5);
  // Too much for the box even at the smallest size, which Fits must admit.
  text.text = std::string(400, 'W');
  EXPECT_FALSE(text.Fits());
}

TEST_F(Texts, CapitalsStandInTheMiddleInEitherFontAndOutlinesGrowEvenly) {
  Text& text = Label("HOH");
  for (const char* font : {"Fonts/Big_Bottom_Typeface_Normal", "Fonts/Quicksand-Bold"}) {
    SCOPED_TRACE(font);
    // Replaces the whole style, so the outline of the font before does not carry over into the
    // plain measurement.
    text.style = {.font = LoadFont(font), .size = 80};
    const Rect plain = InkBounds();
    EXPECT_LT(Distance(plain.Centre(), kMiddle), 2);
    text.style.outline = 6;
    text.style.outlineColor = kRed;
    const Rect outlined = InkBounds();
    EXPECT_LT(Distance(outlined.Centre(), plain.Centre()), 1.5f);
    // An outline of 6 adds 6 on each side, so 12 to both width and height.
    EXPECT_LT(Distance(outlined.Size(), plain.Size() + Vec2{12, 12}), 3);
  }
}

TEST_F(Texts, MissingLettersComeFromTheFallbackFont) {
  const FontPtr fallback = LoadFont("Fonts/Fallback");
  const FontPtr wide = LoadFont("Fonts/FallbackWide");
  // A Latin, a Cyrillic and a Chinese letter: the first comes from the main font, the others from
  // one fallback each. The check of the ink rules out an empty glyph.
  const TextLayout layout = SetText("aЖ村", {}, 0);
  EXPECT_NE(layout.letters[0].glyph->font, fallback.get());
  EXPECT_EQ(layout.letters[1].glyph->font, fallback.get());
  EXPECT_EQ(layout.letters[2].glyph->font, wide.get());
  EXPECT_GT(layout.letters[2].glyph->ink.width, 0);
}

TEST_F(Texts, AMeshHangsFromTheAlignedPoint) {
  auto& mesh = CreateObject("Mesh", kMiddle).Add<TextMesh>();
  mesh.text = "Hello";
  mesh.pixelsPerUnit = 0.5f;
  // Aligned to the upper left, the mesh has its position at the left edge and, as y grows upwards,
  // at the greatest y of its bounds.
  mesh.style = {.size = 20, .align = Align::UpperLeft};
  EXPECT_NEAR(mesh.Bounds().x, kMiddle.x, 0.01f);
  EXPECT_NEAR(mesh.Bounds().Max().y, kMiddle.y, 0.01f);
  EXPECT_LT(Distance(InkBounds().Centre(), mesh.Bounds().Centre()), 3);
}

}  // namespace
}  // namespace wex::testing
