#include "platform/desktop/texture_store.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ranges>
#include <utility>

#include "platform/log.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

/// The largest atlas page, where the renderer takes textures that large. A smaller one is made for
/// what the scene is still to put in pages, for the driver holds every texel of a page, filled or
/// not. What a frame draws from one page is drawn in few calls, and some drivers keep what each
/// call needs until the frame is shown: a scene whose sprites all share a page is drawn in a
/// handful.
constexpr int kAtlasSide = 4096;
constexpr int kSmallestPage = 512;
/// Pages are that many texels wide and high.
constexpr int kPageStep = 256;
/// The packer leaves some room between what it places.
constexpr double kPackingSlack = 1.1;
constexpr int kLongestSideInAtlas = 320;
constexpr std::size_t kBudgetBytes = 112 << 20;
constexpr auto kCatchUpTime = 4ms;

/// Room in an atlas is not given back before the next scene, so what the game makes and drops at
/// run time stays out.
bool BelongsInAtlas(const Picture& picture) {
  return picture.kind != Picture::Kind::Other &&
         std::max(picture.width, picture.height) <= kLongestSideInAtlas;
}

/// Made only when it comes in sight, by a worker, in good time. Of those, the ones that do not
/// share an atlas are let go again when they leave it.
bool LoadedInSightOnly(const Picture& picture) { return picture.kind == Picture::Kind::File; }

/// What the picture will take of a page, its frame included, from that level on.
std::size_t TexelsInAtlas(const Picture& picture, int finest) {
  const std::size_t width = static_cast<std::size_t>(picture.width >> finest) + 2;
  const std::size_t height = static_cast<std::size_t>(picture.height >> finest) + 2;
  // Each coarser level is a quarter of the last.
  return width * height * 4 / 3;
}

}  // namespace

int LargestPage(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || info.max_texture_width <= 0) return kAtlasSide;
  return std::min({kAtlasSide, info.max_texture_width, info.max_texture_height});
}

SdlTexture MakeTexture(SDL_Renderer* renderer, SDL_TextureAccess access, int width, int height) {
  SdlTexture texture(SDL_CreateTexture(renderer, kTexelFormat, access, width, height));
  if (!texture) throw Failure(std::string("Cannot make a texture: ") + SDL_GetError());
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

void TextureStore::Expect(const std::vector<PlannedPicture>& pictures, Detail newDetail) {
  aside.clear();
  loader.Reset(newDetail);
  const bool detailChanged = std::exchange(detail, newDetail) != newDetail;
  planned.clear();
  outOfSight.clear();
  for (const auto& [picture, finestLevel, inSight] : pictures) {
    int& finest = planned.try_emplace(picture.get(), finestLevel).first->second;
    finest = std::min(finest, finestLevel);
    if (!inSight && LoadedInSightOnly(*picture)) outOfSight.insert(picture.get());
  }
  for (const PlannedPicture& each : pictures) {
    if (each.inSight) outOfSight.erase(each.picture.get());
  }
  // The atlases are filled anew: that is quick, and leaves no holes.
  Release([&](const Resident& each) {
    const auto wanted = planned.find(each.picture.get());
    return BelongsInAtlas(*each.picture) || wanted == planned.end() ||
           wanted->second < each.finest || outOfSight.contains(each.picture.get()) || detailChanged;
  });
  atlases.clear();
  atlasTexelsAwaited = 0;
  for (const PlannedPicture& each : pictures) {
    const Picture* picture = each.picture.get();
    if (!residents.contains(picture) && !outOfSight.contains(picture)) {
      loader.Request(each.picture);
    }
  }
  for (const auto& [picture, finest] : planned) {
    if (BelongsInAtlas(*picture) && !outOfSight.contains(picture)) {
      atlasTexelsAwaited += TexelsInAtlas(*picture, finest);
    }
  }
}

void TextureStore::Look(const std::vector<PlannedPicture>& pictures) {
  std::vector<PicturePtr> cameInSight;
  std::unordered_set<const Picture*> inSight;
  for (const PlannedPicture& each : pictures) {
    if (each.inSight) inSight.insert(each.picture.get());
  }
  for (const PlannedPicture& each : pictures) {
    const Picture* picture = each.picture.get();
    if (!planned.contains(picture) || !LoadedInSightOnly(*picture)) continue;
    if (!inSight.contains(picture)) {
      outOfSight.insert(picture);
    } else if (outOfSight.erase(picture) > 0 && !residents.contains(picture)) {
      cameInSight.push_back(each.picture);
      if (BelongsInAtlas(*picture)) {
        atlasTexelsAwaited += TexelsInAtlas(*picture, planned.at(picture));
      }
    }
  }
  Release([&](const Resident& each) {
    return !BelongsInAtlas(*each.picture) && outOfSight.contains(each.picture.get());
  });
  // Each goes to the front, so the first comes last.
  for (const PicturePtr& picture : cameInSight | std::views::reverse) loader.Hurry(picture);
}

void TextureStore::CatchUp() {
  Release([](const Resident& each) { return each.picture.use_count() == 1; });
  const auto deadline = std::chrono::steady_clock::now() + kCatchUpTime;
  const auto takeIn = [&](const PictureLoader::Loaded& loaded) {
    const auto plan = planned.find(loaded.picture.get());
    const int finest = plan == planned.end() ? 0 : plan->second;
    // One that has gone out of sight while it was made is not kept.
    const bool wanted = !outOfSight.contains(loaded.picture.get()) &&
                        (BelongsInAtlas(*loaded.picture) || !OverBudget());
    if (wanted && !residents.contains(loaded.picture.get())) {
      Upload(loaded, finest);
      // About to be shown, so the budget makes room for it with those shown longest ago.
      residents.at(loaded.picture.get()).lastShown = listsSeen;
    }
    return std::chrono::steady_clock::now() < deadline;
  };
  while (!aside.empty()) {
    const PictureLoader::Loaded loaded = std::move(aside.back());
    aside.pop_back();
    if (!takeIn(loaded)) return;
  }
  while (const auto loaded = loader.TakeAny()) {
    if (!takeIn(*loaded)) break;
  }
}

std::vector<PlannedPicture> TextureStore::Missing(const DrawList& list) {
  ++listsSeen;
  std::vector<PlannedPicture> missing;
  std::unordered_map<const Picture*, std::size_t> seen;
  for (const Quad& quad : list.Quads()) {
    if (!quad.picture) continue;
    const auto found = residents.find(quad.picture);
    if (found != residents.end() && quad.level >= found->second.finest) {
      found->second.lastShown = listsSeen;
      continue;
    }
    const auto [known, isNew] = seen.try_emplace(quad.picture, missing.size());
    outOfSight.erase(quad.picture);
    if (isNew) {
      // What the plan left out may be drawn at any size, such as one that grows from nothing.
      const auto plan = planned.find(quad.picture);
      const int finest = plan == planned.end() ? 0 : std::min(plan->second, quad.level);
      missing.push_back({quad.picture->shared_from_this(), finest});
    } else {
      int& finest = missing[known->second].finestLevel;
      finest = std::min(finest, quad.level);
    }
  }
  return missing;
}

void TextureStore::Provide(const DrawList& list) {
  const std::vector<PlannedPicture> missing = Missing(list);
  // The workers take them from the last on, while this thread begins with the first.
  for (const PlannedPicture& each : missing) {
    if (std::ranges::find(aside, each.picture, &PictureLoader::Loaded::picture) == aside.end()) {
      loader.Hurry(each.picture);
    }
  }
  for (const auto& [picture, finestLevel, inSight] : missing) {
    // One drawn finer than planned is made anew: its texels are not kept.
    Release(*picture);
    const auto early = std::ranges::find(aside, picture, &PictureLoader::Loaded::picture);
    if (early != aside.end()) {
      Upload(*early, finestLevel);
      aside.erase(early);
    } else {
      Upload(loader.Take(picture), finestLevel);
    }
    residents.at(picture.get()).lastShown = listsSeen;
    ReleaseBeyondBudget();
  }
}

bool TextureStore::Prepare(const DrawList& list, std::chrono::microseconds time) {
  const auto deadline = std::chrono::steady_clock::now() + time;
  std::vector<PlannedPicture> missing = Missing(list);
  // Others are made on this thread when they are drawn, and quickly.
  std::erase_if(missing, [](const PlannedPicture& each) {
    return each.picture->kind != Picture::Kind::File;
  });
  std::unordered_map<const Picture*, int> wanted;
  for (const auto& [picture, finestLevel, inSight] : missing) {
    wanted.emplace(picture.get(), finestLevel);
    Release(*picture);
  }
  const auto takeIn = [&](PictureLoader::Loaded loaded) {
    const auto shown = wanted.find(loaded.picture.get());
    if (shown == wanted.end()) {
      aside.push_back(std::move(loaded));
      return;
    }
    Upload(loaded, shown->second);
    residents.at(loaded.picture.get()).lastShown = listsSeen;
    wanted.erase(shown);
    ReleaseBeyondBudget();
  };
  // Making a page takes longer than a frame's part, so a scene's first is all that its frame takes.
  if (atlases.empty() && std::ranges::any_of(missing, [](const PlannedPicture& each) {
        return BelongsInAtlas(*each.picture);
      })) {
    AddAtlas(0);
    return false;
  }
  for (auto& loaded : std::exchange(aside, {})) takeIn(std::move(loaded));
  // The workers begin with the first, and this thread with the last.
  for (auto each = missing.rbegin(); each != missing.rend(); ++each) {
    if (wanted.contains(each->picture.get())) loader.Hurry(each->picture);
  }
  while (!wanted.empty() && std::chrono::steady_clock::now() < deadline) {
    if (auto loaded = loader.TakeAny()) {
      takeIn(std::move(*loaded));
      continue;
    }
    // Nothing has been made yet: this thread makes one that no worker has begun.
    const auto last = std::ranges::find_if(missing.rbegin(), missing.rend(), [&](const auto& each) {
      return wanted.contains(each.picture.get()) && !loader.Underway(each.picture);
    });
    if (last == missing.rend()) break;
    takeIn(loader.Take(last->picture));
  }
  return wanted.empty();
}

bool TextureStore::OverBudget() const {
  std::size_t texels = texelsAlone;
  for (const Atlas& atlas : atlases) texels += static_cast<std::size_t>(atlas.side) * atlas.side;
  return texels * sizeof(Texel) > kBudgetBytes;
}

void TextureStore::ReleaseBeyondBudget() {
  while (OverBudget()) {
    const Resident* stalest = nullptr;
    for (const auto& [picture, each] : residents) {
      const std::int64_t toBeat = stalest ? stalest->lastShown : listsSeen;
      if (each.ownTexels > 0 && each.lastShown < toBeat) stalest = &each;
    }
    if (!stalest) return;
    Release([&](const Resident& each) { return &each == stalest; });
  }
}

void TextureStore::Release(const std::function<bool(const Resident&)>& unwanted) {
  std::erase_if(residents, [&](const auto& each) {
    if (!unwanted(each.second)) return false;
    texelsAlone -= each.second.ownTexels;
    return true;
  });
}

void TextureStore::Release(const Picture& picture) {
  if (const auto found = residents.find(&picture); found != residents.end()) {
    texelsAlone -= found->second.ownTexels;
    residents.erase(found);
  }
}

void TextureStore::Upload(const PictureLoader::Loaded& loaded, int finest) {
  const auto& [picture, levels] = loaded;
  if (!levels.complaint.empty()) Warn(levels.complaint);
  Resident resident{.picture = picture, .finest = finest, .opaque = levels.opaque};
  for (const auto& [bitmap, scale] : levels.all) {
    Region& region = resident.levels.emplace_back();
    if (bitmap.texels.empty() || std::ssize(resident.levels) <= finest) continue;
    region = BelongsInAtlas(*picture) ? PutInAtlas(bitmap) : PutAlone(bitmap, resident);
    region.texel = region.texel * scale;
  }
  texelsAlone += resident.ownTexels;
  residents.emplace(picture.get(), std::move(resident));
}

TextureStore::Region TextureStore::PutInAtlas(const Bitmap& bitmap) {
  const Bitmap padded = bitmap.Padded();
  atlasTexelsAwaited -= std::min(atlasTexelsAwaited, padded.texels.size());
  for (std::size_t i = 0;; ++i) {
    if (i == atlases.size()) AddAtlas(std::max(padded.width, padded.height));
    const auto spot = atlases[i].packer.Place(padded.width, padded.height);
    if (!spot) continue;
    SDL_Texture* texture = atlases[i].texture.get();
    const SDL_Rect area{spot->x, spot->y, padded.width, padded.height};
    SDL_UpdateTexture(texture, &area, padded.texels.data(), PitchOf(padded));
    const Vec2 inside{static_cast<float>(spot->x + 1), static_cast<float>(spot->y + 1)};
    const auto side = static_cast<float>(atlases[i].side);
    return {texture, inside / side, Vec2{1, 1} / side};
  }
}

void TextureStore::AddAtlas(int atLeast) {
  // What is still to come, and the one that comes now, which may not have been planned.
  const auto awaited = static_cast<double>(atlasTexelsAwaited + atLeast * atLeast);
  const int fits = static_cast<int>(std::ceil(std::sqrt(awaited * kPackingSlack)));
  const int rounded = (std::max({fits, atLeast, kSmallestPage}) + kPageStep - 1) / kPageStep;
  const int side = std::min(rounded * kPageStep, largestPage);
  atlases.push_back(
      {MakeTexture(renderer, SDL_TEXTUREACCESS_STATIC, side, side), SkylinePacker(side), side});
}

TextureStore::Region TextureStore::PutAlone(const Bitmap& bitmap, Resident& owner) {
  owner.ownTextures.push_back(
      MakeTexture(renderer, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height));
  owner.ownTexels += bitmap.texels.size();
  SDL_Texture* texture = owner.ownTextures.back().get();
  SDL_UpdateTexture(texture, nullptr, bitmap.texels.data(), PitchOf(bitmap));
  return {
      texture, {}, {1 / static_cast<float>(bitmap.width), 1 / static_cast<float>(bitmap.height)}};
}

}  // namespace platform
