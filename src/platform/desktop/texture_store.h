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

/// The side of the largest atlas page that the renderer takes.
int LargestPage(SDL_Renderer* renderer);
/// Throws a `Failure` when the renderer cannot make it.
SdlTexture MakeTexture(SDL_Renderer* renderer, SDL_TextureAccess access, int width, int height);

/// Keeps pictures in the renderer's textures: small ones together in atlas pages, others alone,
/// each from the finest level that is drawn of it on.
///
/// The life of a picture in the store:
/// - Planned. `Expect` takes a scene's plan: each picture, the finest level drawn of it, and
///   whether it is in sight. A file out of sight waits until `Look` finds it in sight or a list
///   draws it; the others are asked of the workers at once.
/// - Taken in, alone or in a page, in one of three ways: `CatchUp` takes what the workers have made
///   for a few milliseconds of a frame; `Prepare` takes a new scene's first picture within the time
///   given, making one itself that no worker has begun; `Provide` makes at once what a list draws
///   and is missing, or is drawn finer than it is held (that one is made anew).
/// - Shown. Each list that `Prepare` or `Provide` sees marks what it draws as shown with it, and a
///   picture that `CatchUp` takes in counts as shown with the last list, for it is about to be.
/// - Let go, which is the only way out:
///   - by `Expect`, every picture in a page (the pages are made anew, each sized to what the scene
///     has still to put in one), and those alone that the new plan leaves out, plans finer, or has
///     out of sight, or all when the detail changes;
///   - by `Look`, a file alone that has gone out of sight; in a page it stays until the next scene;
///   - by `CatchUp`, one that nothing else holds any more;
///   - beyond the budget of memory, those alone that were shown longest ago, but never one of the
///     list in hand.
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

  explicit TextureStore(SDL_Renderer* renderer)
      : renderer(renderer), largestPage(LargestPage(renderer)) {}

  /// Begins a scene: lets go of what it does not keep (see above), and begins to load these in this
  /// order, but for files out of sight.
  void Expect(const std::vector<PlannedPicture>& pictures, Detail newDetail);
  /// Of the expected pictures, lets go of the files alone that have gone out of sight, and begins
  /// to load, first of all, the files that have come in sight.
  void Look(const std::vector<PlannedPicture>& pictures);
  /// Lets go of what nothing else holds, and takes in what has been loaded meanwhile, for a small
  /// part of a frame's time.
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
    int side = 0;
  };

  /// The pictures that the list shows and that are not here, with the finest level drawn.
  std::vector<PlannedPicture> Missing(const DrawList& list);
  void Upload(const PictureLoader::Loaded& loaded, int finest);
  /// The one way out of the store, for those that are unwanted or for one.
  void Release(const std::function<bool(const Resident&)>& unwanted);
  void Release(const Picture& picture);
  void ReleaseBeyondBudget();
  bool OverBudget() const;
  /// Sized to what is still to come to the pages, and to hold a square of that side.
  void AddAtlas(int atLeast);
  Region PutInAtlas(const Bitmap& bitmap);
  Region PutAlone(const Bitmap& bitmap, Resident& owner);

  SDL_Renderer* renderer;
  int largestPage;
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
  /// What the pictures that are planned in sight and not in a page yet will take of one.
  std::size_t atlasTexelsAwaited = 0;
  std::int64_t listsSeen = 0;
  Detail detail = Detail::Full;
  PictureLoader loader;
};

}  // namespace platform
