#include "platform/desktop/window_painter.h"

namespace platform {
namespace {

/// The upright box around the quad, in pixels.
WindowPainter::Box BoundsOf(const Quad& quad) {
  WindowPainter::Box box{quad.corners[0], quad.corners[0]};
  for (const Vec2 corner : quad.corners) box = box.Union({corner, corner});
  return box;
}

SDL_Color ToSdl(Texel texel) {
  return {static_cast<Uint8>(texel >> 16), static_cast<Uint8>(texel >> 8),
          static_cast<Uint8>(texel), static_cast<Uint8>(texel >> 24)};
}

}  // namespace

WindowPainter::WindowPainter(SDL_Renderer* renderer)
    : renderer(renderer),
      premultiplied(SDL_ComposeCustomBlendMode(
          SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
          SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD)),
      store(renderer) {
  if (SDL_SetRenderDrawBlendMode(renderer, premultiplied) != 0) software.emplace();
}

void WindowPainter::Expect(const std::vector<PlannedPicture>& pictures, Detail detail) {
  if (software) return;
  store.Expect(pictures, detail);
  LetGoOfReleased();
}

void WindowPainter::LetGoOfReleased() {
  // The driver holds the textures of its last drawing until it draws again, and some keep the last
  // texture that was drawn with until another one is. A new scene draws nothing until its first
  // picture is in, so a clear texel of a texture of its own, drawn out of sight and read back, lets
  // the old scene's go before the new one's are made. The frame that is shown clears it.
  if (!clearTexel) {
    clearTexel = MakeTexture(renderer, SDL_TEXTUREACCESS_STATIC, 1, 1);
    const Texel clear = 0;
    SDL_UpdateTexture(clearTexel.get(), nullptr, &clear, sizeof clear);
    SDL_SetTextureBlendMode(clearTexel.get(), premultiplied);
    SettleTexturing();
  }
  const SDL_Rect texel{0, 0, 1, 1};
  SDL_RenderCopy(renderer, clearTexel.get(), nullptr, &texel);
  Texel read = 0;
  SDL_RenderReadPixels(renderer, &texel, kTexelFormat, &read, sizeof read);
}

void WindowPainter::SettleTexturing() {
  // The renderer's fixed pipeline switches texturing off as it makes or changes a texture, and
  // goes on as though it were on: the next picture would be drawn as a white shape. A call without
  // a texture turns it off in its own reckoning, so the next one with a texture turns it on again.
  // This one covers no pixel.
  const SDL_Vertex nothing[3]{};
  SDL_RenderGeometry(renderer, nullptr, nothing, 3, nullptr, 0);
}

bool WindowPainter::Prepare(const DrawList& list, std::chrono::microseconds time) {
  return software || store.Prepare(list, time);
}

void WindowPainter::Look(const std::vector<PlannedPicture>& pictures) {
  if (!software) store.Look(pictures);
}

void WindowPainter::Paint(const DrawList& list, const SDL_Rect& viewport) {
  if (!software) {
    // Before anything is drawn: changing a texture that is in use stalls the driver.
    store.Provide(list);
    store.CatchUp();
    SettleTexturing();
  }
  const SDL_Color background = ToSdl(ToTexel(list.background));
  SDL_SetRenderDrawColor(renderer, background.r, background.g, background.b, 255);
  SDL_RenderClear(renderer);
  SDL_RenderSetViewport(renderer, &viewport);
  if (software) {
    PaintInSoftware(list);
  } else {
    PaintQuads(list);
  }
  SDL_RenderSetViewport(renderer, nullptr);
  PaintBars(viewport);
}

Bitmap WindowPainter::Capture(const DrawList& list) {
  if (software || !SDL_RenderTargetSupported(renderer)) return SoftwarePainter().Paint(list);
  Bitmap bitmap(list.Width(), list.Height());
  const SdlTexture target =
      MakeTexture(renderer, SDL_TEXTUREACCESS_TARGET, bitmap.width, bitmap.height);
  SDL_SetRenderTarget(renderer, target.get());
  Paint(list, {0, 0, bitmap.width, bitmap.height});
  SDL_RenderReadPixels(renderer, nullptr, kTexelFormat, bitmap.texels.data(), PitchOf(bitmap));
  SDL_SetRenderTarget(renderer, nullptr);
  return bitmap;
}

void WindowPainter::PaintQuads(const DrawList& list) {
  const std::vector<Quad>& quads = list.Quads();
  batches.clear();
  placed.clear();
  calls = 0;
  for (int index = 0; index < static_cast<int>(quads.size()); ++index) {
    const Quad& quad = quads[index];
    TextureStore::Region region;
    Material material;
    if (quad.picture) {
      const TextureStore::Resident& resident = store.At(*quad.picture);
      region = resident.levels[quad.level];
      // Not blending saves much on a large picture, but is not worth breaking an atlas's batch.
      const bool alone = !resident.ownTextures.empty();
      material = {region.texture, alone && resident.opaque && quad.color >> 24 == 255};
    }
    placed.push_back({JoinBatch(material, BoundsOf(quad)), index, region});
  }
  // Each batch in the order it was begun, and its quads in the list's order.
  std::ranges::stable_sort(placed, {}, &Placed::batch);
  for (std::size_t first = 0; first < placed.size();) {
    const int batch = placed[first].batch;
    for (; first < placed.size() && placed[first].batch == batch; ++first) {
      Append(quads[placed[first].quad], placed[first].region);
    }
    Flush(batches[batch].material);
  }
}

int WindowPainter::JoinBatch(Material material, const Box& bounds) {
  // A quad may be drawn before those that it does not overlap: where nothing of one covers the
  // other, the order leaves every pixel as it was. So a quad joins the last batch of its material
  // unless a batch begun after that one lies under it. Looking back over a few batches bounds the
  // cost, and finds nearly all that a longer search would.
  constexpr int kBatchesLookedBack = 24;
  const int count = static_cast<int>(batches.size());
  for (int back = count - 1; back >= 0 && back >= count - kBatchesLookedBack; --back) {
    Batch& batch = batches[back];
    if (batch.material == material) {
      batch.bounds = batch.bounds.Union(bounds);
      return back;
    }
    if (batch.bounds.Overlaps(bounds)) break;
  }
  batches.push_back({material, bounds});
  return count;
}

void WindowPainter::Append(const Quad& quad, const TextureStore::Region& region) {
  const int first = static_cast<int>(vertices.size());
  for (const int corner : {0, 1, 2, 2, 1, 3}) indices.push_back(first + corner);
  for (int corner = 0; corner < 4; ++corner) {
    const float x = corner % 2 == 0 ? quad.source.x : quad.source.Max().x;
    const float y = corner < 2 ? quad.source.y : quad.source.Max().y;
    // SDL refuses a whole call for one coordinate that rounding has put beyond 0 or 1.
    const SDL_FPoint inTexture{Clamp01(region.origin.x + x * region.texel.x),
                               Clamp01(region.origin.y + y * region.texel.y)};
    vertices.push_back(
        {{quad.corners[corner].x, quad.corners[corner].y}, ToSdl(quad.color), inTexture});
  }
}

void WindowPainter::Flush(Material material) {
  if (vertices.empty()) return;
  ++calls;
  const SDL_BlendMode mode = material.opaque ? SDL_BLENDMODE_NONE : premultiplied;
  if (material.texture) {
    SDL_SetTextureBlendMode(material.texture, mode);
  } else {
    SDL_SetRenderDrawBlendMode(renderer, mode);
  }
  SDL_RenderGeometry(renderer, material.texture, vertices.data(), static_cast<int>(vertices.size()),
                     indices.data(), static_cast<int>(indices.size()));
  vertices.clear();
  indices.clear();
}

void WindowPainter::PaintBars(const SDL_Rect& viewport) {
  SDL_Rect all;
  SDL_RenderGetViewport(renderer, &all);
  const int right = viewport.x + viewport.w;
  const int bottom = viewport.y + viewport.h;
  const SDL_Rect bars[] = {{0, 0, viewport.x, all.h},
                           {right, 0, all.w - right, all.h},
                           {0, 0, all.w, viewport.y},
                           {0, bottom, all.w, all.h - bottom}};
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  for (const SDL_Rect& bar : bars) {
    if (!SDL_RectEmpty(&bar)) SDL_RenderFillRect(renderer, &bar);
  }
}

void WindowPainter::PaintInSoftware(const DrawList& list) {
  const Bitmap bitmap = software->Paint(list);
  const SdlTexture texture =
      MakeTexture(renderer, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
  SDL_UpdateTexture(texture.get(), nullptr, bitmap.texels.data(), PitchOf(bitmap));
  SettleTexturing();
  SDL_RenderCopy(renderer, texture.get(), nullptr, nullptr);
}

}  // namespace platform
