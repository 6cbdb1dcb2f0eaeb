// The drawing kit of the procedural block sheets.
#include "game/Blocks/BlockSprites.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <map>
#include <mutex>

#include "engine/platform/Resources.h"

namespace game {

namespace {

// Draws block sheets in code. Colours are mixed into 16 x 16 float canvases, repeatable hash noise
// gives texture, and three rules derive cracked, glowing and burning pictures from a normal one.
// Cracked and burning share one crack mask, so their cracks fall on the same pixels. Finished
// canvases are packed into one byte image, published as a resource and kept by name behind a
// mutex.
constexpr int kN = SpriteCanvas::kSize;
constexpr int kColumns = 8;

// The cracks every cracked picture shares: a jagged run from the top edge to the bottom edge
// with a branch to the right and a short spur, as polylines of pixel points.
struct Polyline {
  std::vector<glm::ivec2> points;
};
const std::array<Polyline, 3>& crackLines() {
  static const std::array<Polyline, 3> lines{{
      {{{4, 0}, {5, 3}, {4, 6}, {7, 8}, {6, 11}, {9, 13}, {8, 15}}},
      {{{7, 8}, {10, 7}, {12, 9}, {15, 8}}},
      {{{5, 3}, {2, 5}}},
  }};
  return lines;
}

// Crack pixels as a mask, drawn once.
const std::array<bool, kN * kN>& crackMask() {
  static const std::array<bool, kN* kN> mask = [] {
    SpriteCanvas c;
    for (const Polyline& l : crackLines())
      for (size_t i = 1; i < l.points.size(); ++i)
        c.line(l.points[i - 1].x, l.points[i - 1].y, l.points[i].x, l.points[i].y, glm::vec4(1));
    std::array<bool, kN * kN> m{};
    // The canvas starts with alpha 0 and the lines are drawn with alpha 1, so alpha alone tells
    // crack pixels apart.
    for (size_t i = 0; i < m.size(); ++i) m[i] = c.px[i].a > 0.5f;
    return m;
  }();
  return mask;
}
// Points outside the tile count as no crack, so callers can ask about neighbours of edge pixels,
// such as x = -1.
bool isCrack(int x, int y) {
  return SpriteCanvas::inside(x, y) && crackMask()[static_cast<size_t>(y * kN + x)];
}

float luminance(glm::vec3 c) { return glm::dot(c, glm::vec3(0.3f, 0.59f, 0.11f)); }

uint32_t hash(uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352dU;
  x ^= x >> 15;
  x *= 0x846ca68bU;
  x ^= x >> 16;
  return x;
}

std::mutex& drawnMutex() {
  static std::mutex m;
  return m;
}
std::map<std::string, std::shared_ptr<const BlockSpriteSheet>, std::less<>>& drawn() {
  static std::map<std::string, std::shared_ptr<const BlockSpriteSheet>, std::less<>> all;
  return all;
}

}  // namespace

// Alpha is blended along with the colour.
void SpriteCanvas::mix(int x, int y, glm::vec4 c, float amount) {
  if (!inside(x, y)) return;
  glm::vec4& p = at(x, y);
  p = glm::mix(p, c, std::clamp(amount, 0.0f, 1.0f));
}

// Integer line stepping: err tracks the drift from the ideal line, with dy kept negative. From (4,
// 0) to (5, 3) it draws (4, 0), (4, 1), (5, 2), (5, 3).
void SpriteCanvas::line(int x0, int y0, int x1, int y1, glm::vec4 c, float amount) {
  const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    mix(x0, y0, c, amount);
    if (x0 == x1 && y0 == y1) break;
    // Taken once so both tests see the same error; when both pass, the step is diagonal.
    const int e2 = 2 * err;
    if (e2 >= dy) err += dy, x0 += sx;
    if (e2 <= dx) err += dx, y0 += sy;
  }
}

void SpriteCanvas::each(const std::function<void(int, int, glm::vec4&)>& f) {
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) f(x, y, at(x, y));
}

float BlockSprites::noise(int x, int y, uint32_t seed) {
  // Each coordinate gets 16 bits, so -1 becomes 65535 and the pattern repeats after 65536 pixels.
  const uint32_t cell = static_cast<uint32_t>(x & 0xffff) | (static_cast<uint32_t>(y & 0xffff) << 16);
  const uint32_t h = hash(cell ^ hash(seed + 0x9e3779b9U));
  // The top 24 bits fit a float exactly, so the largest result is 16777215 / 16777216, still below
  // 1.
  return static_cast<float>(h >> 8) / static_cast<float>(1u << 24);
}

float BlockSprites::smoothNoise(float x, float y, float scale, uint32_t seed) {
  // Noise cells across a tile: scale 4 gives 4, so cell 4 reads corner 0 again and x = 16 matches
  // x = 0. The minimum of 1 keeps the modulo below from dividing by zero at large scales.
  const int period = std::max(1, static_cast<int>(std::lround(kN / scale)));
  const float fx = x / scale, fy = y / scale;
  const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
  const float tx = fx - ix, ty = fy - iy;
  auto corner = [&](int cx, int cy) {
    // The second modulo handles negative cells: with period 4, -1 becomes 3.
    return noise(((cx % period) + period) % period, ((cy % period) + period) % period, seed);
  };
  // Eases the blend so its slope is zero at cell borders, which hides the grid.
  const float sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
  const float top = glm::mix(corner(ix, iy), corner(ix + 1, iy), sx);
  const float bottom = glm::mix(corner(ix, iy + 1), corner(ix + 1, iy + 1), sx);
  return glm::mix(top, bottom, sy);
}

SpriteCanvas BlockSprites::cracked(const SpriteCanvas& normal) {
  SpriteCanvas out = normal;
  for (int y = 0; y < kN; ++y)
    for (int x = 0; x < kN; ++x) {
      const glm::vec4 p = normal.at(x, y);
      if (isCrack(x, y)) {
        // Raising alpha to at least 0.9 keeps the crack visible where the normal tile is
        // transparent.
        out.at(x, y) = {glm::vec3(p) * 0.28f, std::max(p.a, 0.9f)};
      } else if (isCrack(x - 1, y) || isCrack(x, y - 1)) {
        // The broken edge catches the light on one side of the crack.
        out.at(x, y) = {glm::min(glm::vec3(p) * 1.18f + 0.06f, glm::vec3(1)), p.a};
      }
    }
  return out;
}

SpriteCanvas BlockSprites::glowing(const SpriteCanvas& normal) {
  SpriteCanvas out = normal;
  for (int y = 0; y < kN; ++y)
    for (int x = 0; x < kN; ++x) {
      const glm::vec4 p = normal.at(x, y);
      // The tile's middle is 7.5, 7.5. A corner pixel is about 10.6 away, so it gets 0.
      const float centre = 1.0f - std::min(1.0f, glm::length(glm::vec2(x - 7.5f, y - 7.5f)) / 10.5f);
      // A black corner pixel stays at 0.2, between red and orange; a white one in the middle
      // passes 1 and is clamped to full yellow.
      const float heat = std::clamp(0.2f + 0.5f * luminance(glm::vec3(p)) + 0.45f * centre, 0.0f, 1.0f);
      // Deep red through orange to yellow, the texture's light parts and the middle hottest.
      const glm::vec3 red{0.6f, 0.06f, 0.02f}, orange{1.0f, 0.42f, 0.08f}, yellow{1.0f, 0.88f, 0.45f};
      const glm::vec3 hot =
          heat < 0.5f ? glm::mix(red, orange, heat * 2.0f) : glm::mix(orange, yellow, heat * 2.0f - 1.0f);
      out.at(x, y) = {glm::mix(glm::vec3(p), hot, 0.8f), p.a};
    }
  return out;
}

SpriteCanvas BlockSprites::burning(const SpriteCanvas& normal) {
  SpriteCanvas out = normal;
  for (int y = 0; y < kN; ++y)
    for (int x = 0; x < kN; ++x) {
      const glm::vec4 p = normal.at(x, y);
      glm::vec3 c = glm::vec3(p) * 0.5f + glm::vec3(0.1f, 0.025f, 0.0f);  // charred
      // The 3 x 3 search includes the pixel itself, so the crack test must come first below or
      // cracks would get the dimmer glow.
      bool nearCrack = false;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) nearCrack = nearCrack || isCrack(x + dx, y + dy);
      if (isCrack(x, y))
        c = {1.0f, 0.72f, 0.22f};
      else if (nearCrack)
        c = glm::mix(c, glm::vec3(0.9f, 0.28f, 0.04f), 0.75f);
      else if (noise(x, y, 77) > 0.93f)
        c = glm::mix(c, glm::vec3(1.0f, 0.45f, 0.1f), 0.8f);  // a stray ember
      out.at(x, y) = {c, std::max(p.a, 0.9f)};
    }
  return out;
}

std::shared_ptr<const BlockSpriteSheet> BlockSprites::sheet(
    const std::string& name, const std::function<std::vector<SpriteCanvas>()>& draw) {
  // The lock is held while draw runs, so two threads never draw the same sheet twice. For the same
  // reason draw must not call this function: the mutex is not recursive.
  std::lock_guard lock(drawnMutex());
  auto& all = drawn();
  // The name alone decides: a later call with a known name gets the first sheet and its draw is
  // not run.
  if (auto it = all.find(name); it != all.end()) return it->second;
  const std::vector<SpriteCanvas> tiles = draw();
  // An empty result still makes one transparent tile.
  const int count = std::max<int>(1, static_cast<int>(tiles.size()));
  auto image = std::make_shared<engine::ImageAsset>();
  image->width = std::min(count, kColumns) * kN;
  // Rounds up to whole rows: 10 tiles give 2 rows, a 128 x 32 image. Cutting it yields 16 tiles,
  // the last 6 transparent.
  image->height = (count + kColumns - 1) / kColumns * kN;
  image->rgba.assign(static_cast<size_t>(image->width) * image->height * 4, 0);
  for (size_t i = 0; i < tiles.size(); ++i) {
    // Same order as the cutting, so canvas i becomes tile i; canvas 9 lands at left 16, top 16.
    const int left = static_cast<int>(i) % kColumns * kN, top = static_cast<int>(i) / kColumns * kN;
    for (int y = 0; y < kN; ++y)
      for (int x = 0; x < kN; ++x) {
        // Clamped first because a value outside 0 to 1 would not fit a byte.
        const glm::vec4 c = glm::clamp(tiles[i].at(x, y), 0.0f, 1.0f);
        uint8_t* px = &image->rgba[(static_cast<size_t>(top + y) * image->width + left + x) * 4];
        for (int k = 0; k < 4; ++k) px[k] = static_cast<uint8_t>(std::lround(c[k] * 255.0f));
      }
  }
  auto sheet = std::make_shared<BlockSpriteSheet>(BlockSpriteSheet::fromImage("blocks/" + name, image));
  engine::Resources::add(sheet->texturePath, std::shared_ptr<const engine::ImageAsset>(image));
  // Stored last, so if draw throws, the name stays free and the next call draws again.
  all[name] = sheet;
  return sheet;
}

}  // namespace game
