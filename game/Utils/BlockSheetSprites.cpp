/*
 * Cuts a sheet's picture into one sprite per tile and caches the list by picture address and use.
 * A request first looks for a cached entry that still belongs to the same living picture;
 * otherwise it drops entries of freed pictures, builds a texture and cuts it again. Icons are
 * picked from the same cache by index.
 */
#include "game/Utils/BlockSheetSprites.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "engine/platform/Resources.h"
#include "game/Blocks/BasicBlocks/Block.h"
#include "game/Blocks/BlockSpriteSheet.h"

namespace game {

namespace {

struct Entry {
  // Weak, so the cache does not keep a picture alive and can tell a new picture from a freed one
  // at the same address.
  std::weak_ptr<const engine::ImageAsset> image;
  std::vector<engine::Sprite> tiles;
};

std::shared_ptr<engine::Texture2D> textureOf(const engine::ImageAsset& image, BlockSheetSprites::Use use) {
  auto texture = std::make_shared<engine::Texture2D>(image.width, image.height);
  texture->setFilterMode(use == BlockSheetSprites::Use::Icon ? engine::FilterMode::Point
                                                             : engine::FilterMode::Bilinear);
  std::vector<engine::Color32> pixels(static_cast<size_t>(image.width) * image.height);
  const float wash = use == BlockSheetSprites::Use::Lighter ? 0.45f : 0.0f;
  for (int y = 0; y < image.height; ++y)  // the image is top row first, textures bottom row first
    for (int x = 0; x < image.width; ++x) {
      const uint8_t* p = &image.rgba[(static_cast<size_t>(image.height - 1 - y) * image.width + x) * 4];
      // Moves a channel 45% of the way to 255 for Lighter, rounding to nearest: 0 becomes 115, 100
      // becomes 170 and 255 stays. Alpha is copied unchanged.
      auto light = [&](uint8_t v) { return static_cast<uint8_t>(v + (255 - v) * wash + 0.5f); };
      pixels[static_cast<size_t>(y) * image.width + x] =
          engine::Color32(light(p[0]), light(p[1]), light(p[2]), p[3]);
    }
  texture->setPixels(pixels);
  texture->apply();
  return texture;
}

}  // namespace

// The returned reference holds while the sheet's picture lives; once it is freed, a later miss may
// erase the entry.
const std::vector<engine::Sprite>& BlockSheetSprites::tiles(const BlockSpriteSheet& sheet, Use use) {
  static const std::vector<engine::Sprite> none;
  static std::map<std::pair<const engine::ImageAsset*, Use>, Entry> made;
  if (!sheet.image) return none;
  Entry& e = made[{sheet.image.get(), use}];
  if (e.image.lock() == sheet.image) return e.tiles;
  // A new picture (or one at the address of a freed one): forget the pictures that are gone.
  std::erase_if(made, [](const auto& m) { return m.second.image.expired() && !m.second.tiles.empty(); });
  // Looked up again because the clean-up may have erased the entry e refers to.
  Entry& fresh = made[{sheet.image.get(), use}];
  fresh.image = sheet.image;
  fresh.tiles.clear();
  const std::shared_ptr<engine::Texture2D> texture = textureOf(*sheet.image, use);
  const float h = static_cast<float>(sheet.image->height);
  // Tile rows count from the top and sprite rectangles from the bottom: in a picture 64 high, a
  // tile at y 0 with height 16 starts at 48.
  for (const SpriteTile& t : sheet.tiles)
    fresh.tiles.push_back(
        engine::Sprite::create(texture, {float(t.x), h - float(t.y + t.h), float(t.w), float(t.h)},
                               {0.5f, 0.5f}, static_cast<float>(BlockSpriteSheet::kTileSize)));
  return fresh.tiles;
}

std::shared_ptr<const engine::Sprite> BlockSheetSprites::icon(const Block& type) {
  const SpriteRef ref = type.getSyntIconSprite();
  if (!ref.sheet || !ref.sheet->hasPicture()) return nullptr;
  const std::vector<engine::Sprite>& all = tiles(*ref.sheet, Use::Icon);
  if (ref.index < 0 || ref.index >= static_cast<int>(all.size())) return nullptr;
  // A copy, so the icon does not depend on the cached list staying in place.
  return std::make_shared<const engine::Sprite>(all[static_cast<size_t>(ref.index)]);
}

}  // namespace game
