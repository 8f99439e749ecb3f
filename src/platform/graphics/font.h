#pragma once

#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

#include "platform/graphics/picture.h"
#include "platform/resources.h"

namespace platform {

/// A typeface. Its measures are for a size of 1, with y upwards from the baseline.
class Font {
 public:
  struct Glyph {
    const Font* font = nullptr;  ///< the one that has it: this, or the fallback
    char32_t character = 0;
    float advance = 0;
    Rect ink;
  };

  /// A glyph as a white picture, and where that lies about the glyph's origin.
  struct Stamp {
    PicturePtr picture;
    Rect rect;
  };

  /// None when the file is not a font. `fallback` gives the font for the letters that this one
  /// lacks, and is asked only when the first of them is wanted.
  static FontPtr Open(const std::string& file, std::function<FontPtr()> fallback);
  ~Font();

  const Glyph& GlyphFor(char32_t character) const;
  /// What to add to the advance of `left` when `right` follows.
  float Kerning(const Glyph& left, const Glyph& right) const;
  float CapHeight() const { return GlyphFor('H').ink.Max().y; }

  /// One of its own glyphs at `size` texels, grown all round by `outline` texels.
  const Stamp& StampFor(const Glyph& glyph, int size, float outline) const;

 private:
  struct Faces;
  Font(std::unique_ptr<Faces> faces, std::function<FontPtr()> fallback);
  const Font* Fallback() const;

  std::unique_ptr<Faces> faces;
  mutable std::function<FontPtr()> findFallback;
  mutable FontPtr fallback;
  mutable std::unordered_map<char32_t, Glyph> glyphs;
  mutable std::unordered_map<std::uint64_t, float> kernings;
  mutable std::map<std::tuple<char32_t, int, float>, Stamp> stamps;
};

/// The font of a style that names none.
FontPtr RunningTextFont();

}  // namespace platform
