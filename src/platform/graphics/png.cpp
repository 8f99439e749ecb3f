/*
 * Reads PNG bytes into bitmaps and writes textures as PNG with text chunks added. Reading checks
 * the header and the chunk lengths before the library sees any byte, then converts the result to
 * the bitmap's own format. Bytes that cannot be read give an empty result, while a failure to
 * encode throws.
 */
#include <SDL_image.h>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/sprite.h"
#include "platform/graphics/surface.h"
#include "platform/log.h"

namespace platform {
namespace {

/// The signature, and the length and name of the header chunk, which always comes first.
constexpr std::string_view kOpening{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
// The signature takes 8 bytes, and the header chunk 4 for its length, 4 for its name, 13 of data
// and 4 for its check sum.
constexpr std::size_t kEndOfHeader = 33;
constexpr std::uint32_t kLongestSide = 8192;
constexpr std::size_t kLargestFile = 256 << 20;

std::uint32_t ReadNumber(std::string_view bytes) {
  std::uint32_t number = 0;
  // The highest byte comes first, so 0, 0, 1, 2 gives 258. The bytes are taken as unsigned, or one
  // above 127 could spread its sign over the number.
  for (const unsigned char byte : bytes.substr(0, 4)) number = number << 8 | byte;
  return number;
}

std::string WriteNumber(std::size_t number) {
  return {static_cast<char>(number >> 24), static_cast<char>(number >> 16),
          static_cast<char>(number >> 8), static_cast<char>(number)};
}

bool HasSaneHeader(std::string_view bytes) {
  // The size is tested first, since `substr` throws when it starts past the end. Width lies at 16
  // and height at 20. The upper limit also lets the size fit the int that ReadPng passes on.
  return bytes.size() > kEndOfHeader && bytes.size() < kLargestFile &&
         bytes.starts_with(kOpening) && ReadNumber(bytes.substr(16)) <= kLongestSide &&
         ReadNumber(bytes.substr(20)) <= kLongestSide;
}

/// Each chunk lies whole within the bytes, up to the end chunk. The decoder takes a read past the
/// end for data, and may then meet one chunk again and again for ever.
bool HasWholeChunks(std::string_view bytes) {
  constexpr std::size_t kSignature = 8;
  constexpr std::size_t kFraming = 12;  // length, name and check sum
  // `at` must not pass the end, or the unsigned subtraction would wrap round. HasSaneHeader has to
  // come first, as it assures the 8 bytes of the signature, and the length test below keeps each
  // later step within the bytes.
  for (std::size_t at = kSignature; bytes.size() - at >= kFraming;) {
    const std::uint32_t length = ReadNumber(bytes.substr(at));
    if (length > bytes.size() - at - kFraming) return false;
    if (bytes.substr(at + 4, 4) == "IEND") return true;
    at += kFraming + length;
  }
  return false;
}

std::string TextChunk(const PngText& text) {
  // The length counts only this data, while the check sum covers the name as well. Keyword "A"
  // with text "hi" has 4 bytes of data and makes a chunk of 16.
  const std::string data = text.keyword + '\0' + text.text;
  const std::string named = "tEXt" + data;
  return WriteNumber(data.size()) + named + WriteNumber(SDL_crc32(0, named.data(), named.size()));
}

void StartLibrary() { [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG); }

}  // namespace

std::optional<Bitmap> ReadPng(std::string_view bytes) {
  if (!HasSaneHeader(bytes) || !HasWholeChunks(bytes)) return std::nullopt;
  StartLibrary();
  Surface decoded(
      IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, "PNG"));
  if (!decoded) return std::nullopt;
  Bitmap bitmap(decoded->w, decoded->h);
  // Blending would mix the picture with the empty bitmap, where a plain copy keeps its colours and
  // alpha.
  SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
  if (SDL_BlitSurface(decoded.get(), nullptr, ViewOf(bitmap).get(), nullptr) != 0) {
    return std::nullopt;
  }
  return bitmap;
}

TexturePtr DecodePng(std::string_view bytes) {
  std::optional<Bitmap> bitmap = ReadPng(bytes);
  if (!bitmap) {
    Warn("Refused a picture: it is not a PNG file of a reasonable size");
    return nullptr;
  }
  return std::make_shared<Texture>(std::move(*bitmap));
}

std::string EncodePng(const Texture& texture, const std::vector<PngText>& texts) {
  StartLibrary();
  std::string bytes;
  SDL_RWops sink{};
  sink.hidden.unknown.data1 = &bytes;
  sink.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)
        ->append(static_cast<const char*>(data), size * count);
    // Reports every item as written, since a smaller count means failure to the library.
    return count;
  };
  if (IMG_SavePNG_RW(ViewOf(texture.Pixels()).get(), &sink, 0) != 0) {
    throw Failure(std::string("Cannot encode a PNG: ") + SDL_GetError());
  }
  std::string chunks;
  for (const PngText& text : texts) chunks += TextChunk(text);
  // The header chunk must stay first, so the texts go in right behind it.
  return bytes.insert(kEndOfHeader, chunks);
}

}  // namespace platform
