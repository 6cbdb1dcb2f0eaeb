// Palette sprites as signed distances: negative inside, the edge colour near the outline.
#include "game/Builder/BuilderSprites.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Resources.h"
#include "game/Utils/DistanceSprite.h"

namespace game {
namespace {

// p is centred on the picture, in units of its half height.
using Shape = std::function<float(glm::vec2 p)>;

// Rounded box centred on the origin; half includes the rounding. With half 0.9 and radius 0.2, p =
// (0.9, 0) gives q = (0.2, -0.7) and 0.2 + 0 - 0.2 = 0, on the outline; the centre gives 0 - 0.7 -
// 0.2 = -0.9, inside.
float box(glm::vec2 p, glm::vec2 half, float radius) {
  const glm::vec2 q = glm::abs(p) - half + radius;
  return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}
float disc(glm::vec2 p, glm::vec2 c, float r) { return glm::length(p - c) - r; }
float unite(float a, float b) { return std::min(a, b); }
// Removes b from a: inside b, -b is positive, so the maximum puts the point outside.
float cut(float a, float b) { return std::max(a, -b); }
// Equilateral, with r half the side and the origin at the centroid. For r = 0.45 the base lies at
// y = -0.26 and the tip at y = 0.52. The abs folds the left half onto the right, and the
// reflection folds the slanted side onto the base, so one distance to a segment serves all three
// sides.
float triangle(glm::vec2 p, float r) {  // pointing up
  const float k = std::sqrt(3.0f);
  p.x = std::abs(p.x) - r;
  p.y = p.y + r / k;
  if (p.x + k * p.y > 0) p = glm::vec2(p.x - k * p.y, -k * p.x - p.y) / 2.0f;
  p.x -= std::clamp(p.x, -2 * r, 0.0f);
  return -glm::length(p) * (p.y < 0 ? -1.0f : 1.0f);
}

// One picture: path is the resource name it is published under, width and height are in pixels.
// Shape units follow the height, so y runs from -1 to 1 and x from -width/height to width/height.
struct SpriteDef {
  std::string path;
  int width, height;
  Shape shape;
  glm::vec4 fill, edge;
  float edgeWidth;  // in the same units as the shape
};

constexpr glm::vec4 kPanel{0.13f, 0.22f, 0.33f, 0.95f}, kPanelOn{0.1f, 0.42f, 0.52f, 1.0f};
constexpr glm::vec4 kEdge{0.55f, 0.72f, 0.85f, 1.0f}, kAmber{0.98f, 0.72f, 0.22f, 1.0f};
constexpr glm::vec4 kLight{0.92f, 0.96f, 1.0f, 1.0f};

std::vector<SpriteDef> defs() {
  // Half widths follow each picture's aspect less 0.1 of margin: 128/32 = 4 gives 3.9, and 256/32
  // = 8 gives 7.9 for the wide rows. Changing a picture's size means changing its box as well.
  const auto panel = [](glm::vec2 p) { return box(p, {3.9f, 0.92f}, 0.25f); };
  const auto cell = [](glm::vec2 p) { return box(p, {0.9f, 0.9f}, 0.2f); };
  const auto wide = [](glm::vec2 p) { return box(p, {7.9f, 0.92f}, 0.25f); };
  // Icons are square, so both axes run from -1 to 1. One unit is 24 pixels, which makes the light
  // border 0.1 * 24 = 2.4 pixels wide.
  auto icon = [](const char* path, glm::vec4 colour, Shape shape) {
    return SpriteDef{path, 48, 48, std::move(shape), colour, kLight, 0.1f};
  };
  return {
      {"builder/card-unselected", 64, 48,
       [](glm::vec2 p) {
         return box(p, {1.3f, 0.92f}, 0.25f);
       },
       kPanel, kEdge, 0.06f},
      {"builder/card-selected", 64, 48,
       [](glm::vec2 p) {
         return box(p, {1.3f, 0.92f}, 0.25f);
       },
       kPanelOn, kAmber, 0.1f},
      {"builder/drawer-unselected", 128, 32, panel, kPanel, kEdge, 0.06f},
      {"builder/drawer-selected", 128, 32, panel, kPanelOn, kAmber, 0.12f},
      // The saved-ship browser: a wide row per design and the picture of a design without one.
      {"builder/load-unselected", 256, 32, wide, kPanel, kEdge, 0.06f},
      {"builder/load-selected", 256, 32, wide, kPanelOn, kAmber, 0.12f},
      {BuilderSprites::kNull,
       48,
       32,
       [](glm::vec2 p) {
         // Taking abs of a distance and subtracting 0.05 keeps only a band 0.1 wide along the
         // box's outline, so the frame is hollow.
         const float frame = std::abs(box(p, {1.3f, 0.82f}, 0.15f)) - 0.05f;
         float blocks = box(p - glm::vec2(-0.45f, -0.2f), {0.18f, 0.18f}, 0.03f);
         blocks = unite(blocks, box(p - glm::vec2(0.0f, -0.2f), {0.18f, 0.18f}, 0.03f));
         blocks = unite(blocks, box(p - glm::vec2(0.45f, -0.2f), {0.18f, 0.18f}, 0.03f));
         return unite(frame, unite(blocks, box(p - glm::vec2(0.0f, 0.25f), {0.18f, 0.18f}, 0.03f)));
       },
       {0.3f, 0.4f, 0.5f, 0.8f},
       {0.3f, 0.4f, 0.5f, 0.8f},
       0.0f},
      {BuilderSprites::kSwatch, 32, 32, cell, {1, 1, 1, 1}, {0.55f, 0.55f, 0.55f, 1}, 0.12f},
      // The card icons, one shape and colour per category.
      icon("Blocks/steel", {0.62f, 0.66f, 0.7f, 1},
           [](glm::vec2 p) {
             return unite(box(p - glm::vec2(0, 0.35f), {0.7f, 0.28f}, 0.05f),
                          box(p + glm::vec2(0, 0.35f), {0.7f, 0.28f}, 0.05f));
           }),
      icon("Blocks/water", {0.2f, 0.5f, 0.95f, 1},
           [](glm::vec2 p) {
             return unite(disc(p, {0, -0.25f}, 0.5f), triangle(p - glm::vec2(0, 0.25f), 0.45f));
           }),
      icon("Builder/Cards/machine", {0.7f, 0.7f, 0.72f, 1},
           [](glm::vec2 p) {
             // The hole is cut after the disc and the bar are joined; cut from the disc alone, the
             // bar would still fill it.
             return cut(unite(disc(p, {0, 0}, 0.6f), box(p, {0.85f, 0.18f}, 0.05f)), disc(p, {0, 0}, 0.25f));
           }),
      icon("Builder/Cards/industry", {0.85f, 0.5f, 0.2f, 1},
           [](glm::vec2 p) {
             return unite(box(p + glm::vec2(0, 0.35f), {0.8f, 0.4f}, 0.05f),
                          box(p - glm::vec2(0.45f, 0.25f), {0.15f, 0.5f}, 0.03f));
           }),
      icon("Builder/Cards/engine", {0.85f, 0.25f, 0.2f, 1},
           [](glm::vec2 p) {
             return unite(box(p, {0.55f, 0.45f}, 0.1f), box(p - glm::vec2(0.65f, 0), {0.2f, 0.12f}, 0.02f));
           }),
      icon("Builder/Cards/power", {0.98f, 0.8f, 0.2f, 1},
           [](glm::vec2 p) {
             // The second triangle is the first turned by half a circle about the centre: one sits
             // at (-0.15, 0.3) pointing up, the other at (0.15, -0.3) pointing down.
             return unite(triangle(glm::vec2(p.x + 0.15f, p.y - 0.3f), 0.45f),
                          triangle(glm::vec2(-p.x + 0.15f, -p.y - 0.3f), 0.45f));
           }),
      icon("Builder/Cards/electron", {0.3f, 0.85f, 0.45f, 1},
           [](glm::vec2 p) {
             return unite(box(p, {0.75f, 0.14f}, 0.05f), box(p, {0.14f, 0.75f}, 0.05f));
           }),
      icon("Builder/Cards/sensor", {0.35f, 0.8f, 0.85f, 1},
           [](glm::vec2 p) {
             // A ring of radius 0.6 and half thickness 0.12, so it covers 0.48 to 0.72, around a
             // dot of radius 0.2.
             return unite(std::abs(disc(p, {0, 0}, 0.6f)) - 0.12f, disc(p, {0, 0}, 0.2f));
           }),
      icon("Builder/Cards/logical", {0.65f, 0.45f, 0.9f, 1},
           [](glm::vec2 p) {
             // The abs folds all four quadrants onto one, so a single box draws four squares. Each
             // spans 0.10 to 0.66 on both axes, which leaves a gap of 0.2 between neighbours.
             glm::vec2 q = glm::abs(p) - glm::vec2(0.38f);
             return box(q, {0.28f, 0.28f}, 0.06f);
           }),
      icon("Builder/Cards/nuclear", {0.6f, 0.9f, 0.2f, 1},
           [](glm::vec2 p) {
             // Ring from 0.35 to 0.75 around a dot of radius 0.18; the space between them stays
             // empty.
             return unite(disc(p, {0, 0}, 0.18f), cut(disc(p, {0, 0}, 0.75f), disc(p, {0, 0}, 0.35f)));
           }),
      icon("Builder/Cards/weapon", {0.9f, 0.3f, 0.3f, 1},
           [](glm::vec2 p) {
             return unite(box(p + glm::vec2(0, 0.3f), {0.6f, 0.3f}, 0.1f),
                          box(p - glm::vec2(0.3f, 0.2f), {0.55f, 0.1f}, 0.03f));
           }),
      icon(
          "Builder/Cards/other", {0.8f, 0.8f, 0.8f, 1},
          [](glm::vec2 p) {
            return unite(unite(disc(p, {-0.55f, 0}, 0.2f), disc(p, {0, 0}, 0.2f)), disc(p, {0.55f, 0}, 0.2f));
          }),
  };
}

std::shared_ptr<engine::ImageAsset> draw(const SpriteDef& def) {
  // Shapes work in units and DistanceSprite in pixels, so a pixel is divided by unit on the way
  // in, and the distance and edge width are multiplied by it on the way out. At height 48 the unit
  // is 24: an edge of 0.06 becomes 1.44 pixels, and in a picture 64 wide the pixel (56, 24) maps
  // to (1, 0).
  const float unit = def.height * 0.5f;  // pixels per shape unit
  const glm::vec2 centre(def.width * 0.5f, def.height * 0.5f);
  return DistanceSprite{def.width, def.height, def.fill, def.edge, def.edgeWidth * unit}.draw(
      [&](glm::vec2 pixel) { return def.shape((pixel - centre) / unit) * unit; });
}

}  // namespace

// The images are drawn on the first call and kept for the life of the program; later calls only
// publish the same objects again. images is filled in the order of all, so one index pairs a
// picture with its path.
void BuilderSprites::install() {
  static const std::vector<SpriteDef> all = defs();
  static std::vector<std::shared_ptr<const engine::ImageAsset>> images;  // the resource cache does not own
  if (images.empty())
    for (const SpriteDef& def : all) images.push_back(draw(def));
  for (size_t i = 0; i < images.size(); ++i) engine::Resources::add(all[i].path, images[i]);
}

}  // namespace game
