/*
 * Draws the research screen's artwork from distance functions instead of loading image files. Each
 * shape is given as a signed distance that DistanceSprite turns into pixels; cells and connectors
 * are then joined into sheets, and everything is published under fixed resource names.
 * ResearchPoint cuts the sheets by tile size and picks tiles by index, so the size and order used
 * here must agree with it.
 */
#include "game/Research/ResearchPictures.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/platform/Resources.h"
#include "game/Utils/DistanceSprite.h"

namespace game {
namespace {

using Image = std::shared_ptr<engine::ImageAsset>;

// The lit colours are for unlocked nodes, the dark ones for locked.
constexpr glm::vec4 kLitFill{0.12f, 0.45f, 0.55f, 1.0f}, kLitEdge{0.98f, 0.72f, 0.22f, 1.0f};
constexpr glm::vec4 kDarkFill{0.16f, 0.18f, 0.21f, 1.0f}, kDarkEdge{0.42f, 0.45f, 0.5f, 1.0f};
constexpr glm::vec4 kLitLine{0.98f, 0.72f, 0.22f, 1.0f}, kDarkLine{0.38f, 0.41f, 0.46f, 1.0f};

float roundedBox(glm::vec2 p, glm::vec2 size, float r) {
  // The result is negative inside and zero on the outline. The extra 1 keeps the outline a pixel
  // inside the tile: for a 64 tile with r = 10, the point (63, 32) gives q.x = 10 and a distance
  // of 0.
  const glm::vec2 q = glm::abs(p - size * 0.5f) - (size * 0.5f - glm::vec2(r + 1.0f));
  return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

float toSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
  const glm::vec2 ab = b - a;
  // The position of the nearest point along the segment, clamped to 0..1 so that points beyond an
  // end measure to that end.
  const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
  return glm::length(p - (a + ab * t));
}

// Tiles of one height side by side, left to right: tile i of the sheet is tiles[i].
Image sideBySide(const std::vector<Image>& tiles) {
  auto sheet = std::make_shared<engine::ImageAsset>();
  sheet->height = tiles.front()->height;
  for (const Image& t : tiles) sheet->width += t->width;
  sheet->rgba.resize(static_cast<size_t>(sheet->width) * sheet->height * 4);
  int x0 = 0;
  for (const Image& t : tiles) {
    // Copied a row at a time, since the sheet's rows are wider than the tile's. In the 128 wide
    // cell sheet, row 1 of the second tile starts at byte (128 + 64) * 4 = 768.
    for (int y = 0; y < t->height; ++y)
      std::memcpy(&sheet->rgba[(static_cast<size_t>(y) * sheet->width + x0) * 4],
                  &t->rgba[static_cast<size_t>(y) * t->width * 4], static_cast<size_t>(t->width) * 4);
    x0 += t->width;
  }
  return sheet;
}

Image cell(glm::vec4 fill, glm::vec4 edge) {
  const float s = ResearchPictures::kCellTile;
  return DistanceSprite{.width = int(s), .height = int(s), .fill = fill, .edge = edge, .edgeWidth = 4}.draw(
      [s](glm::vec2 p) {
        return roundedBox(p, {s, s}, 10.0f);
      });
}

// An elbow from the parent's side (left, `rise` pixels below the child's end) to the child's
// end at the right edge; a rise of 0 is a straight line.
Image line(int rise, glm::vec4 colour) {
  const float s = ResearchPictures::kLineTile;
  const float endY = ResearchPictures::kLineEndFromTop;  // rows from the top
  const float bend = 96.0f;  // the elbow, midway between a parent's cell and its children's
  // With a rise of 120 the path runs (0, 140), (96, 140), (96, 20), (160, 20).
  const glm::vec2 start(0.0f, endY + float(rise)), corner1(bend, endY + float(rise)), corner2(bend, endY),
      end(s, endY);
  return DistanceSprite{.width = int(s), .height = int(s), .fill = colour}.draw([=](glm::vec2 p) {
    const float d =
        std::min({toSegment(p, start, corner1), toSegment(p, corner1, corner2), toSegment(p, corner2, end)});
    // Points within 4 pixels of the path count as inside, so the stroke is 8 pixels wide.
    return d - 4.0f;
  });
}

Image button(glm::vec4 fill, glm::vec4 edge) {
  const glm::vec2 size(200.0f, 56.0f);
  return DistanceSprite{.width = 200, .height = 56, .fill = fill, .edge = edge, .edgeWidth = 3}.draw(
      [size](glm::vec2 p) { return roundedBox(p, size, 12.0f); });
}

}  // namespace

void ResearchPictures::install() {
  // Being static, the images are drawn on the first call and kept. Unlocked comes first, the order
  // cellSprite expects.
  static const Image cells = sideBySide({cell(kLitFill, kLitEdge), cell(kDarkFill, kDarkEdge)});
  // The pairs start at tiles 0, 2 and 4, the values ResearchPoint uses for lineStartSprite.
  static const Image lines =
      sideBySide({line(kForkRise, kLitLine), line(kForkRise, kDarkLine), line(0, kLitLine),
                  line(0, kDarkLine), line(kOuterRise, kLitLine), line(kOuterRise, kDarkLine)});
  static const Image canBuy = button({0.16f, 0.55f, 0.33f, 1.0f}, {0.75f, 0.95f, 0.6f, 1.0f});
  static const Image cannotBuy = button({0.25f, 0.27f, 0.3f, 1.0f}, {0.45f, 0.48f, 0.52f, 1.0f});
  engine::Resources::add(kCellSheet, cells);
  engine::Resources::add(kLineSheet, lines);
  engine::Resources::add(kButtonCanBuy, canBuy);
  engine::Resources::add(kButtonCannotBuy, cannotBuy);
}

}  // namespace game
