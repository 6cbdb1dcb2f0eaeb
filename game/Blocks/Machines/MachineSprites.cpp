// The machine frame: a dark outline, a bevelled steel rim with a screw in each corner, and a
// recessed panel in the type's colour. Frames of an animation move a darker band across the
// panel (backwards on mirrored tiles); lit tiles carry a lamp, or a small lamp beside a
// symbol. A large machine's icon is its outline in miniature.
#include "game/Blocks/Machines/MachineSprites.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/glm.hpp>
#include <string_view>

#include "game/Blocks/BlockSprites.h"

namespace game {
namespace {

using glm::vec2;
using glm::vec3;
using glm::vec4;
constexpr int kN = SpriteCanvas::kSize;

enum class Symbol : uint8_t { None, And, Or, Add, Sub, Mul, Div, Rem, Not, Compare, Switch, Cable, Wifi };

// Which sides a gate reads (cyan marks) and writes (an amber mark), in its own frame: 0 top,
// 1 right, 2 bottom, 3 left; the picture turns with the block.
struct SymbolLook {
  std::string_view name;
  Symbol symbol;
  vec3 panel;
  std::array<bool, 4> inputs{};
  std::array<bool, 4> outputs{};
};

// At game zoom a glyph is seven pixels across: the three logic gates, whose outlines are alike
// that small, differ in their panel's colour as well.
constexpr vec3 kLogicPanel{0.30f, 0.22f, 0.44f}, kOrPanel{0.16f, 0.34f, 0.22f},
    kNotPanel{0.44f, 0.17f, 0.20f};
constexpr vec3 kMathPanel{0.18f, 0.27f, 0.42f};
constexpr std::array<bool, 4> kTopBottom{true, false, true, false}, kLeft{false, false, false, true};
constexpr std::array<bool, 4> kRight{false, true, false, false}, kSides{false, true, false, true};
constexpr std::array<bool, 4> kButRight{true, false, true, true};

constexpr std::array kSymbols{
    SymbolLook{"andGate", Symbol::And, kLogicPanel, kTopBottom, kRight},
    SymbolLook{"orGate", Symbol::Or, kOrPanel, kTopBottom, kRight},
    SymbolLook{"logicGate", Symbol::Not, kNotPanel, kLeft, kRight},
    SymbolLook{"addGate", Symbol::Add, kMathPanel, kTopBottom, kRight},
    SymbolLook{"decGate", Symbol::Sub, kMathPanel, kTopBottom, kRight},
    SymbolLook{"mulGate", Symbol::Mul, kMathPanel, kTopBottom, kRight},
    SymbolLook{"divGate", Symbol::Div, kMathPanel, kTopBottom, kRight},
    SymbolLook{"remainderGate", Symbol::Rem, kMathPanel, kTopBottom, kRight},
    SymbolLook{"comparatorGate", Symbol::Compare, {0.06f, 0.36f, 0.42f}, kButRight, kRight},
    SymbolLook{"switchGate", Symbol::Switch, {0.30f, 0.28f, 0.24f}, kSides, kSides},
    SymbolLook{"cable", Symbol::Cable, {0.20f, 0.21f, 0.23f}},
    SymbolLook{"wifi", Symbol::Wifi, {0.08f, 0.30f, 0.52f}},
};

const SymbolLook* symbolOf(std::string_view name) {
  for (const SymbolLook& s : kSymbols)
    if (s.name == name) return &s;
  return nullptr;
}

// The glyphs, 10 x 10 on the panel; '#' is ink.
using Glyph = std::array<std::string_view, 10>;
constexpr Glyph kAnd{"..........", ".#####....", ".######...", ".#######..", ".#######..",
                     ".#######..", ".#######..", ".######...", ".#####....", ".........."};
constexpr Glyph kOr{"..........", ".####.....", "..#####...", "..######..", "...######.",
                    "...######.", "..######..", "..#####...", ".####.....", ".........."};
constexpr Glyph kNot{"..........", ".#........", ".###......", ".#####....", ".######.##",
                     ".######.##", ".#####....", ".###......", ".#........", ".........."};
constexpr Glyph kAdd{"..........", "....##....", "....##....", "....##....", ".########.",
                     ".########.", "....##....", "....##....", "....##....", ".........."};
constexpr Glyph kSub{"..........", "..........", "..........", "..........", ".########.",
                     ".########.", "..........", "..........", "..........", ".........."};
constexpr Glyph kMul{"..........", ".##....##.", ".###..###.", "..######..", "...####...",
                     "...####...", "..######..", ".###..###.", ".##....##.", ".........."};
constexpr Glyph kDiv{"..........", "....##....", "....##....", "..........", ".########.",
                     ".########.", "..........", "....##....", "....##....", ".........."};
constexpr Glyph kRem{"..........", ".##....##.", ".##...##..", "......##..", ".....##...",
                     "....##....", "...##.....", "..##...##.", ".##....##.", ".........."};
constexpr Glyph kCompare{"..........", ".##.......", "..###.....", "....###...", "......###.",
                         "......###.", "....###...", "..###.....", ".##.......", ".........."};

const Glyph* glyphOf(Symbol s) {
  switch (s) {
    case Symbol::And: return &kAnd;
    case Symbol::Or: return &kOr;
    case Symbol::Not: return &kNot;
    case Symbol::Add: return &kAdd;
    case Symbol::Sub: return &kSub;
    case Symbol::Mul: return &kMul;
    case Symbol::Div: return &kDiv;
    case Symbol::Rem: return &kRem;
    case Symbol::Compare: return &kCompare;
    default: return nullptr;
  }
}

constexpr vec3 kOutline{0.14f, 0.15f, 0.17f}, kRimLight{0.76f, 0.79f, 0.82f}, kRim{0.60f, 0.63f, 0.66f};
constexpr vec3 kRimDark{0.40f, 0.42f, 0.45f}, kScrew{0.30f, 0.31f, 0.33f};
constexpr vec3 kInk{0.93f, 0.95f, 1.0f}, kInkLit{1.0f, 0.86f, 0.35f};
constexpr vec3 kInputMark{0.45f, 0.85f, 1.0f}, kOutputMark{1.0f, 0.72f, 0.2f};
constexpr vec3 kCopper{0.90f, 0.52f, 0.22f};

vec4 rgb(vec3 c) { return {glm::clamp(c, 0.0f, 1.0f), 1.0f}; }

// The panel colour: the type's colour, kept in the machines' steel family.
vec3 panelOf(const MachineSpec& spec, const SymbolLook* symbol) {
  if (symbol) return symbol->panel;
  const vec4 c = spec.thumbnailColor;
  // A transparent thumbnail still needs a picture, and the untinted yellow is no colour.
  if (c.a <= 0.0f || vec3(c) == vec3(1.0f, 1.0f, 0.0f)) return {0.34f, 0.38f, 0.44f};
  return glm::mix(vec3(c), vec3(0.42f, 0.44f, 0.47f), 0.3f) * 0.85f;
}

// Where one tile lies in its machine: which of its edges are the machine's, and the pixel
// offset of the tile inside the machine (for bands that run across it).
struct Place {
  bool left = true, right = true, top = true, bottom = true;
  int machineX = 0, machineWidth = kN;
};

void frame(SpriteCanvas& c, const Place& at, vec3 panel) {
  c.each([&](int x, int y, vec4& p) {
    const int l = at.left ? x : 99, r = at.right ? kN - 1 - x : 99, t = at.top ? y : 99,
              b = at.bottom ? kN - 1 - y : 99;
    const int edge = std::min({l, r, t, b});
    vec3 col;
    if (edge == 0) {
      col = kOutline;
    } else if (edge <= 2) {
      col = std::min(l, t) <= 2 && std::min(l, t) <= std::min(r, b) ? kRimLight : kRimDark;
      if (edge == 2 && col == kRimLight) col = kRim;
    } else {
      // The panel, a little lighter at the top, with a shadow under the rim.
      const float down = static_cast<float>(y) / (kN - 1);
      col = panel * (1.08f - 0.16f * down);
      if ((at.left && x == 3) || (at.top && y == 3)) col *= 0.72f;
    }
    p = rgb(col);
  });
  auto screw = [&](int x, int y) { c.plot(x, y, rgb(kScrew)); };
  if (at.left && at.top) screw(2, 2);
  if (at.right && at.top) screw(kN - 3, 2);
  if (at.left && at.bottom) screw(2, kN - 3);
  if (at.right && at.bottom) screw(kN - 3, kN - 3);
}

void lamp(SpriteCanvas& c, vec2 centre, float radius, bool lit) {
  const vec3 on{1.0f, 0.9f, 0.25f}, off{0.22f, 0.2f, 0.14f};
  c.each([&](int x, int y, vec4& p) {
    const float d = glm::length(vec2(x + 0.5f, y + 0.5f) - centre);
    if (d < radius) p = rgb(lit ? on : off);
    if (d >= radius && d < radius + 0.8f) p = rgb(vec3(p) * 0.6f);
  });
  if (lit)
    c.plot(static_cast<int>(centre.x - radius * 0.4f), static_cast<int>(centre.y - radius * 0.4f),
           rgb(vec3(1)));
}

void glyph(SpriteCanvas& c, const Glyph& g, vec3 ink) {
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x)
      if (g[static_cast<size_t>(y)][static_cast<size_t>(x)] == '#') {
        c.mix(x + 4, y + 4, rgb(vec3(0.0f)), 0.45f);  // drop shadow
      }
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x)
      if (g[static_cast<size_t>(y)][static_cast<size_t>(x)] == '#') c.plot(x + 3, y + 3, rgb(ink));
}

// Marks on the rim's middle: where a gate reads and writes.
void sideMarks(SpriteCanvas& c, const std::array<bool, 4>& sides, vec3 colour) {
  for (int side = 0; side < 4; ++side) {
    if (!sides[static_cast<size_t>(side)]) continue;
    for (int i = 7; i <= 8; ++i)
      for (int j = 1; j <= 2; ++j) {
        switch (side) {
          case 0: c.plot(i, j, rgb(colour)); break;
          case 1: c.plot(kN - 1 - j, i, rgb(colour)); break;
          case 2: c.plot(i, kN - 1 - j, rgb(colour)); break;
          default: c.plot(j, i, rgb(colour)); break;
        }
      }
  }
}

void symbolOn(SpriteCanvas& c, const SymbolLook& s, bool lit) {
  switch (s.symbol) {
    case Symbol::Cable:
      // Wires to all four edges, so a run of cable draws as one line.
      c.each([&](int x, int y, vec4& p) {
        const bool wire = x == 7 || x == 8 || y == 7 || y == 8;
        if (wire) p = rgb(kCopper * ((x == 7 || y == 7) && !(x == 8 || y == 8) ? 1.1f : 0.85f));
        if (x >= 6 && x <= 9 && y >= 6 && y <= 9) p = rgb(kCopper * 0.7f);
      });
      c.plot(6, 6, rgb(glm::mix(kCopper, vec3(1), 0.5f)));
      return;
    case Symbol::Wifi: {
      const vec3 ink = lit ? vec3(0.55f, 0.95f, 1.0f) : vec3(0.62f, 0.7f, 0.78f);
      const vec2 base(8.0f, 11.5f);
      c.each([&](int x, int y, vec4& p) {
        const vec2 d = vec2(x + 0.5f, y + 0.5f) - base;
        const float r = glm::length(d);
        const bool cone = d.y < 0.5f && std::abs(d.x) < -d.y * 1.2f + 0.5f;
        if (r < 1.4f || (cone && (std::abs(r - 3.8f) < 0.7f || std::abs(r - 6.6f) < 0.7f))) p = rgb(ink);
      });
      return;
    }
    case Symbol::Switch: {
      // A slot with its knob to the left (off) or right (on).
      for (int x = 3; x <= 12; ++x)
        for (int y = 6; y <= 9; ++y) c.plot(x, y, rgb(vec3(0.1f)));
      const int k0 = lit ? 8 : 3;
      for (int x = k0; x < k0 + 5; ++x)
        for (int y = 4; y <= 11; ++y) c.plot(x, y, rgb(lit ? vec3(0.55f, 0.9f, 0.45f) : kInk * 0.85f));
      c.line(k0, 4, k0 + 4, 4, rgb(vec3(1)));
      sideMarks(c, s.inputs, kInputMark);
      return;
    }
    default:
      if (const Glyph* g = glyphOf(s.symbol)) glyph(c, *g, lit ? kInkLit : kInk);
      sideMarks(c, s.inputs, kInputMark);
      sideMarks(c, s.outputs, kOutputMark);
      if (lit) lamp(c, {12.0f, 4.0f}, 1.1f, true);
      return;
  }
}

bool lit(const MachineSpec& spec, int index) { return index < 64 && (spec.look.litTiles >> index & 1u); }

// One tile of a frame: its place in the machine, the animation band and the lamp.
SpriteCanvas machineTile(const MachineSpec& spec, const SymbolLook* symbol, int index) {
  const int w = std::max(1, spec.size.x), h = std::max(1, spec.size.y);
  const bool mirrored = spec.flipStartSprite > 0 && index >= spec.flipStartSprite;
  const int local = mirrored ? index - spec.flipStartSprite : index;
  const int frameNo = local / (w * h), cell = local % (w * h);
  const int col = cell % w, row = cell / w;  // rows from the top
  Place at{.left = col == 0,
           .right = col == w - 1,
           .top = row == 0,
           .bottom = row == h - 1,
           .machineX = col * kN,
           .machineWidth = w * kN};
  SpriteCanvas c;
  const vec3 panel = panelOf(spec, symbol);
  frame(c, at, panel);
  const bool isLit = lit(spec, index);
  if (symbol) {
    symbolOn(c, *symbol, isLit);
    return c;
  }
  if (frameNo > 0 || spec.look.tiles > w * h) {
    int band = (3 + frameNo * 4) % at.machineWidth;
    if (mirrored) band = at.machineWidth - 1 - band;
    for (int x = 0; x < kN; ++x)
      for (int y = 0; y < kN; ++y) {
        const bool onPanel = (!at.left || x > 2) && (!at.right || x < kN - 3) && (!at.top || y > 2) &&
                             (!at.bottom || y < kN - 3);
        if (onPanel && std::abs(at.machineX + x - band) <= 1) c.plot(x, y, rgb(vec3(c.at(x, y)) * 0.8f));
      }
  }
  if (isLit) lamp(c, {8.0f, 8.0f}, 2.6f, true);
  return c;
}

// A large machine's icon: its outline in miniature, the longer side filling the tile.
SpriteCanvas miniature(const MachineSpec& spec) {
  const int w = std::max(1, spec.size.x), h = std::max(1, spec.size.y);
  const float scale = 14.0f / std::max(w, h);
  const int pw = std::max(4, static_cast<int>(std::lround(w * scale)));
  const int ph = std::max(4, static_cast<int>(std::lround(h * scale)));
  const int x0 = (kN - pw) / 2, y0 = (kN - ph) / 2;
  const vec3 panel = panelOf(spec, nullptr);
  SpriteCanvas c;
  c.fill(vec4(0.0f));
  for (int y = y0; y < y0 + ph; ++y)
    for (int x = x0; x < x0 + pw; ++x) {
      const int edge = std::min({x - x0, y - y0, x0 + pw - 1 - x, y0 + ph - 1 - y});
      vec3 col = panel * (1.08f - 0.16f * static_cast<float>(y - y0) / ph);
      if (edge == 0) col = kOutline;
      if (edge == 1) col = (x - x0 == 1 || y - y0 == 1) ? kRimLight : kRimDark;
      c.plot(x, y, rgb(col));
    }
  return c;
}

}  // namespace

std::shared_ptr<const BlockSpriteSheet> MachineSprites::sheet(const std::string& name,
                                                              const MachineSpec& spec) {
  return BlockSprites::sheet(name, [&] {
    const SymbolLook* symbol = symbolOf(name);
    // Glowing and cracked pictures for a type whose rules show them (1 to 3) where its own
    // pictures do not use those places.
    const bool large = spec.size.x * spec.size.y > 1;
    const int rule = spec.redCrack && !large ? 4 : 1;  // large blocks never show them
    const int count = std::max({1, spec.look.tiles, spec.iconSprite + 1, rule});
    std::vector<SpriteCanvas> tiles;
    for (int i = 0; i < count; ++i) tiles.push_back(machineTile(spec, symbol, i));
    for (int i = 1; i < rule; ++i) {
      if (lit(spec, i) || (i < spec.look.tiles && spec.look.tiles != 4)) continue;
      const SpriteCanvas& normal = tiles[0];
      tiles[static_cast<size_t>(i)] =
          i == 1 ? BlockSprites::cracked(normal)
                 : BlockSprites::glowing(i == 2 ? normal : BlockSprites::cracked(normal));
    }
    // The icon is a picture of its own when it comes after every frame; an icon inside the
    // frames (the auxiliary generator's middle cell) is that cell's picture and stays one.
    const bool ownIcon = spec.iconSprite == count - 1 && spec.iconSprite >= spec.size.x * spec.size.y &&
                         !lit(spec, spec.iconSprite);
    if (large && ownIcon) tiles[static_cast<size_t>(spec.iconSprite)] = miniature(spec);
    return tiles;
  });
}

}  // namespace game
