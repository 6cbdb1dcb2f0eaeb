// Seven segments per digit on a dark panel with a steel rim.
#include "game/Blocks/Machines/Sensors/SensorSprites.h"

#include <array>
#include <cstdint>

#include "engine/platform/Resources.h"

namespace game {
namespace {

constexpr int kTile = BlockSpriteSheet::kTileSize;
constexpr int kDigits = 10;

// Segments a b c d e f g (top, upper right, lower right, bottom, lower left, upper left,
// middle) lit for each digit.
constexpr std::array<uint8_t, kDigits> kSegments{0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

bool segmentAt(uint8_t lit, int x, int y) {
  // The digit stands in x 5..10, y 3..12 (from the top).
  const bool top = y == 3, mid = y == 7 || y == 8, bottom = y == 12;
  const bool left = x == 5, right = x == 10;
  const bool upper = y >= 3 && y <= 8, lower = y >= 7 && y <= 12;
  const bool across = x >= 5 && x <= 10;
  return ((lit & 0x01) && top && across) || ((lit & 0x02) && right && upper) ||
         ((lit & 0x04) && right && lower) || ((lit & 0x08) && bottom && across) ||
         ((lit & 0x10) && left && lower) || ((lit & 0x20) && left && upper) ||
         ((lit & 0x40) && mid && across);
}

std::shared_ptr<const engine::ImageAsset> drawDigits() {
  auto image = std::make_shared<engine::ImageAsset>();
  image->width = 8 * kTile;
  image->height = 2 * kTile;
  image->rgba.assign(static_cast<size_t>(image->width) * image->height * 4, 0);
  for (int d = 0; d < kDigits; ++d) {
    const int left = d % 8 * kTile, top = d / 8 * kTile;
    for (int y = 0; y < kTile; ++y)
      for (int x = 0; x < kTile; ++x) {
        const bool rim = x == 0 || y == 0 || x == kTile - 1 || y == kTile - 1;
        std::array<uint8_t, 4> c{20, 24, 22, 255};
        if (rim)
          c = {150, 150, 150, 255};
        else if (segmentAt(kSegments[d], x, y))
          c = {90, 255, 120, 255};
        uint8_t* px = &image->rgba[(static_cast<size_t>(top + y) * image->width + left + x) * 4];
        for (int i = 0; i < 4; ++i) px[i] = c[i];
      }
  }
  return image;
}

}  // namespace

std::shared_ptr<const BlockSpriteSheet> SensorSprites::digitSheet() {
  static const std::shared_ptr<const engine::ImageAsset> image = drawDigits();
  static const std::shared_ptr<const BlockSpriteSheet> sheet = [] {
    auto s = std::make_shared<BlockSpriteSheet>(
        BlockSpriteSheet::fromImage("blocks/numericalDisplayDigits", image));
    s->tiles.resize(kDigits);
    engine::Resources::add(s->texturePath, image);
    return s;
  }();
  return sheet;
}

}  // namespace game
