// A block type's sprite sheet: the texture and its 16 x 16 tiles, cut rows from the top,
// left to right within a row. Loaded once per type; every block of the type shares it.
#pragma once
#include <string>
#include <vector>

namespace game {

struct SpriteTile {
  int x = 0;  // pixel rectangle in the texture, y from the top
  int y = 0;
  int w = 16;
  int h = 16;
};

struct BlockSpriteSheet {
  static constexpr int kTileSize = 16;

  std::string texturePath;
  std::vector<SpriteTile> tiles;

  int count() const { return static_cast<int>(tiles.size()); }

  // Tiles of an image of the given size (partial tiles at the right and bottom are dropped).
  static std::vector<SpriteTile> cutTiles(int imageWidth, int imageHeight);
  // Reads the PNG's size and cuts it; a missing or unreadable file gives one 16 x 16 tile
  // and, when `logMissing`, a log line.
  static BlockSpriteSheet load(const std::string& texturePath, const std::string& filePath, bool logMissing);
};

}  // namespace game
