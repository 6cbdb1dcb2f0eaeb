// Each tile is a steel panel in the type's colour with a darker rim; a stripe moves one
// step per animation frame (backwards on mirrored tiles), lamp tiles carry a yellow light
// and the icon tile a white rim.
#include "game/Blocks/Machines/MachineSprites.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/platform/Resources.h"

namespace game {
namespace {

constexpr int kTile = BlockSpriteSheet::kTileSize;
constexpr int kColumns = 8;

struct Drawn {
  std::shared_ptr<const BlockSpriteSheet> sheet;
  std::shared_ptr<const engine::ImageAsset> image;  // kept alive: the resource cache does not own
};

std::map<std::string, Drawn, std::less<>>& drawn() {
  static std::map<std::string, Drawn, std::less<>> all;
  return all;
}

glm::vec4 baseColour(const MachineSpec& spec) {
  glm::vec4 c = spec.thumbnailColor;
  if (c.a <= 0.0f) c = {0.43f, 0.43f, 0.43f, 1.0f};  // transparent thumbnails still need a picture
  c.a = 1.0f;
  return c;
}

void drawTile(engine::ImageAsset& image, int index, const MachineSpec& spec) {
  const glm::vec4 base = baseColour(spec);
  const int cellsPerFrame = std::max(1, spec.size.x * spec.size.y);
  const bool mirrored = spec.flipStartSprite > 0 && index >= spec.flipStartSprite && index != spec.iconSprite;
  const int local = mirrored ? index - spec.flipStartSprite : index;
  const int frame = local / cellsPerFrame;
  const bool lit = index < 64 && (spec.look.litTiles >> index & 1u);
  const bool icon = index == spec.iconSprite;
  int stripe = (3 + frame * 4) % kTile;
  if (mirrored) stripe = kTile - 1 - stripe;
  const int left = index % kColumns * kTile, top = index / kColumns * kTile;
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      glm::vec4 c = base;
      const bool rim = x == 0 || y == 0 || x == kTile - 1 || y == kTile - 1;
      if (rim) c = icon ? glm::vec4{0.95f, 0.95f, 0.95f, 1} : base * 0.6f;
      if (!rim && std::abs(x - stripe) <= 1) c = base * 0.8f;
      if (lit && std::hypot(x - 7.5f, y - 7.5f) < 3.5f) c = {1.0f, 0.9f, 0.2f, 1.0f};
      c.a = 1.0f;
      uint8_t* px = &image.rgba[(static_cast<size_t>(top + y) * image.width + left + x) * 4];
      for (int i = 0; i < 4; ++i)
        px[i] = static_cast<uint8_t>(std::lround(std::clamp(c[i], 0.0f, 1.0f) * 255.0f));
    }
}

}  // namespace

std::shared_ptr<const BlockSpriteSheet> MachineSprites::sheet(const std::string& name,
                                                              const MachineSpec& spec) {
  auto& all = drawn();
  if (auto it = all.find(name); it != all.end()) return it->second.sheet;
  const int tiles = std::max({1, spec.look.tiles, spec.iconSprite + 1});
  auto image = std::make_shared<engine::ImageAsset>();
  image->width = std::min(tiles, kColumns) * kTile;
  image->height = (tiles + kColumns - 1) / kColumns * kTile;
  image->rgba.assign(static_cast<size_t>(image->width) * image->height * 4, 0);
  for (int i = 0; i < tiles; ++i) drawTile(*image, i, spec);
  auto sheet = std::make_shared<BlockSpriteSheet>();
  sheet->texturePath = "blocks/" + name;
  sheet->tiles = BlockSpriteSheet::cutTiles(image->width, image->height);
  engine::Resources::add(sheet->texturePath, image);
  all[name] = {sheet, image};
  return sheet;
}

}  // namespace game
