// Drawing block sprite sheets in code: a 16 x 16 tile of straight colours, the noise textures
// are made of, the pictures made by rule from a normal tile (cracked, glowing, burning), and
// a finished sheet published once per type as the image resource "blocks/<name>".
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <vector>

#include "game/Blocks/BlockSpriteSheet.h"

namespace game {

struct SpriteCanvas {
  static constexpr int kSize = BlockSpriteSheet::kTileSize;
  std::array<glm::vec4, kSize * kSize> px{};  // rows from the top, straight alpha

  glm::vec4& at(int x, int y) { return px[static_cast<size_t>(y * kSize + x)]; }
  const glm::vec4& at(int x, int y) const { return px[static_cast<size_t>(y * kSize + x)]; }
  static bool inside(int x, int y) { return x >= 0 && y >= 0 && x < kSize && y < kSize; }
  void fill(glm::vec4 c) { px.fill(c); }
  // Moves the pixel towards c by `amount` (0 keeps it, 1 replaces it); outside: nothing.
  void mix(int x, int y, glm::vec4 c, float amount);
  void plot(int x, int y, glm::vec4 c) { mix(x, y, c, 1.0f); }
  // A one-pixel line, ends included.
  void line(int x0, int y0, int x1, int y1, glm::vec4 c, float amount = 1.0f);
  // Every pixel: f(x, y, pixel).
  void each(const std::function<void(int, int, glm::vec4&)>& f);
};

class BlockSprites {
 public:
  // Deterministic noise in [0, 1): per pixel, and smooth (value noise, `scale` pixels a cell)
  // wrapping every 16 pixels, so a tile joins its neighbours without a seam.
  static float noise(int x, int y, uint32_t seed);
  static float smoothNoise(float x, float y, float scale, uint32_t seed);

  // The pictures the solid rules switch to, drawn from the normal one: cracks running across
  // it; hot (red to yellow, brightest in the middle); and burning, embers glowing in cracks
  // over a charred face, which reads as cracked too.
  static SpriteCanvas cracked(const SpriteCanvas& normal);
  static SpriteCanvas glowing(const SpriteCanvas& normal);
  static SpriteCanvas burning(const SpriteCanvas& normal);

  // The sheet of the type named: drawn by `draw` the first time and kept for the process.
  // Published as the image resource "blocks/<name>", eight tiles a row.
  static std::shared_ptr<const BlockSpriteSheet> sheet(
      const std::string& name, const std::function<std::vector<SpriteCanvas>()>& draw);
};

}  // namespace game
