#include "stage.h"

namespace wex::testing {
namespace {

using namespace platform;
using namespace std::string_literals;

using Png = EngineTest;

TEST_F(Png, KeepsPixelsAndCarriesTexts) {
  const Color faint = Color::Hex(0x336699, 0.2f);
  Texture texture(3, 2);
  texture.SetPixel(2, 0, faint);
  texture.SetPixel(3, 0, kRed);
  const std::string bytes = EncodePng(texture, {{"Title", "Village"}});
  // The last four bytes are the chunk's check sum.
  EXPECT_NE(bytes.find("\0\0\0\rtEXtTitle\0Village\xcb\x06\xb4\x54"s), bytes.npos);

  const TexturePtr decoded = DecodePng(bytes);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->Pixel(2, 0), faint);
  EXPECT_EQ(decoded->Pixel(9, -9), faint);
  EXPECT_EQ(decoded->Pixel(0, 1).a, 0);
}

TEST_F(Png, RefusesWhatIsNotOneOrIsAbsurd) {
  const std::string good = EncodePng(Texture(64, 64));
  const std::pair<const char*, std::string> cases[] = {
      {"empty", ""},
      {"another format", "GIF89a" + good.substr(6)},
      {"cut short", good.substr(0, good.size() - 30)},
      {"only a header", good.substr(0, 34)},
      {"too wide", EncodePng(Texture(9000, 1))},
      {"claims billions of rows", std::string(good).replace(20, 4, "\x7f\xff\xff\xff")},
  };
  for (const auto& [name, bytes] : cases) {
    logLines.clear();
    EXPECT_FALSE(DecodePng(bytes)) << name;
    EXPECT_EQ(Logged("not a PNG"), 1) << name;
  }
}

}  // namespace
}  // namespace wex::testing
