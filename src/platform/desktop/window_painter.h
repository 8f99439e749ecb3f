#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/desktop/texture_store.h"
#include "platform/graphics/software_painter.h"

namespace platform {

/// Paints draw lists with an SDL renderer, in as few calls as their textures allow.
class WindowPainter {
 public:
  explicit WindowPainter(SDL_Renderer* renderer);

  /// See `TextureStore::Expect`.
  void Expect(const std::vector<PlannedPicture>& pictures, Detail detail);
  /// See `TextureStore::Prepare`; always ready when it paints in software.
  bool Prepare(const DrawList& list, std::chrono::microseconds time);
  /// See `TextureStore::Look`.
  void Look(const std::vector<PlannedPicture>& pictures);
  /// Paints into `viewport`, and leaves the rest of the renderer's target black.
  void Paint(const DrawList& list, const SDL_Rect& viewport);
  Bitmap Capture(const DrawList& list);
  /// How many calls to the renderer the quads of the last list took.
  int CallsOfLastPaint() const { return calls; }

  /// An upright box in pixels, from its least corner to its greatest.
  struct Box {
    Vec2 min;
    Vec2 max;

    Box Union(const Box& other) const {
      return {{std::min(min.x, other.min.x), std::min(min.y, other.min.y)},
              {std::max(max.x, other.max.x), std::max(max.y, other.max.y)}};
    }
    /// Whether any pixel lies in both; boxes that only touch share none.
    bool Overlaps(const Box& other) const {
      return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y &&
             other.min.y < max.y;
    }
  };

 private:
  /// What the quads of one call have in common.
  struct Material {
    SDL_Texture* texture = nullptr;
    bool opaque = false;

    bool operator==(const Material&) const = default;
  };

  /// Quads of one material that are drawn in one call, and the box around them.
  struct Batch {
    Material material;
    Box bounds;
  };
  /// Where a quad of the list is drawn.
  struct Placed {
    int batch = 0;
    int quad = 0;
    TextureStore::Region region;
  };

  /// The batch that a quad of that material and those bounds is drawn in, begun if need be.
  int JoinBatch(Material material, const Box& bounds);
  /// Makes the driver give back the memory of the textures that the store has let go.
  void LetGoOfReleased();
  /// To be called after a texture has been made or changed, before anything is drawn with one.
  void SettleTexturing();
  void PaintQuads(const DrawList& list);
  void PaintBars(const SDL_Rect& viewport);
  void PaintInSoftware(const DrawList& list);
  void Append(const Quad& quad, const TextureStore::Region& region);
  void Flush(Material material);

  SDL_Renderer* renderer;
  SDL_BlendMode premultiplied;
  /// Stands in for a renderer that cannot blend premultiplied colours.
  std::optional<SoftwarePainter> software;
  TextureStore store;
  std::vector<Batch> batches;
  int calls = 0;
  std::vector<Placed> placed;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  /// Drawn to let go of the textures drawn before; made when it is first needed.
  SdlTexture clearTexel;
};

}  // namespace platform
