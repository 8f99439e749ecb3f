/*
 * Checks the PNG encoder and decoder. Pictures are encoded, decoded and compared pixel by pixel,
 * and damaged copies must be refused with one log line each. A file that might keep the decoder
 * busy for ever is decoded in a child process under a time limit, so the test can report it.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "stage.h"

namespace wex::testing {
namespace {

using namespace platform;
using namespace std::string_literals;

using Png = EngineTest;

/// Whether a child process decodes the picture; none when it has not finished within the limit,
/// so that a decoder that never ends fails the test instead of holding it.
std::optional<bool> DecodesInAChild(const std::string& bytes, std::chrono::seconds limit) {
  const pid_t child = fork();
  // The exit code carries the answer, 1 for a decoded picture. Leaving by _exit skips the cleanup
  // that belongs to the parent.
  if (child == 0) _exit(DecodePng(bytes) ? 1 : 0);
  const auto deadline = std::chrono::steady_clock::now() + limit;
  int status = 0;
  while (waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(child, SIGKILL);
      // Collects the killed child, which would otherwise stay behind as a zombie.
      waitpid(child, &status, 0);
      return std::nullopt;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // A child ended by a signal counts as not having decoded the picture.
  return WIFEXITED(status) && WEXITSTATUS(status) == 1;
}

std::string FromHex(std::string_view hex) {
  std::string bytes;
  for (std::size_t at = 0; at + 1 < hex.size(); at += 2) {
    bytes += static_cast<char>(std::stoi(std::string(hex.substr(at, 2)), nullptr, 16));
  }
  return bytes;
}

TEST_F(Png, KeepsPixelsAndCarriesTexts) {
  const Color faint = Color::Hex(0x336699, 0.2f);
  Texture texture(3, 2);
  texture.SetPixel(2, 0, faint);
  // Lies outside the three columns and must be ignored. If it were moved to the nearest pixel, it
  // would overwrite the faint one; reading outside, by contrast, does give the nearest pixel.
  texture.SetPixel(3, 0, kRed);
  // The text chunk holds 5 letters, a zero byte and 7 letters, which makes the length of 13 (\r)
  // searched for below.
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
  // The signature and header chunk take 33 bytes, with the height at offset 20, and the end chunk
  // takes the last 12. The cuts and replacements rely on these places.
  const std::pair<const char*, std::string> cases[] = {
      {"empty", ""},
      {"another format", "GIF89a" + good.substr(6)},
      {"cut short", good.substr(0, good.size() - 30)},
      {"only a header", good.substr(0, 34)},
      {"too wide", EncodePng(Texture(9000, 1))},
      {"claims billions of rows", std::string(good).replace(20, 4, "\x7f\xff\xff\xff")},
      {"without its end chunk", good.substr(0, good.size() - 12)},
      {"a chunk longer than the file",
       good.substr(0, 33) + "\x7f\xff\xff\xf0IDATxxxx" + good.substr(good.size() - 12)},
  };
  for (const auto& [name, bytes] : cases) {
    // Cleared each time, so that the count below belongs to this case alone.
    logLines.clear();
    EXPECT_FALSE(DecodePng(bytes)) << name;
    EXPECT_EQ(Logged("not a PNG"), 1) << name;
  }
}

TEST_F(Png, RefusesAPaletteCutOffAfterItsTransparencyAndGoesOn) {
  // As a copy of the data folder that was cut short leaves it.
  const std::string cut = FromHex(
      "89504e470d0a1a0a0000000d494844520000000100000001080300000028cb34bb00000003504c5445ff0000"
      "19e209370000000274524e53");
  const std::optional<bool> decoded = DecodesInAChild(cut, std::chrono::seconds(10));
  // No value means that the child was killed at the limit, so this must be checked before the
  // answer is read.
  ASSERT_TRUE(decoded) << "the decoder did not end";
  EXPECT_FALSE(*decoded);
  const std::string good = EncodePng(Texture(2, 2));
  // Bytes after the end chunk do no harm.
  EXPECT_TRUE(DecodePng(good + "what a copy may add"));
}

}  // namespace
}  // namespace wex::testing
