// Each sprite is a shape (a signed distance in pixels, negative inside) drawn by DistanceSprite.
#include "game/Utils/UiSprites.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>

#include "engine/platform/Resources.h"
#include "game/Utils/DistanceSprite.h"

namespace game {
namespace {

using Shape = float (*)(glm::vec2 p, glm::vec2 size);

// The corner radius is a fifth of the shorter side, capped at 14 pixels: a 64x32 button gets 6.4,
// a 64x64 panel 12.8, and from a shorter side of 70 upwards it stays 14.
float roundedBox(glm::vec2 p, glm::vec2 size) {
  // Large boxes keep small corners.
  const float r = std::min(std::min(size.x, size.y) * 0.2f, 14.0f);
  // Folds the point into one quadrant and measures it from the corner of an inner box. The extra
  // half pixel keeps the outline inside the image: for 64x64 the right side lies at x = 63.5.
  glm::vec2 q = glm::abs(p - size * 0.5f) - (size * 0.5f - glm::vec2(r + 0.5f));
  // The first term is the distance outside the inner box, the second the negative depth within it;
  // subtracting r pushes the outline out and rounds it. The centre of a 64x64 box gives 0 - 18.7 -
  // 12.8 = -31.5.
  return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - r;
}
// Leaves a one-pixel margin, so a 64x64 knob has a radius of 31.
float disc(glm::vec2 p, glm::vec2 size) {
  return glm::length(p - size * 0.5f) - (std::min(size.x, size.y) * 0.5f - 1.0f);
}
// A band centred on 0.82 of the outer radius and reaching 0.18 to either side, so it spans 0.64 to
// 1.0 of it. At 128x128 the outer radius is 63 and the hole's about 40.3.
float ring(glm::vec2 p, glm::vec2 size) {
  const float outer = std::min(size.x, size.y) * 0.5f - 1.0f;
  return std::abs(glm::length(p - size * 0.5f) - outer * 0.82f) - outer * 0.18f;
}
// A triangle pointing up (+y in texture rows counted from the top means "up" is row 0).
float arrowUp(glm::vec2 p, glm::vec2 size) {
  glm::vec2 c = (p - size * 0.5f) / (size * 0.5f);  // -1..1, y down
  // The half width grows from 0 at c.y = -0.6 to 0.72 at c.y = 0.6, and the other two terms cut
  // off the top and the base. In a 48x48 sprite the tip is at row 9.6 and the base, about 34.6
  // pixels wide, at row 38.4.
  float body = std::max(std::abs(c.x) - (c.y + 0.6f) * 0.6f, std::max(-0.6f - c.y, c.y - 0.6f));
  // Scales back from the -1..1 frame to pixels, since edgeWidth is measured in pixels; along the
  // slanted sides the result only approximates the true distance.
  return body * size.x * 0.5f;
}
// Each pass is one quarter turn within the sprite's box. The size is not swapped between passes,
// so this relies on a square sprite, as the arrow entries in the table are. For arrowRight at
// 48x48, the point (48, 24) goes to (24, 48), (0, 24) and then (24, 0), which is the up arrow's
// top.
glm::vec2 turn(glm::vec2 p, glm::vec2 size, int quarterTurns) {
  for (int i = 0; i < quarterTurns; ++i) p = {size.y - p.y, p.x};
  return p;
}
// turn() maps a point into the up arrow's frame, so the picture turns the other way round.
float arrowRight(glm::vec2 p, glm::vec2 s) { return arrowUp(turn(p, s, 3), s); }
float arrowDown(glm::vec2 p, glm::vec2 s) { return arrowUp(turn(p, s, 2), s); }
float arrowLeft(glm::vec2 p, glm::vec2 s) { return arrowUp(turn(p, s, 1), s); }

struct SpriteDef {
  const char* path;
  int width, height;
  Shape shape;
  glm::vec4 fill, edge;
  float edgeWidth;  // pixels of edge colour inside the outline
};

constexpr glm::vec4 kNavy{0.09f, 0.16f, 0.27f, 0.94f}, kSteel{0.55f, 0.72f, 0.85f, 1.0f};
constexpr glm::vec4 kTeal{0.12f, 0.45f, 0.55f, 1.0f}, kTealDark{0.07f, 0.28f, 0.35f, 1.0f};
constexpr glm::vec4 kAmber{0.98f, 0.72f, 0.22f, 1.0f}, kShade{0.0f, 0.0f, 0.0f, 0.72f};
constexpr glm::vec4 kWhite{0.92f, 0.96f, 1.0f, 0.9f}, kGlass{0.6f, 0.8f, 0.95f, 0.22f};

// install() pairs these entries with the drawn images by index, and sized() takes the first entry
// whose path matches, so paths must be unique. Entries with an edgeWidth of 0 repeat the fill as
// their edge colour.
const SpriteDef kSprites[] = {
    {.path = "UI/panel",
     .width = 64,
     .height = 64,
     .shape = roundedBox,
     .fill = kNavy,
     .edge = kSteel,
     .edgeWidth = 2},
    {.path = "UI/button",
     .width = 64,
     .height = 32,
     .shape = roundedBox,
     .fill = kTeal,
     .edge = kSteel,
     .edgeWidth = 1.5f},
    {.path = "UI/button_on",
     .width = 64,
     .height = 32,
     .shape = roundedBox,
     .fill = kTealDark,
     .edge = kAmber,
     .edgeWidth = 1.5f},
    {.path = "UI/toast",
     .width = 64,
     .height = 24,
     .shape = roundedBox,
     .fill = kShade,
     .edge = kShade,
     .edgeWidth = 0},
    {.path = "UI/cell",
     .width = 64,
     .height = 64,
     .shape = roundedBox,
     .fill = {0.16f, 0.25f, 0.37f, 1},
     .edge = kSteel,
     .edgeWidth = 1},
    {.path = "UI/bar",
     .width = 64,
     .height = 16,
     .shape = roundedBox,
     .fill = kAmber,
     .edge = kAmber,
     .edgeWidth = 0},
    {.path = "UI/zoombar",
     .width = 32,
     .height = 128,
     .shape = roundedBox,
     .fill = kGlass,
     .edge = kSteel,
     .edgeWidth = 1.5f},
    {.path = "UI/stick_area",
     .width = 128,
     .height = 128,
     .shape = ring,
     .fill = kGlass,
     .edge = kSteel,
     .edgeWidth = 1.5f},
    {.path = "UI/knob",
     .width = 64,
     .height = 64,
     .shape = disc,
     .fill = kSteel,
     .edge = kWhite,
     .edgeWidth = 3},
    {.path = "UI/arrow_up",
     .width = 48,
     .height = 48,
     .shape = arrowUp,
     .fill = kGlass,
     .edge = kSteel,
     .edgeWidth = 2},
    {.path = "UI/arrow_down",
     .width = 48,
     .height = 48,
     .shape = arrowDown,
     .fill = kGlass,
     .edge = kSteel,
     .edgeWidth = 2},
    {.path = "UI/arrow_left",
     .width = 48,
     .height = 48,
     .shape = arrowLeft,
     .fill = kGlass,
     .edge = kSteel,
     .edgeWidth = 2},
    {.path = "UI/arrow_right",
     .width = 48,
     .height = 48,
     .shape = arrowRight,
     .fill = kGlass,
     .edge = kSteel,
     .edgeWidth = 2},
    {.path = "UI/arrow_up_on",
     .width = 48,
     .height = 48,
     .shape = arrowUp,
     .fill = kAmber,
     .edge = kWhite,
     .edgeWidth = 2},
    {.path = "UI/arrow_down_on",
     .width = 48,
     .height = 48,
     .shape = arrowDown,
     .fill = kAmber,
     .edge = kWhite,
     .edgeWidth = 2},
    {.path = "UI/arrow_left_on",
     .width = 48,
     .height = 48,
     .shape = arrowLeft,
     .fill = kAmber,
     .edge = kWhite,
     .edgeWidth = 2},
    {.path = "UI/arrow_right_on",
     .width = 48,
     .height = 48,
     .shape = arrowRight,
     .fill = kAmber,
     .edge = kWhite,
     .edgeWidth = 2},
};

// Binds the size to the shape, because the callback is given just the point.
std::shared_ptr<engine::ImageAsset> draw(const SpriteDef& def) {
  const glm::vec2 size(def.width, def.height);
  return DistanceSprite{def.width, def.height, def.fill, def.edge, def.edgeWidth}.draw(
      [&](glm::vec2 p) { return def.shape(p, size); });
}

// Filled once by install() and from then on parallel to kSprites; these shared pointers keep the
// images alive.
std::vector<std::shared_ptr<const engine::ImageAsset>>& drawn() {
  static std::vector<std::shared_ptr<const engine::ImageAsset>> images;  // the resource cache does not own
  return images;
}

}  // namespace

void UiSprites::install() {
  auto& images = drawn();
  if (images.empty())
    for (const SpriteDef& def : kSprites) images.push_back(draw(def));
  for (size_t i = 0; i < images.size(); ++i) engine::Resources::add(kSprites[i].path, images[i]);
}

// Redraws the shape instead of scaling an image: "UI/panel" at 100x40 gets a corner radius of 8
// and is returned as "UI/panel@100x40".
std::string UiSprites::sized(const std::string& path, int width, int height) {
  static std::map<std::string, std::shared_ptr<const engine::ImageAsset>> images;  // the cache does not own
  const auto def = std::find_if(std::begin(kSprites), std::end(kSprites),
                                [&](const SpriteDef& d) { return d.path == path; });
  // Returns before the map is touched, so a refused request leaves no empty entry behind.
  if (def == std::end(kSprites) || width < 1 || height < 1) return {};
  const std::string name = path + "@" + std::to_string(width) + "x" + std::to_string(height);
  // A new name inserts a null pointer, which marks the image as not drawn yet. Each distinct size
  // stays in the map until the process ends.
  auto& image = images[name];
  if (!image) {
    // Changes a copy, leaving the table row as it is; edgeWidth is carried over, so the border
    // keeps its thickness at any size.
    SpriteDef at = *def;
    at.width = width;
    at.height = height;
    image = draw(at);
  }
  // Published on every call, also for an image drawn earlier, so the name resolves again after the
  // resource cache was reset.
  engine::Resources::add(name, image);
  return name;
}

// Base paths in table order; names made by sized() are not among them.
std::vector<std::string> UiSprites::paths() {
  std::vector<std::string> out;
  for (const SpriteDef& def : kSprites) out.emplace_back(def.path);
  return out;
}

}  // namespace game
