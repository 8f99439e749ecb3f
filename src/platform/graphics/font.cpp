/*
 * Opens typefaces, measures their glyphs at one large size and draws them as white pictures on
 * demand. A caller first looks a character up, and the glyph records the font that measured it,
 * which may lie further down a chain of fallbacks. Stamps must then be asked of that font, while
 * kerning is 0 between glyphs of different fonts. Measures, kerning pairs and stamps are cached in
 * maps that only grow, and whose entries stay in place, so a returned reference holds for the
 * font's life.
 */
#include "platform/graphics/font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <utility>

#include "platform/engine.h"
#include "platform/graphics/surface.h"
#include "platform/graphics/text.h"

namespace platform {
namespace {

constexpr std::string_view kRunningTextPath = "Fonts/Quicksand-Bold";
constexpr std::string_view kFallbackPath = "Fonts/Fallback";
/// For the scripts that the first fallback lacks, such as Chinese and Japanese. It is large, and
/// so it is read only when a player's name asks for it.
constexpr std::string_view kWideFallbackPath = "Fonts/FallbackWide";
/// The library measures in whole pixels, so it is asked about very large glyphs.
constexpr int kMeasuringSize = 1000;

using Face = Owned<TTF_Font, TTF_CloseFont>;

Face OpenFace(const std::string& file) {
  Face face(TTF_OpenFont(file.c_str(), kMeasuringSize));
  // Hinting fits outlines to the pixel grid of one size, and then measures taken at 1000 would not
  // scale to a glyph drawn at 40.
  if (face) TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
  return face;
}

int WidthOf(TTF_Font* face, std::u32string_view characters) {
  int width = 0;
  TTF_SizeUTF8(face, EncodeUtf8(characters).c_str(), &width, nullptr);
  return width;
}

/// How much of each texel a shape covers, from 0 to 255.
struct Coverage {
  int width;
  int height;
  // Sized from `width` and `height`, which must stay declared above it, since members are
  // initialised in order of declaration.
  std::vector<std::uint8_t> values =
      std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height);

  std::uint8_t& At(int x, int y) { return values[y * width + x]; }
};

/// Draws a glyph with its origin at (`originX`, `originY`) from the upper left.
void Rasterise(TTF_Font* face, char32_t character, int originX, int originY, Coverage& coverage) {
  // These place the library's picture. Its first column is the glyph's origin unless ink juts out
  // to the left: with `originX` 6, an `inkLeft` of -2 gives column 4, but an `inkLeft` of 3 still
  // gives 6.
  int inkLeft = 0;
  int inkTop = 0;
  TTF_GlyphMetrics32(face, character, &inkLeft, nullptr, nullptr, &inkTop, nullptr);
  const Surface line(
      TTF_RenderGlyph32_Shaded(face, character, {255, 255, 255, 255}, {0, 0, 0, 255}));
  if (!line) return;
  // The library draws a whole line's height, and makes room for ink that juts out of it.
  const int left = originX + std::min(inkLeft, 0);
  const int top = originY - std::max(inkTop, TTF_FontAscent(face));
  for (int y = std::max(top, 0); y < std::min(top + line->h, coverage.height); ++y) {
    // Each byte is an index on a ramp from black to white, and so is the coverage itself. Rows lie
    // `pitch` bytes apart, which can be more than the width.
    const auto* row =
        static_cast<const std::uint8_t*>(line->pixels) + std::ptrdiff_t{y - top} * line->pitch;
    for (int x = std::max(left, 0); x < std::min(left + line->w, coverage.width); ++x) {
      coverage.At(x, y) = row[x - left];
    }
  }
}

/// Rolls a disc along the shape's edge. The library's own outlines come in whole pixels only, and
/// leave holes in dots and thin strokes.
Coverage Grown(Coverage shape, float radius) {
  const int reach = static_cast<int>(ceilf(radius));
  const int side = 2 * reach + 1;
  std::vector<int> disc;
  for (int y = -reach; y <= reach; ++y) {
    for (int x = -reach; x <= reach; ++x) {
      // What is added to a texel's coverage at each place of the disc. For radius 1.5 and coverage
      // 255, distance 1 gives 127 + 255, capped at 255, and distance 2 gives -127 + 255 = 128, a
      // soft rim.
      disc.push_back(static_cast<int>(255 * (radius - sqrtf(static_cast<float>(x * x + y * y)))));
    }
  }
  // Reads go to `shape` and writes to this copy, or the growth would itself be grown.
  Coverage grown = shape;
  for (int y = reach; y < shape.height - reach; ++y) {
    for (int x = reach; x < shape.width - reach; ++x) {
      const int covered = shape.At(x, y);
      // The bitwise and is 255 only when all four neighbours are full. Such inner texels keep the
      // coverage that was copied, and the edge does the spreading.
      if (covered == 0 || (shape.At(x - 1, y) & shape.At(x + 1, y) & shape.At(x, y - 1) &
                           shape.At(x, y + 1)) == 255) {
        continue;
      }
      for (int row = 0; row < side; ++row) {
        std::uint8_t* out = &grown.At(x - reach, y - reach + row);
        const int* in = &disc[static_cast<std::size_t>(row) * side];
        for (int i = 0; i < side; ++i)
          out[i] = std::max<int>(out[i], std::min(in[i] + covered, 255));
      }
    }
  }
  return grown;
}

struct LoadedFonts {
  std::map<std::string, FontPtr, std::less<>> byPath;
};

}  // namespace

// Two faces of one file: `measuring` stays at 1000, so that cached measures agree with later ones,
// while `drawing` changes its size.
struct Font::Faces {
  explicit Faces(const std::string& file) {
    TTF_Init();
    measuring = OpenFace(file);
    drawing = OpenFace(file);
  }
  ~Faces() {
    // The faces must close before TTF_Quit, and the members' own destructors would run after it.
    // The library counts its starts and stops, so other fonts stay usable.
    measuring.reset();
    drawing.reset();
    TTF_Quit();
  }

  TTF_Font* DrawingAt(int size) {
    if (size != drawingSize) TTF_SetFontSize(drawing.get(), size);
    drawingSize = size;
    return drawing.get();
  }

  Face measuring;
  Face drawing;
  int drawingSize = kMeasuringSize;
};

FontPtr Font::Open(const std::string& file, std::function<FontPtr()> fallback) {
  auto faces = std::make_unique<Faces>(file);
  if (!faces->measuring || !faces->drawing) return nullptr;
  return FontPtr(new Font(std::move(faces), std::move(fallback)));
}

Font::Font(std::unique_ptr<Faces> faces, std::function<FontPtr()> fallback)
    : faces(std::move(faces)), findFallback(std::move(fallback)) {}

Font::~Font() = default;

const Font* Font::Fallback() const {
  // The finder is cleared before it is called, so it runs at most once, even if it gives no font.
  if (findFallback) fallback = std::exchange(findFallback, nullptr)();
  return fallback.get();
}

const Font::Glyph& Font::GlyphFor(char32_t character) const {
  if (const auto known = glyphs.find(character); known != glyphs.end()) return known->second;
  TTF_Font* face = faces->measuring.get();
  if (!TTF_GlyphIsProvided32(face, character)) {
    // The copy still names its owner in `font`. When no font of the chain has the character, the
    // last one measures it from its own face.
    if (const Font* other = Fallback()) return glyphs[character] = other->GlyphFor(character);
  }
  int left = 0;
  int right = 0;
  int bottom = 0;
  int top = 0;
  int advance = 0;
  TTF_GlyphMetrics32(face, character, &left, &right, &bottom, &top, &advance);
  const auto unit = [](int length) { return static_cast<float>(length) / kMeasuringSize; };
  return glyphs[character] = {this,
                              character,
                              unit(advance),
                              {unit(left), unit(bottom), unit(right - left), unit(top - bottom)}};
}

float Font::Kerning(const Glyph& left, const Glyph& right) const {
  if (left.font != this || right.font != this) return 0;
  if (left.character == ' ' || right.character == ' ') return 0;
  const auto [entry, isNew] =
      kernings.try_emplace(std::uint64_t{left.character} << 32 | right.character);
  if (isNew) {
    // Modern fonts give their kerning only to the shaper, so the pair is set and measured. The
    // spaces keep overhanging ink out of the widths.
    const auto spaced = [&](std::u32string_view characters) {
      return WidthOf(faces->measuring.get(), U" " + std::u32string(characters) + U" ");
    };
    const char32_t pair[] = {left.character, right.character};
    // The spaces cancel out and leave the kerning. If " A " is 1200 wide, " V " 1150, " AV " 1800
    // and two spaces 500, `closer` is 50 and the pair gets -0.05.
    const int closer = spaced({pair, 1}) + spaced({pair + 1, 1}) - spaced({pair, 2}) - spaced({});
    entry->second = static_cast<float>(-closer) / kMeasuringSize;
  }
  return entry->second;
}

const Font::Stamp& Font::StampFor(const Glyph& glyph, int size, float outline) const {
  // A new key gets an empty stamp, and the missing picture shows that it is yet to be made. `size`
  // must be above 0, as `rect` is divided by it.
  Stamp& stamp = stamps[{glyph.character, size, outline}];
  if (stamp.picture) return stamp;

  const auto scale = static_cast<float>(size);
  const int margin = static_cast<int>(ceilf(outline)) + 2;
  // Edges are rounded outwards to whole texels. At size 40 with outline 1.5 the margin is 4, so
  // ink from 0.06 to 0.56 gives `left` 2 - 4 = -2 and `width` 23 + 4 + 2 = 29. The margin also
  // leaves Grown room for its disc.
  const int left = static_cast<int>(floorf(glyph.ink.x * scale)) - margin;
  const int bottom = static_cast<int>(floorf(glyph.ink.y * scale)) - margin;
  const int top = static_cast<int>(ceilf(glyph.ink.Max().y * scale)) + margin;
  const int width = static_cast<int>(ceilf(glyph.ink.Max().x * scale)) + margin - left;
  const int height = top - bottom;
  const auto unit = [&](int texels) { return static_cast<float>(texels) / scale; };
  stamp.rect = {unit(left), unit(bottom), unit(width), unit(height)};
  // Nothing is rasterised until the picture's texels are wanted. The recipe holds a plain pointer
  // to this font, so the font must still be alive then.
  stamp.picture = std::make_shared<Picture>(
      Picture::Kind::Glyph, width, height, [=, this, character = glyph.character] {
        Coverage coverage{width, height};
        Rasterise(faces->DrawingAt(size), character, -left, top, coverage);
        if (outline > 0) coverage = Grown(std::move(coverage), outline);
        Bitmap bitmap(width, height);
        // White with the coverage as alpha, so 128 becomes 0x80ffffff. The parameter is a `Texel`
        // because a byte would be shifted as a signed int.
        std::ranges::transform(coverage.values, bitmap.texels.begin(),
                               [](Texel alpha) { return alpha << 24 | 0xffffff; });
        return bitmap;
      });
  return stamp;
}

FontPtr LoadFont(std::string_view path) {
  auto& loaded = PerRun<LoadedFonts>().byPath;
  if (const auto found = loaded.find(path); found != loaded.end()) return found->second;
  const std::string name(path);
  std::function<FontPtr()> fallback;
  // The chain runs from an ordinary font to the first fallback, then to the wide one, which has
  // none. That end is what stops the search in GlyphFor.
  if (path == kFallbackPath) {
    fallback = [] { return LoadFont(kWideFallbackPath); };
  } else if (path != kWideFallbackPath) {
    fallback = [] { return LoadFont(kFallbackPath); };
  }
  FontPtr font = Font::Open(ResourceFile(name + ".ttf"), std::move(fallback));
  if (!font) LogMissingResource(path);
  // A null font is stored too, so a missing file is tried and logged once.
  return loaded[name] = font;
}

FontPtr RunningTextFont() { return LoadFont(kRunningTextPath); }

GlyphMetrics MeasureGlyph(const Font& font, char32_t character, int size) {
  const Font::Glyph& glyph = font.GlyphFor(character);
  return {glyph.advance * static_cast<float>(size), glyph.ink.height * static_cast<float>(size)};
}

}  // namespace platform
