/*
 * Describes sprites as pixel rectangles of a shared texture, measured from the bottom-left, and
 * makes them from a whole texture, a tile sheet or an image asset. Each of these paths ends in
 * Sprite::create, and uvRect later turns the rectangle into texture coordinates. loadSprite also
 * keeps a cache by path that does not itself keep sprites alive.
 */
#include "engine/render/Sprite.h"

#include <map>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"

namespace engine {

Sprite Sprite::create(std::shared_ptr<Texture2D> texture, Rect rect, glm::vec2 pivot, float ppu) {
  return Sprite{std::move(texture), rect, pivot, ppu > 0.0f ? ppu : 100.0f};
}

Sprite Sprite::whole(std::shared_ptr<Texture2D> texture, float ppu) {
  // Measured before the call below moves the texture away; a null texture gives an empty
  // rectangle.
  Rect r{0.0f, 0.0f, texture ? static_cast<float>(texture->width()) : 0.0f,
         texture ? static_cast<float>(texture->height()) : 0.0f};
  return create(std::move(texture), r, {0.5f, 0.5f}, ppu);
}

// Returns the min and max corners, not a size: in a 64x64 texture, the rectangle at (16, 32) sized
// 16x16 gives (0.25, 0.5, 0.5, 0.75).
glm::vec4 Sprite::uvRect() const {
  if (!texture) return glm::vec4(0.0f, 0.0f, 1.0f, 1.0f);
  const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
  return {rect.x / w, rect.y / h, (rect.x + rect.width) / w, (rect.y + rect.height) / h};
}

std::vector<Sprite> cutSpriteSheet(const std::shared_ptr<Texture2D>& texture, int tw, int th, float ppu) {
  std::vector<Sprite> out;
  if (!texture || tw <= 0 || th <= 0 || tw > texture->width() || th > texture->height()) {
    Log::error("cannot cut a sprite sheet into " + std::to_string(tw) + "x" + std::to_string(th) +
               " tiles: the texture is missing or smaller than one tile");
    return out;
  }
  // Whole tiles only: a width of 70 cut by 16 gives 4 columns and leaves 6 pixels unused on the
  // right.
  const int cols = texture->width() / tw, rows = texture->height() / th;
  for (int row = 0; row < rows; ++row) {
    const int y = texture->height() - (row + 1) * th;  // top row first
    for (int col = 0; col < cols; ++col)
      out.push_back(Sprite::create(texture,
                                   Rect{static_cast<float>(col * tw), static_cast<float>(y),
                                        static_cast<float>(tw), static_cast<float>(th)},
                                   {0.5f, 0.5f}, ppu));
  }
  return out;
}

std::shared_ptr<const Sprite> loadSprite(std::string_view path) {
  struct Entry {
    std::weak_ptr<const ImageAsset> asset;
    std::weak_ptr<const Sprite> sprite;
  };
  static std::map<std::string, Entry, std::less<>> cache;
  auto asset = Resources::image(path);
  if (!asset || asset->width <= 0 || asset->height <= 0) return nullptr;
  Entry& e = cache[std::string(path)];
  // Reused only while someone still holds the sprite and the asset is the same object; a reloaded
  // asset gets a new sprite.
  if (auto live = e.sprite.lock(); live && e.asset.lock() == asset) return live;
  auto texture = std::make_shared<Texture2D>(asset->width, asset->height);
  std::vector<Color32> pixels(static_cast<size_t>(asset->width) * asset->height);
  for (int y = 0; y < asset->height; ++y)  // the asset is top row first, textures bottom row first
    for (int x = 0; x < asset->width; ++x) {
      const uint8_t* p = &asset->rgba[(static_cast<size_t>(asset->height - 1 - y) * asset->width + x) * 4];
      pixels[static_cast<size_t>(y) * asset->width + x] = Color32(p[0], p[1], p[2], p[3]);
    }
  texture->setPixels(pixels);
  texture->apply();
  auto sprite = std::make_shared<const Sprite>(Sprite::whole(texture));
  e = {asset, sprite};
  return sprite;
}

}  // namespace engine
