// A block type's sprite sheet: its picture and the picture's 16 x 16 tiles, cut rows from the
// top, left to right within a row. Made once per type; every block of the type shares it.
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {
struct ImageAsset;
}

namespace game {

struct SpriteTile {
  int x = 0;  // pixel rectangle in the picture, y from the top
  int y = 0;
  int w = 16;
  int h = 16;
};

struct BlockSpriteSheet {
  static constexpr int kTileSize = 16;

  std::string texturePath;
  std::vector<SpriteTile> tiles;
  // The pixels (rows from the top); null for a type whose picture is missing, which keeps one
  // tile so its cells still have a sprite to show (drawn as a plain tile of its colour).
  std::shared_ptr<const engine::ImageAsset> image;

  int count() const { return static_cast<int>(tiles.size()); }
  bool hasPicture() const { return image != nullptr; }

  // Tiles of an image of the given size (partial tiles at the right and bottom are dropped).
  static std::vector<SpriteTile> cutTiles(int imageWidth, int imageHeight);
  // A sheet of a picture made in code (or read from a file).
  static BlockSpriteSheet fromImage(const std::string& texturePath,
                                    std::shared_ptr<const engine::ImageAsset> image);
  // Reads a PNG file (a mod's sheet); a missing, unreadable or too small file gives one tile
  // without a picture and, when `logMissing`, a log line.
  static BlockSpriteSheet load(const std::string& texturePath, const std::string& filePath, bool logMissing);
};

}  // namespace game
