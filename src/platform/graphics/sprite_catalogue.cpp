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
  if (!in || width <= 0 || height <= 0) return nullptr;

  auto picture = std::make_shared<Picture>(
      Picture::Kind::File, width, height,
      [file = ResourceFile(path + ".png")] { return ReadPng(ReadFile(file).value_or("")); }, path);
  picture->border = border;
  picture->density = density;
  return std::make_shared<Sprite>(std::make_shared<Texture>(picture), picture->Whole(), pivot,
                                  pixelsPerUnit, path.substr(path.rfind('/') + 1));
}

/// Every sprite of the data folder, by path, as the asset build's index lists them.
struct Catalogue {
  struct Entry {
    std::string measures;
    SpritePtr sprite;
    std::int64_t lastAsked = 0;
  };
  using Entries = std::map<std::string, Entry, std::less<>>;
  Entries entries;

  Catalogue() {
    std::ifstream index(ResourceFile("sprites.tsv"));
    for (std::string path, measures; getline(index, path, '\t') && getline(index, measures);) {
      entries[path].measures = measures;
    }
  }

  static SpritePtr Ask(Entries::value_type& listed) {
    auto& [path, entry] = listed;
    if (!entry.sprite) entry.sprite = MakeSprite(path, entry.measures);
    if (!entry.sprite) LogMissingResource(path);
    entry.lastAsked = FrameCount();
    return entry.sprite;
  }

  std::vector<SpritePtr> AskFolder(std::string_view folder, bool withSubfolders) {
    std::string prefix(folder);
    if (!prefix.ends_with('/')) prefix += '/';
    std::vector<SpritePtr> sprites;
    for (auto each = entries.lower_bound(prefix);
         each != entries.end() && each->first.starts_with(prefix); ++each) {
      if (!withSubfolders && each->first.find('/', prefix.size()) != std::string::npos) continue;
      if (SpritePtr sprite = Ask(*each)) sprites.push_back(std::move(sprite));
    }
    if (sprites.empty()) LogMissingResource(folder);
    return sprites;
  }
};

}  // namespace

SpritePtr LoadSprite(std::string_view path) {
  auto& entries = PerRun<Catalogue>().entries;
  if (const auto found = entries.find(path); found != entries.end()) return Catalogue::Ask(*found);
  LogMissingResource(path);
  return nullptr;
}

TexturePtr LoadTexture(std::string_view path) {
  const SpritePtr sprite = LoadSprite(path);
  return sprite ? sprite->SourceTexture() : nullptr;
}

std::vector<SpritePtr> LoadSprites(std::string_view folder) {
  return PerRun<Catalogue>().AskFolder(folder, false);
}

void ExpectSprites(std::string_view folder) { PerRun<Catalogue>().AskFolder(folder, true); }

std::vector<PicturePtr> PicturesInDemand(std::int64_t sinceFrame) {
  std::vector<PicturePtr> pictures;
  for (const auto& [path, entry] : PerRun<Catalogue>().entries) {
    if (!entry.sprite) continue;
    const TexturePtr& texture = entry.sprite->SourceTexture();
    const bool held = entry.sprite.use_count() > 1 || texture.use_count() > 1;
    if (held || entry.lastAsked >= sinceFrame) pictures.push_back(texture->Shown());
  }
  return pictures;
}

}  // namespace platform
