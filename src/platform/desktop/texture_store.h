#pragma once

#include <chrono>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/desktop/picture_loader.h"
#include "platform/desktop/skyline_packer.h"
#include "platform/graphics/draw_list.h"
#include "platform/graphics/surface.h"

namespace platform {

using SdlTexture = Owned<SDL_Texture, SDL_DestroyTexture>;

/// Throws a `Failure` when the renderer cannot make it.
SdlTexture MakeTexture(SDL_Renderer* renderer, SDL_TextureAccess access, int width, int height);

/// Keeps pictures in the renderer's textures: small ones together in atlases, others alone, each
/// from the finest level that is drawn of it on. A picture of the data folder is made once it comes
/// in sight, and one alone is let go when it leaves it. When a scene has more than its budget of
/// memory, those alone that were shown longest ago go.
class TextureStore {
 public:
  /// Where one level of a picture lies.
  struct Region {
    SDL_Texture* texture = nullptr;
    Vec2 origin;  ///< in texture coordinates
    Vec2 texel;   ///< what one texel of level 0 measures in them
  };

  struct Resident {
    PicturePtr picture;
    std::vector<Region> levels;  ///< those finer than `finest` have no texture
    int finest = 0;
    std::vector<SdlTexture> ownTextures;  ///< none for one in the atlases
    bool opaque = false;
    std::size_t ownTexels = 0;
    std::int64_t lastShown = 0;
  };

  explicit TextureStore(SDL_Renderer* renderer) : renderer(renderer) {}

  /// Releases all other pictures, and begins to load these in this order, but for files out of
  /// sight.
  void Expect(const std::vector<PlannedPicture>& pictures, Detail newDetail);
  /// Of the expected pictures, releases those alone that have gone out of sight, and begins to
  /// load, first of all, the files that have come in sight.
  void Look(const std::vector<PlannedPicture>& pictures);
  /// Takes in what has been loaded meanwhile, for a small part of a frame's time.
  void CatchUp();
  /// Loads what the list shows and is not here yet, finer levels included, however long that
  /// takes.
  void Provide(const DrawList& list);
  /// Takes in, for about `time`, the pictures that the list shows and that are not here: what the
  /// workers have made, and else one that no worker has begun, made here. It never waits for a
  /// worker. A scene's first atlas page, which takes longer, is made in a call of its own. Whether
  /// none is missing any more.
  bool Prepare(const DrawList& list, std::chrono::microseconds time);
  /// The picture must have been provided.
  const Resident& At(const Picture& picture) const { return residents.at(&picture); }
  bool Holds(const Picture& picture) const { return residents.contains(&picture); }

 private:
  struct Atlas {
    SdlTexture texture;
    SkylinePacker packer;
  };

  /// The pictures that the list shows and that are not here, with the finest level drawn.
  std::vector<PlannedPicture> Missing(const DrawList& list);
  void Upload(const PictureLoader::Loaded& loaded, int finest);
  void Release(const std::function<bool(const Resident&)>& unwanted);
  void ReleaseBeyondBudget();
  bool OverBudget() const;
  void AddAtlas();
  Region PutInAtlas(const Bitmap& bitmap);
  Region PutAlone(const Bitmap& bitmap, Resident& owner);

  SDL_Renderer* renderer;
  std::vector<Atlas> atlases;
  std::unordered_map<const Picture*, Resident> residents;
  /// The finest level of each expected picture that is drawn, by the plan.
  std::unordered_map<const Picture*, int> planned;
  /// Made for the plan while the pictures shown first were awaited.
  std::vector<PictureLoader::Loaded> aside;
  /// Files that are planned but not in sight, which are made only when they come in sight or are
  /// drawn.
  std::unordered_set<const Picture*> outOfSight;
  std::size_t texelsAlone = 0;
  std::int64_t listsSeen = 0;
  Detail detail = Detail::Full;
  PictureLoader loader;
};

}  // namespace platform
