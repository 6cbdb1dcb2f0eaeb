// Icons as signed distances: the plate, then the glyph blended over it.
#include "game/Assembler/AssemblerSprites.h"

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

// Signed distance to a box of the given half sizes: negative inside, 0 on the edge, positive
// outside. The first term measures outside points, the min term inside ones. The radius rounds the
// corners without growing the box. For half sizes of 0.5 and radius 0, p = (1, 0) gives q = (0.5,
// -0.5) and a distance of 0.5; the centre gives -0.5.
float box(glm::vec2 p, glm::vec2 half, float radius = 0.0f) {
  const glm::vec2 q = glm::abs(p) - half + radius;
  return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}
float disc(glm::vec2 p, glm::vec2 c, float r) { return glm::length(p - c) - r; }
// The absolute value turns the outline into a band reaching w to each side: radius 0.45 with w
// 0.07 covers 0.38 to 0.52.
float ring(glm::vec2 p, glm::vec2 c, float r, float w) { return std::abs(disc(p, c, r)) - w; }
// The smaller distance wins, so a point inside either shape counts as inside.
float unite(float a, float b) { return std::min(a, b); }
// Negating b swaps its inside and outside, so what remains is the part of a that lies outside b.
float cut(float a, float b) { return std::max(a, -b); }
// A segment from a to b, w thick.
float line(glm::vec2 p, glm::vec2 a, glm::vec2 b, float w) {
  const glm::vec2 pa = p - a, ba = b - a;
  // h is how far along the segment the nearest point lies. Clamping it to the ends gives round
  // caps. The ends must differ, or this divides 0 by 0.
  const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
  return glm::length(pa - ba * h) - w;
}

// Side of the square icons in pixels. Both layers in draw use it, so their bytes line up.
constexpr int kSize = 48;
// Colours are red, green, blue and alpha from 0 to 1. Lit icons pair kPlateOn with kAmber and
// kGlyph; dimmed ones pair kPlate with kEdge and kGlyphOff.
constexpr glm::vec4 kPlate{0.13f, 0.22f, 0.33f, 0.95f}, kPlateOn{0.1f, 0.42f, 0.52f, 1.0f};
constexpr glm::vec4 kEdge{0.55f, 0.72f, 0.85f, 1.0f}, kAmber{0.98f, 0.72f, 0.22f, 1.0f};
constexpr glm::vec4 kGlyph{0.92f, 0.96f, 1.0f, 1.0f}, kGlyphOff{0.5f, 0.58f, 0.66f, 1.0f};

struct Icon {
  std::string path;
  Shape glyph;
  bool on = true;  // the switches' off form is dimmed
};

// Shapes use units of half the picture, so it spans -1 to 1 on both axes, with y growing
// downwards: the tray of import sits at y = 0.6.
std::vector<Icon> icons() {
  const Shape save = [](glm::vec2 p) {
    return cut(box(p, {0.55f, 0.55f}, 0.08f), unite(box(p - glm::vec2(0, -0.32f), {0.3f, 0.14f}),
                                                    box(p - glm::vec2(0, 0.28f), {0.3f, 0.2f})));
  };
  const Shape load = [](glm::vec2 p) {
    return unite(box(p - glm::vec2(0, 0.1f), {0.6f, 0.38f}, 0.06f),
                 box(p - glm::vec2(-0.3f, -0.32f), {0.3f, 0.1f}));
  };
  const Shape merge = [](glm::vec2 p) {
    return unite(box(p, {0.55f, 0.12f}, 0.04f), box(p, {0.12f, 0.55f}, 0.04f));
  };
  const Shape run = [](glm::vec2 p) {
    // A triangle pointing right.
    const float k = std::sqrt(3.0f);
    // Swapping x and y lays an upright triangle on its side, and 0.1 moves it to the right.
    glm::vec2 q(p.y, p.x - 0.1f);
    q.x = std::abs(q.x) - 0.55f;
    q.y = q.y + 0.55f / k;
    // Points that belong to the slanted side are reflected onto the base, so one edge test serves
    // the whole triangle.
    if (q.x + k * q.y > 0) q = glm::vec2(q.x - k * q.y, -k * q.x - q.y) / 2.0f;
    // The range is twice the half side of 0.55, which keeps the nearest point on the edge. Both
    // numbers must change together.
    q.x -= std::clamp(q.x, -1.1f, 0.0f);
    // After the folding a positive y means inside, hence the flipped sign. The triangle's centre,
    // p = (0.1, 0), ends at y = 0.55 / 1.732, about 0.32, and returns -0.32.
    return -glm::length(q) * (q.y < 0 ? -1.0f : 1.0f);
  };
  const Shape import = [](glm::vec2 p) {  // an arrow down into a tray
    float d = box(p - glm::vec2(0, -0.25f), {0.1f, 0.35f});
    d = unite(d, line(p, {-0.32f, 0.0f}, {0.0f, 0.3f}, 0.09f));
    d = unite(d, line(p, {0.32f, 0.0f}, {0.0f, 0.3f}, 0.09f));
    return unite(d, unite(box(p - glm::vec2(0, 0.6f), {0.6f, 0.08f}),
                          unite(box(p - glm::vec2(-0.52f, 0.45f), {0.08f, 0.2f}),
                                box(p - glm::vec2(0.52f, 0.45f), {0.08f, 0.2f}))));
  };
  const Shape menu = [](glm::vec2 p) {
    float d = box(p, {0.55f, 0.08f}, 0.04f);
    d = unite(d, box(p - glm::vec2(0, 0.35f), {0.55f, 0.08f}, 0.04f));
    return unite(d, box(p + glm::vec2(0, 0.35f), {0.55f, 0.08f}, 0.04f));
  };
  const Shape text = [](glm::vec2 p) {  // a "T"
    return unite(box(p - glm::vec2(0, -0.45f), {0.5f, 0.1f}), box(p - glm::vec2(0, 0.08f), {0.1f, 0.5f}));
  };
  const Shape weight = [](glm::vec2 p) {
    return unite(ring(p, {0, 0}, 0.45f, 0.07f),
                 unite(disc(p, {0, 0}, 0.13f), unite(box(p, {0.7f, 0.04f}), box(p, {0.04f, 0.7f}))));
  };
  const Shape hierarchy = [](glm::vec2 p) {
    float d = box(p - glm::vec2(-0.35f, -0.45f), {0.18f, 0.12f});
    d = unite(d, box(p - glm::vec2(0.2f, 0.0f), {0.35f, 0.1f}));
    d = unite(d, box(p - glm::vec2(0.2f, 0.42f), {0.35f, 0.1f}));
    return unite(d, line(p, {-0.35f, -0.4f}, {-0.35f, 0.42f}, 0.04f));
  };
  const Shape catalogue = [](glm::vec2 p) {
    // Folding both axes with abs makes one square appear four times, centred 0.3 to either side of
    // each axis.
    const glm::vec2 q = glm::abs(p) - glm::vec2(0.3f);
    return box(q, {0.2f, 0.2f}, 0.05f);
  };
  const Shape groups = [](glm::vec2 p) {
    return unite(box(p - glm::vec2(-0.18f, -0.18f), {0.32f, 0.32f}, 0.05f),
                 ring(p - glm::vec2(0.28f, 0.28f), {0, 0}, 0.25f, 0.06f));
  };
  const Shape custom = [](glm::vec2 p) {
    return unite(line(p, {-0.45f, 0.45f}, {0.3f, -0.3f}, 0.1f), disc(p, {0.38f, -0.38f}, 0.18f));
  };
  // Place modes: free, mirror, centre.
  const Shape free = [](glm::vec2 p) { return box(p, {0.28f, 0.28f}, 0.05f); };
  const Shape mirror = [](glm::vec2 p) {  // two triangles facing across the centre line
    // Only the right-hand triangle is described; folding x mirrors it to the left.
    const glm::vec2 q(std::abs(p.x), p.y);
    float d =
        unite(line(q, {0.22f, -0.35f}, {0.22f, 0.35f}, 0.07f), line(q, {0.22f, 0.35f}, {0.6f, 0.0f}, 0.07f));
    return unite(box(p, {0.04f, 0.7f}), unite(d, line(q, {0.22f, -0.35f}, {0.6f, 0.0f}, 0.07f)));
  };
  const Shape centre = [](glm::vec2 p) { return unite(box(p, {0.04f, 0.7f}), ring(p, {0, 0}, 0.3f, 0.08f)); };
  // The handle tool bar.
  const Shape move = [](glm::vec2 p) {
    // Folded into one quadrant, each of the two strokes below shows up four times, which gives
    // both barbs of all four arrow heads.
    const glm::vec2 q = glm::abs(p);
    float d = unite(box(p, {0.55f, 0.06f}), box(p, {0.06f, 0.55f}));
    d = unite(d, unite(line(q, {0.62f, 0.0f}, {0.42f, 0.18f}, 0.07f),
                       line(q, {0.0f, 0.62f}, {0.18f, 0.42f}, 0.07f)));
    return d;
  };
  const Shape rotate = [](glm::vec2 p) {
    // The box takes out the ring's upper right quarter, x 0.05 to 0.65 and y -0.65 to -0.05. The
    // barbs then meet at the ring's open end, (0.45, 0).
    float d = cut(ring(p, {0, 0}, 0.45f, 0.07f), box(p - glm::vec2(0.35f, -0.35f), {0.3f, 0.3f}));
    return unite(d, unite(line(p, {0.45f, 0.0f}, {0.25f, -0.2f}, 0.07f),
                          line(p, {0.45f, 0.0f}, {0.65f, -0.2f}, 0.07f)));
  };
  const Shape scale = [](glm::vec2 p) {
    float d = std::abs(box(p - glm::vec2(-0.2f, 0.2f), {0.3f, 0.3f})) - 0.06f;
    d = unite(d, line(p, {0.0f, 0.0f}, {0.55f, -0.55f}, 0.07f));
    return unite(d, unite(box(p - glm::vec2(0.45f, -0.6f), {0.15f, 0.06f}),
                          box(p - glm::vec2(0.6f, -0.45f), {0.06f, 0.15f})));
  };
  // A side of 1 draws the arrow as written and -1 its mirror image. The tip at x = -0.35 is the
  // leftmost point of the ring, 0.05 - 0.4. The inner lambda copies side because it outlives this
  // call.
  const auto arcArrow = [](float side) {
    return [side](glm::vec2 p) {
      const glm::vec2 q(p.x * side, p.y);
      float d = cut(ring(q, {0.05f, 0.05f}, 0.4f, 0.07f), box(q - glm::vec2(-0.35f, 0.4f), {0.35f, 0.3f}));
      return unite(d, unite(line(q, {-0.35f, 0.05f}, {-0.6f, -0.2f}, 0.07f),
                            line(q, {-0.35f, 0.05f}, {-0.1f, -0.2f}, 0.07f)));
    };
  };
  const Shape reset = [](glm::vec2 p) {
    return unite(ring(p, {0, 0}, 0.45f, 0.07f), disc(p, {0, 0}, 0.14f));
  };
  const Shape grid = [](glm::vec2 p) {
    // Through abs, one upright and one level bar at 0.22 become two of each, dividing the frame
    // into nine cells.
    const glm::vec2 q = glm::abs(p);
    return unite(
        unite(box(q - glm::vec2(0.22f, 0), {0.05f, 0.6f}), box(q - glm::vec2(0, 0.22f), {0.6f, 0.05f})),
        std::abs(box(p, {0.6f, 0.6f})) - 0.05f);
  };
  const Shape continuity = [](glm::vec2 p) {
    return unite(line(p, {-0.6f, 0.45f}, {0.6f, -0.45f}, 0.07f), disc(p, {0, 0}, 0.14f));
  };
  const Shape selectAll = [](glm::vec2 p) {
    const float frame = std::abs(box(p, {0.55f, 0.55f})) - 0.05f;
    return unite(frame, box(p, {0.3f, 0.3f}));
  };
  // Fills the band between the two squares, which is the area selectAll leaves empty inside its
  // frame.
  const Shape selectInverse = [](glm::vec2 p) {
    const float frame = std::abs(box(p, {0.55f, 0.55f})) - 0.05f;
    return unite(frame, cut(box(p, {0.55f, 0.55f}), box(p, {0.3f, 0.3f})));
  };
  // Multi-select: two stacked squares, lit while on.
  const Shape multi = [](glm::vec2 p) {
    return unite(std::abs(box(p - glm::vec2(-0.15f, 0.15f), {0.35f, 0.35f})) - 0.05f,
                 box(p - glm::vec2(0.2f, -0.2f), {0.35f, 0.35f}));
  };
  // The panel's handle: a chevron pointing out (hidden) or in (shown).
  const auto chevron = [](float dir) {
    // dir moves the point of the chevron: 1 puts it at x = 0.25, facing right, and -1 at x =
    // -0.25, facing left.
    return Shape([dir](glm::vec2 p) {
      return unite(line(p, {-0.25f * dir, 0.5f}, {0.25f * dir, 0.0f}, 0.08f),
                   line(p, {0.25f * dir, 0.0f}, {-0.25f * dir, -0.5f}, 0.08f));
    });
  };
  // A distance of 1 is outside at every point, so the toggles show the bare plate.
  const Shape none = [](glm::vec2) { return 1.0f; };
  // The paths are the keys sprites are loaded by. The placeMode and runtime numbers must match the
  // indices AssemblerPlaceMode and AssemblerRuntimeBander build their paths from. Entries without
  // a third value take the default and are lit.
  return {{"assembler/toggle-on", none},
          {"assembler/toggle-off", none, false},
          {"assembler/select-contor/3", multi, false},
          {"assembler/select-contor/6", multi},
          {"Assembler/small-arrow/0", chevron(-1.0f), false},
          {"Assembler/small-arrow/1", chevron(1.0f)},
          {"assembler/placeMode/0", centre, false},
          {"assembler/placeMode/1", centre},
          {"assembler/placeMode/2", mirror, false},
          {"assembler/placeMode/3", mirror},
          {"assembler/placeMode/4", free, false},
          {"assembler/placeMode/5", free},
          {"assembler/runtime/0", move},
          {"assembler/runtime/1", rotate},
          {"assembler/runtime/2", scale},
          {"assembler/runtime/3", arcArrow(1.0f)},
          {"assembler/runtime/4", arcArrow(-1.0f)},
          {"assembler/runtime/5", reset},
          {"assembler/runtime/6", grid},
          {"assembler/runtime/7", continuity, false},
          {"assembler/selectAll", selectAll},
          {"assembler/selectInverse", selectInverse},
          {"assembler/save", save},
          {"assembler/load", load},
          {"assembler/parts", merge},
          {"assembler/run", run},
          {"assembler/import", import},
          {"assembler/menu", menu},
          {"assembler/text-on", text},
          {"assembler/text-off", text, false},
          {"assembler/weight-on", weight},
          {"assembler/weight-off", weight, false},
          {"assembler/hierarchy-on", hierarchy},
          {"assembler/hierarchy-off", hierarchy, false},
          {"assembler/catalogue", catalogue},
          {"assembler/groups", groups},
          {"assembler/custom", custom},
          {"assembler/add", merge}};
}

std::shared_ptr<engine::ImageAsset> draw(const Icon& icon) {
  const float unit = kSize * 0.5f;
  const glm::vec2 centre(unit);
  // Converts a pixel to shape units and the distance back to pixels: pixel (48, 24) becomes (1,
  // 0), which lies 0.08 outside the plate, or 1.92 pixels. The returned function refers to locals
  // of draw and must not be kept beyond it.
  auto at = [&](const Shape& s) {
    return [&, s](glm::vec2 pixel) { return s((pixel - centre) / unit) * unit; };
  };
  const Shape plate = [](glm::vec2 p) { return box(p, {0.92f, 0.92f}, 0.22f); };
  std::shared_ptr<engine::ImageAsset> image =
      DistanceSprite{kSize, kSize, icon.on ? kPlateOn : kPlate, icon.on ? kAmber : kEdge, 0.08f * unit}.draw(
          at(plate));
  const std::shared_ptr<engine::ImageAsset> glyph =
      DistanceSprite{kSize, kSize, icon.on ? kGlyph : kGlyphOff, {}, 0.0f}.draw(at(icon.glyph));
  // Mixes the colours by the glyph's alpha: plate 100 and glyph 200 at alpha 51 give 100 x 0.8 +
  // 200 x 0.2 = 120. The result stays between two bytes, so the cast cannot overflow. The plate's
  // own alpha is left alone, so a glyph cannot show beyond the plate.
  for (size_t i = 0; i < image->rgba.size(); i += 4) {
    const float a = glyph->rgba[i + 3] / 255.0f;
    for (size_t c = 0; c < 3; ++c)
      image->rgba[i + c] =
          static_cast<uint8_t>(std::lround(image->rgba[i + c] * (1 - a) + glyph->rgba[i + c] * a));
  }
  return image;
}

}  // namespace

// The icons are drawn on the first call and kept in statics for the rest of the run; later calls
// only register the same images again. Index i pairs a path with its picture, so images must be
// filled in the order of the list.
void AssemblerSprites::install() {
  static const std::vector<Icon> all = icons();
  static std::vector<std::shared_ptr<const engine::ImageAsset>> images;  // the resource cache does not own
  if (images.empty())
    for (const Icon& icon : all) images.push_back(draw(icon));
  for (size_t i = 0; i < images.size(); ++i) engine::Resources::add(all[i].path, images[i]);
}

}  // namespace game
