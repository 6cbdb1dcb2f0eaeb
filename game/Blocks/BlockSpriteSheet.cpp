// Cutting block sprite sheets into tiles and reading a sheet from a file.
#include "game/Blocks/BlockSpriteSheet.h"

// Private copy of the PNG reader: static, so it never clashes with the engine's.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>
#pragma GCC diagnostic pop

#include "engine/platform/Resources.h"
#include "game/Utils/Log/Log.h"

namespace game {

// Turns a picture into a sheet of 16 x 16 tiles. A PNG is decoded to RGBA bytes, wrapped as an
// image and passed on to be cut, the same path a picture made in code joins halfway.
std::vector<SpriteTile> BlockSpriteSheet::cutTiles(int imageWidth, int imageHeight) {
  std::vector<SpriteTile> tiles;
  // A 40 x 20 image gives two tiles, at left 0 and 16.
  for (int top = 0; top + kTileSize <= imageHeight; top += kTileSize)
    for (int left = 0; left + kTileSize <= imageWidth; left += kTileSize)
      tiles.push_back({left, top, kTileSize, kTileSize});
  return tiles;
}

BlockSpriteSheet BlockSpriteSheet::fromImage(const std::string& texturePath,
                                             std::shared_ptr<const engine::ImageAsset> image) {
  BlockSpriteSheet sheet;
  sheet.texturePath = texturePath;
  if (image) sheet.tiles = cutTiles(image->width, image->height);
  // The image is kept only when at least one whole tile fits, so a sheet with a picture has a real
  // tile. Otherwise the tile list stays empty here.
  if (!sheet.tiles.empty()) sheet.image = std::move(image);
  return sheet;
}

BlockSpriteSheet BlockSpriteSheet::load(const std::string& texturePath, const std::string& filePath,
                                        bool logMissing) {
  std::shared_ptr<engine::ImageAsset> image;
  int w = 0, h = 0, channels = 0;
  if (!filePath.empty())
    if (stbi_uc* pixels = stbi_load(filePath.c_str(), &w, &h, &channels, 4)) {
      image = std::make_shared<engine::ImageAsset>();
      image->width = w;
      image->height = h;
      // Four channels were requested, so each pixel has 4 bytes whatever the file holds. The bytes
      // are copied before the decoder's buffer is freed.
      image->rgba.assign(pixels, pixels + static_cast<size_t>(w) * h * 4);
      stbi_image_free(pixels);
    }
  BlockSpriteSheet sheet = fromImage(texturePath, std::move(image));
  if (sheet.tiles.empty()) {
    if (logMissing) Log::input().info("block sprite sheet missing or too small: " + filePath);
    // The default tile keeps count() at 1 while image stays null.
    sheet.tiles.push_back({});
  }
  return sheet;
}

}  // namespace game
