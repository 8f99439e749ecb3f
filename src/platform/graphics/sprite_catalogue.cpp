/*
 * Finds sprites by path in the index of the data folder and tells which of their pictures are
 * wanted. The index is read when the Catalogue is constructed; a sprite is made from its line when
 * first needed, and its PNG is read only when the picture's pixels are. Requests stamp an entry
 * with the current frame, and PicturesInDemand and PicturesExpected later compare those stamps
 * with a frame of the caller's. Paths that yield no sprite get a shared blank, kept apart from the
 * entries and so absent from both lists.
 */
#include "platform/graphics/sprite_catalogue.h"

#include <fstream>
#include <map>
#include <sstream>

#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/graphics/sprite.h"
#include "platform/storage/files.h"

namespace platform {
namespace {

/// `measures` is the rest of the sprite's line in the index.
SpritePtr MakeSprite(const std::string& path, const std::string& measures) {
  int width = 0;
  int height = 0;
  float pixelsPerUnit = 0;
  Vec2 pivot;
  Border border;
  float density = 0;
  std::istringstream in(measures);
  in >> width >> height >> pixelsPerUnit >> pivot.x >> pivot.y >> border.left >> border.top >>
      border.right >> border.bottom >> density;
  // A missing or malformed number fails the stream, so a short line gives no sprite, just as an
  // empty size does.
  if (!in || width <= 0 || height <= 0) return nullptr;

  auto picture = std::make_shared<Picture>(
      Picture::Kind::File, width, height,
      [file = ResourceFile(path + ".png")] { return ReadPng(ReadFile(file).value_or("")); }, path);
  picture->border = border;
  picture->density = density;
  // The name is what follows the last slash. Without a slash, npos + 1 wraps to 0 and the whole
  // path is taken.
  return std::make_shared<Sprite>(std::make_shared<Texture>(picture), picture->Whole(), pivot,
                                  pixelsPerUnit, path.substr(path.rfind('/') + 1));
}

/// Every sprite of the data folder, by path, as the asset build's index lists them.
struct Catalogue {
  struct Entry {
    std::string measures;
    SpritePtr sprite;
    std::int64_t lastAsked = 0;
    std::int64_t lastExpected = -1;
  };
  using Entries = std::map<std::string, Entry, std::less<>>;
  Entries entries;
  /// What stands for a picture that the data lacks, by path. Each is logged once, when it is first
  /// asked for.
  std::map<std::string, SpritePtr, std::less<>> blanks;
  /// The frame of the last scene that makes what it holds as it comes in.
  std::int64_t madeAheadIn = -1;

  // Being remembered in `blanks` is what limits the log to one line for each path, so the lookup
  // must come first.
  SpritePtr Blank(std::string_view path) {
    const auto found = blanks.find(path);
    if (found != blanks.end()) return found->second;
    LogMissingResource(path);
    return blanks[std::string(path)] =
               CreateSprite(std::make_shared<Texture>(1, 1), {0, 0, 1, 1}, {0.5f, 0.5f}, 100,
                            std::string(path.substr(path.rfind('/') + 1)));
  }

  Catalogue() {
    std::ifstream index(ResourceFile("sprites.tsv"));
    for (std::string path, measures; getline(index, path, '\t') && getline(index, measures);) {
      // If a path is listed twice, the later line wins.
      entries[path].measures = measures;
    }
  }

  SpritePtr Ask(Entries::value_type& listed) {
    auto& [path, entry] = listed;
    if (!entry.sprite) entry.sprite = MakeSprite(path, entry.measures);
    // A line that cannot be read leaves the entry without a sprite, so it is parsed again at the
    // next request, but logged only once.
    if (!entry.sprite) return Blank(path);
    entry.lastAsked = FrameCount();
    return entry.sprite;
  }

  std::vector<SpritePtr> AskFolder(std::string_view folder, bool withSubfolders,
                                   bool expected = false) {
    std::string prefix(folder);
    // The slash keeps "ui" from matching "ui2/a". Paths with one prefix are neighbours in the
    // sorted map, so the loop can stop at the first that differs.
    if (!prefix.ends_with('/')) prefix += '/';
    std::vector<SpritePtr> sprites;
    for (auto each = entries.lower_bound(prefix);
         each != entries.end() && each->first.starts_with(prefix); ++each) {
      // A further slash means a subfolder: after "ui/", "ui/a" stays and "ui/b/c" is skipped.
      if (!withSubfolders && each->first.find('/', prefix.size()) != std::string::npos) continue;
      SpritePtr sprite = Ask(*each);
      if (expected) each->second.lastExpected = FrameCount();
      // Ask may have returned a blank, which is left out here; the entry's own sprite tells the
      // two apart.
      if (each->second.sprite) sprites.push_back(std::move(sprite));
    }
    // Called only for the log line, under the folder's name; the caller still gets an empty list.
    if (sprites.empty()) Blank(folder);
    return sprites;
  }
};

}  // namespace

SpritePtr LoadSprite(std::string_view path) {
  Catalogue& catalogue = PerRun<Catalogue>();
  const auto found = catalogue.entries.find(path);
  if (found != catalogue.entries.end()) return catalogue.Ask(*found);
  return catalogue.Blank(path);
}

bool SpriteExists(std::string_view path) {
  auto& entries = PerRun<Catalogue>().entries;
  const auto found = entries.find(path);
  if (found == entries.end()) return false;
  auto& [listed, entry] = *found;
  // Goes around Ask, so that a mere question neither logs a missing sprite nor stamps the entry as
  // asked for.
  if (!entry.sprite) entry.sprite = MakeSprite(listed, entry.measures);
  return entry.sprite != nullptr;
}

// LoadSprite answers an unknown path with a blank, not with null, so the result can be used
// unchecked.
TexturePtr LoadTexture(std::string_view path) { return LoadSprite(path)->SourceTexture(); }

std::vector<SpritePtr> LoadSprites(std::string_view folder) {
  return PerRun<Catalogue>().AskFolder(folder, false);
}

void ExpectSprites(std::string_view folder) { PerRun<Catalogue>().AskFolder(folder, true, true); }

void MakeHeldSpritesAhead() { PerRun<Catalogue>().madeAheadIn = FrameCount(); }

bool HeldSpritesMadeAhead(std::int64_t sceneFrame) {
  // After a call in frame 120 this holds for a scene of frame 120, but not for one of frame 300
  // until that one calls too.
  return PerRun<Catalogue>().madeAheadIn >= sceneFrame;
}

std::vector<PicturePtr> PicturesInDemand(std::int64_t sinceFrame) {
  std::vector<PicturePtr> pictures;
  for (const auto& [path, entry] : PerRun<Catalogue>().entries) {
    if (!entry.sprite) continue;
    // Taken by reference, since a copy would raise the count tested next and make every texture
    // look held.
    const TexturePtr& texture = entry.sprite->SourceTexture();
    // The entry owns one reference to the sprite, and the sprite one to its texture. The texture
    // is counted too because another sprite cut from it holds only that.
    const bool held = entry.sprite.use_count() > 1 || texture.use_count() > 1;
    if (held || entry.lastAsked >= sinceFrame) pictures.push_back(texture->Shown());
  }
  return pictures;
}

std::vector<PicturePtr> PicturesExpected(std::int64_t sinceFrame) {
  std::vector<PicturePtr> pictures;
  for (const auto& [path, entry] : PerRun<Catalogue>().entries) {
    if (entry.sprite && entry.lastExpected >= sinceFrame) {
      pictures.push_back(entry.sprite->SourceTexture()->Shown());
    }
  }
  return pictures;
}

}  // namespace platform
