// The looks of the materials. Pictures are seen at 7 to 12 screen pixels a cell (the builder's
// and the sea view's zoom), so each look is a few broad features (a bevel, planks, chunks,
// flecks) over a quiet texture, and fluids tile without a seam: a pool reads as one body.
// Families keep one colour through their phases (water, steam and ice; molten metals glow).
#include "game/Blocks/Materials/MaterialSprites.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/glm.hpp>
#include <string_view>

#include "game/Blocks/BasicBlocks/Block.h"
#include "game/Blocks/BlockSprites.h"
#include "game/Blocks/Materials/Uranium.h"
#include "game/Blocks/Materials/Wood.h"

namespace game {

namespace {

using glm::vec2;
using glm::vec3;
using glm::vec4;
// Paints the sprite sheets of the materials listed in the look table. sheet() finds the entry by
// block name and gives BlockSprites::sheet a builder, which calls draw() for the normal tile and,
// for solids, derives the cracked and glowing tiles from it; fire gets four flame tiles instead.
// draw() picks the painting steps by Look, and the steps work over one canvas in layers, so a
// later step covers an earlier one. Texture noise is seeded from the material's name. The fixed
// pixel positions are laid out for a tile of 16 by 16.
constexpr int kN = SpriteCanvas::kSize;

// The order matters: isSolidLook() treats everything before Liquid as a solid, which gets the
// cracked and glowing tiles. A new solid look must be added above Liquid, and a new fluid or
// special look at or below it.
enum class Look : uint8_t {
  // solids
  Riveted,   // a steel plate with a rivet in each corner
  Brushed,   // a soft metal plate with streaks along it
  Polished,  // a hard plate with a sheen across it
  Ringed,    // polished, with a ring: the reflector
  Facets,    // hard crystal faces
  Rock,
  Soil,     // earth with pebbles
  Asphalt,  // black with grit
  Ore,      // rock with flecks of the ore
  Chunks,   // coarse ore: broken lumps
  Gravel,   // fine ore and sand: small grains
  Powder,   // finest grains, loose
  Crystal,
  Planks,
  Crate,
  Lumps,     // coal
  Speckled,  // coal lumps with specks of sand
  Charred,   // charcoal: black planks
  Chip,
  Board,
  Coil,
  Glassy,   // ice
  Hydrate,  // ice with trapped gas
  Ash,
  Wax,
  Uranium,
  // fluids and gases
  Liquid,
  Molten,
  Boiling,
  BoilingMolten,
  Gas,
  // the special cells
  Air,
  Border,
  Neutron,
  Fire,
};

// An entry may stop early: accent then stays black and alpha 1. Only the liquid, boiling, ice,
// hydrate and air looks read alpha; the others paint with an opacity of their own, so setting it
// for them changes nothing.
struct MaterialLook {
  std::string_view name;
  Look look;
  vec3 colour;
  vec3 accent{0.0f};
  float alpha = 1.0f;
};

// Colours of the families, shared by their phases.
constexpr vec3 kAirWash{0.62f, 0.72f, 0.80f};
// Used by the air entry and by the rim of the neutron tile, so that a neutron fades into the air
// around it. Changing it in one place only would leave a visible square.
constexpr float kAirAlpha = 0.5f;
constexpr vec3 kRock{0.50f, 0.49f, 0.47f};
constexpr vec3 kWater{0.14f, 0.40f, 0.86f}, kDistilled{0.36f, 0.64f, 0.96f}, kSteam{0.95f, 0.97f, 1.0f};
constexpr vec3 kIce{0.74f, 0.90f, 1.0f};
constexpr vec3 kSteel{0.56f, 0.60f, 0.64f}, kSteelMolten{1.0f, 0.58f, 0.18f};
constexpr vec3 kFineSteel{0.30f, 0.42f, 0.50f}, kFineSteelMolten{1.0f, 0.72f, 0.32f};
constexpr vec3 kCopper{0.78f, 0.45f, 0.24f}, kCopperMolten{1.0f, 0.42f, 0.16f};
constexpr vec3 kCopperGreen{0.27f, 0.68f, 0.50f};
constexpr vec3 kLead{0.37f, 0.40f, 0.47f}, kLeadMolten{0.66f, 0.69f, 0.76f}, kGalena{0.62f, 0.66f, 0.78f};
constexpr vec3 kRust{0.70f, 0.34f, 0.20f};
constexpr vec3 kUranium{0.20f, 0.27f, 0.18f}, kUraniumGlow{0.55f, 1.0f, 0.35f},
    kUraniumMolten{0.50f, 0.95f, 0.25f};
constexpr vec3 kStoneMolten{0.95f, 0.32f, 0.08f};
constexpr vec3 kSulfur{0.93f, 0.82f, 0.22f}, kSulfurMolten{0.80f, 0.30f, 0.10f},
    kSulfurVapour{0.95f, 0.62f, 0.20f};
constexpr vec3 kSulfurDioxide{0.88f, 0.86f, 0.60f};
constexpr vec3 kAcid{0.86f, 0.78f, 0.24f};
constexpr vec3 kChlorine{0.62f, 0.86f, 0.34f};
constexpr vec3 kDiesel{0.80f, 0.60f, 0.22f};
constexpr vec3 kOil{0.22f, 0.11f, 0.17f};
constexpr vec3 kNaturalGas{0.62f, 0.66f, 0.95f};
constexpr vec3 kHydrogen{0.72f, 0.92f, 1.0f};
constexpr vec3 kAsphalt{0.16f, 0.16f, 0.17f};
constexpr vec3 kWood{0.70f, 0.52f, 0.31f};
constexpr vec3 kCoal{0.09f, 0.09f, 0.1f};
constexpr vec3 kSand{0.84f, 0.71f, 0.55f};

// The names must equal the block names exactly, because the lookup compares whole strings. An
// empty {} in the accent's place only keeps the position so that alpha can follow.
constexpr std::array kLooks{
    // solids
    MaterialLook{"steel", Look::Riveted, kSteel},
    MaterialLook{"fineSteel", Look::Polished, kFineSteel},
    MaterialLook{"copper", Look::Brushed, kCopper},
    MaterialLook{"lead", Look::Brushed, kLead},
    MaterialLook{"neutronReflector", Look::Ringed, {0.16f, 0.50f, 0.46f}, {0.60f, 0.92f, 0.82f}},
    MaterialLook{"siliconCarbide", Look::Facets, {0.24f, 0.26f, 0.30f}, {0.55f, 0.60f, 0.78f}},
    MaterialLook{"uranium", Look::Uranium, kUranium, kUraniumGlow},
    MaterialLook{"stone", Look::Rock, {0.52f, 0.51f, 0.49f}, {0.42f, 0.41f, 0.40f}},
    MaterialLook{"soil", Look::Soil, {0.45f, 0.30f, 0.18f}, {0.64f, 0.52f, 0.40f}},
    MaterialLook{"asphalt", Look::Asphalt, kAsphalt, {0.44f, 0.44f, 0.46f}},
    MaterialLook{"ironOre", Look::Ore, kRock, kRust},
    MaterialLook{"copperOre", Look::Ore, kRock, kCopperGreen},
    MaterialLook{"leadOre", Look::Ore, kRock, kGalena},
    MaterialLook{"sulfurOre", Look::Ore, kRock, kSulfur},
    MaterialLook{"coarseIronOre", Look::Chunks, kRock, kRust},
    MaterialLook{"coarseCopperOre", Look::Chunks, kRock, kCopperGreen},
    MaterialLook{"coarseLeadOre", Look::Chunks, kRock, kGalena},
    MaterialLook{"coarseSulfurOre", Look::Chunks, kRock, kSulfur},
    MaterialLook{"fineIronOre", Look::Gravel, {0.60f, 0.42f, 0.36f}, {0.86f, 0.60f, 0.52f}},
    MaterialLook{"fineCopperOre", Look::Gravel, {0.58f, 0.32f, 0.15f}, {0.80f, 0.45f, 0.22f}},
    MaterialLook{"fineLeadOre", Look::Gravel, {0.28f, 0.30f, 0.34f}, {0.50f, 0.54f, 0.62f}},
    MaterialLook{"fineSulfurOre", Look::Gravel, {0.75f, 0.68f, 0.20f}, {0.95f, 0.86f, 0.30f}},
    MaterialLook{"dinas", Look::Gravel, {0.74f, 0.60f, 0.46f}, kSand},
    MaterialLook{"ironPowder", Look::Powder, {0.34f, 0.34f, 0.36f}},
    MaterialLook{"copperPowder", Look::Powder, {0.80f, 0.46f, 0.22f}},
    MaterialLook{"leadPowder", Look::Powder, {0.32f, 0.34f, 0.40f}},
    MaterialLook{"sulfurPowder", Look::Powder, kSulfur},
    MaterialLook{"coalPowder", Look::Powder, {0.17f, 0.17f, 0.18f}},
    MaterialLook{"uraniumPowder", Look::Powder, {0.38f, 0.62f, 0.22f}},
    MaterialLook{"steelAsh", Look::Ash, {0.46f, 0.45f, 0.43f}},
    MaterialLook{"sulfur", Look::Crystal, kSulfur, {1.0f, 0.97f, 0.70f}},
    MaterialLook{"silicon", Look::Crystal, {0.42f, 0.47f, 0.58f}, {0.80f, 0.86f, 0.96f}},
    MaterialLook{"sulphuricAcidSolid", Look::Crystal, {0.88f, 0.80f, 0.42f}, {1.0f, 0.96f, 0.75f}},
    MaterialLook{"sulfurDioxideSolid", Look::Crystal, {0.90f, 0.88f, 0.70f}, {1.0f, 1.0f, 0.92f}},
    MaterialLook{"chlorineSolid", Look::Crystal, {0.72f, 0.90f, 0.50f}, {0.92f, 1.0f, 0.80f}},
    MaterialLook{"ice", Look::Glassy, kIce, {}, 0.9f},
    MaterialLook{"gasHydrate", Look::Hydrate, {0.86f, 0.92f, 0.97f}},
    MaterialLook{"oilSolid", Look::Wax, {0.26f, 0.14f, 0.21f}},
    MaterialLook{"wood", Look::Planks, kWood},
    MaterialLook{"woodCargohold", Look::Crate, kWood},
    MaterialLook{"coal", Look::Lumps, kCoal, {0.55f, 0.58f, 0.66f}},
    MaterialLook{"coalDiansMixture", Look::Speckled, kCoal, kSand},
    MaterialLook{"charcoal", Look::Charred, {0.17f, 0.15f, 0.14f}, {0.40f, 0.37f, 0.35f}},
    MaterialLook{"semiconductor", Look::Chip, {0.24f, 0.26f, 0.32f}, {0.76f, 0.79f, 0.84f}},
    MaterialLook{"circuitBoard", Look::Board, {0.12f, 0.42f, 0.24f}, {0.92f, 0.74f, 0.30f}},
    MaterialLook{"winding", Look::Coil, {0.20f, 0.20f, 0.22f}, {0.86f, 0.50f, 0.22f}},
    // liquids
    MaterialLook{"water", Look::Liquid, kWater, {}, 0.8f},
    MaterialLook{"distilledWater", Look::Liquid, kDistilled, {}, 0.72f},
    MaterialLook{"diesel", Look::Liquid, kDiesel, {}, 0.86f},
    MaterialLook{"oil", Look::Liquid, kOil, {}, 0.94f},
    MaterialLook{"naturalGasLiquid", Look::Liquid, kNaturalGas, {}, 0.72f},
    MaterialLook{"hydrogenLiquid", Look::Liquid, kHydrogen, {}, 0.66f},
    MaterialLook{"sulphuricAcid", Look::Liquid, kAcid, {}, 0.8f},
    MaterialLook{"sulfurDioxideLiquid", Look::Liquid, kSulfurDioxide, {}, 0.76f},
    MaterialLook{"chlorineLiquid", Look::Liquid, kChlorine, {}, 0.8f},
    MaterialLook{"sulfurLiquid", Look::Liquid, kSulfurMolten, {}, 0.92f},
    MaterialLook{"asphaltLiquid", Look::Liquid, {0.10f, 0.10f, 0.11f}, {}, 0.95f},
    MaterialLook{"leadLiquid", Look::Liquid, kLeadMolten, {}, 0.95f},
    MaterialLook{"steelLiquid", Look::Molten, kSteelMolten},
    MaterialLook{"fineSteelLiquid", Look::Molten, kFineSteelMolten},
    MaterialLook{"copperLiquid", Look::Molten, kCopperMolten},
    MaterialLook{"uraniumLiquid", Look::Molten, kUraniumMolten},
    MaterialLook{"stoneLiquid", Look::Molten, kStoneMolten},
    // boiling forms: their liquid's look with bubbles
    MaterialLook{"waterMushy", Look::Boiling, kWater, {}, 0.8f},
    MaterialLook{"distilledWaterMushy", Look::Boiling, kDistilled, {}, 0.72f},
    MaterialLook{"dieselMushy", Look::Boiling, kDiesel, {}, 0.86f},
    MaterialLook{"naturalGasMushy", Look::Boiling, kNaturalGas, {}, 0.72f},
    MaterialLook{"hydrogenMushy", Look::Boiling, kHydrogen, {}, 0.66f},
    MaterialLook{"sulphuricAcidMushy", Look::Boiling, kAcid, {}, 0.8f},
    MaterialLook{"sulfurDioxideMushy", Look::Boiling, kSulfurDioxide, {}, 0.76f},
    MaterialLook{"chlorineMushy", Look::Boiling, kChlorine, {}, 0.8f},
    MaterialLook{"sulfurMushy", Look::Boiling, kSulfurMolten, {}, 0.92f},
    MaterialLook{"asphaltMushy", Look::Boiling, {0.10f, 0.10f, 0.11f}, {}, 0.95f},
    MaterialLook{"leadMushy", Look::Boiling, kLeadMolten, {}, 0.95f},
    MaterialLook{"steelMushy", Look::BoilingMolten, kSteelMolten},
    MaterialLook{"copperMushy", Look::BoilingMolten, kCopperMolten},
    MaterialLook{"uraniumMushy", Look::BoilingMolten, kUraniumMolten},
    // gases
    MaterialLook{"waterGas", Look::Gas, kSteam},
    MaterialLook{"dieselGas", Look::Gas, kDiesel},
    MaterialLook{"naturalGas", Look::Gas, kNaturalGas},
    MaterialLook{"hydrogen", Look::Gas, kHydrogen},
    MaterialLook{"sulfurGas", Look::Gas, kSulfurVapour},
    MaterialLook{"sulfurDioxide", Look::Gas, kSulfurDioxide},
    MaterialLook{"sulphuricAcidGas", Look::Gas, kAcid},
    MaterialLook{"chlorine", Look::Gas, kChlorine},
    MaterialLook{"asphaltGas", Look::Gas, {0.30f, 0.30f, 0.32f}},
    MaterialLook{"fineSteelGas", Look::Gas, kFineSteelMolten},
    MaterialLook{"leadGas", Look::Gas, {0.60f, 0.62f, 0.68f}},
    MaterialLook{"uraniumGas", Look::Gas, kUraniumMolten},
    // the special cells
    MaterialLook{"air", Look::Air, kAirWash, {}, kAirAlpha},
    MaterialLook{"border", Look::Border, {0.24f, 0.25f, 0.28f}, {0.45f, 0.41f, 0.24f}},
    MaterialLook{"neutron", Look::Neutron, {0.45f, 1.0f, 0.70f}},
    MaterialLook{"fire", Look::Fire, {1.0f, 0.55f, 0.10f}},
};

// A linear search in which the first match wins. The result points into the constant table, so it
// stays valid for the whole run; null means the material has no look here.
const MaterialLook* lookOf(std::string_view name) {
  for (const MaterialLook& l : kLooks)
    if (l.name == name) return &l;
  return nullptr;
}

// ---- small tools ----------------------------------------------------------------------

float noise(int x, int y, uint32_t seed) { return BlockSprites::noise(x, y, seed); }
// The half pixel moves the sample to the pixel's centre. A larger scale gives broader patches.
float smooth(int x, int y, float scale, uint32_t seed) {
  return BlockSprites::smoothNoise(x + 0.5f, y + 0.5f, scale, seed);
}
// Clamping lets the painters multiply a colour by factors above 1 without leaving the valid range.
// The alpha is not clamped, so callers that raise it must cap it themselves.
vec4 rgb(vec3 c, float a = 1.0f) { return {glm::clamp(c, 0.0f, 1.0f), a}; }
vec3 lighter(vec3 c, float k) { return glm::mix(c, vec3(1.0f), k); }
vec3 darker(vec3 c, float k) { return glm::mix(c, vec3(0.0f), k); }
// The FNV-1a hash. It gives the same seed on every run, so a material keeps its texture between
// starts; renaming a material changes its texture.
uint32_t seedOf(std::string_view name) {
  uint32_t h = 2166136261u;
  for (char ch : name) h = (h ^ static_cast<uint8_t>(ch)) * 16777619u;
  return h;
}

// Light from the top left: the top and left edges lighter, the bottom and right darker.
void bevel(SpriteCanvas& c, float strength) {
  c.each([&](int x, int y, vec4& p) {
    // Light and shade are kept apart because the top right and bottom left corners belong to a lit
    // and a shaded edge at once and get both. At strength 1 the outer top row goes 30 percent
    // towards white and the next one 12 percent; at strength 0.5 these become 15 and 6.
    float light = 0.0f, shade = 0.0f;
    if (x == 0 || y == 0)
      light = 0.3f;
    else if (x == 1 || y == 1)
      light = 0.12f;
    if (x == kN - 1 || y == kN - 1)
      shade = 0.38f;
    else if (x == kN - 2 || y == kN - 2)
      shade = 0.16f;
    p = rgb(darker(lighter(vec3(p), light * strength), shade * strength), p.a);
  });
}

// Nearest and second nearest of a few fixed points, repeating every tile, so the lumps of a
// wall of cells fit together.
struct Cells {
  // The index of the nearest point, the distances to it and to the nearest point of another index,
  // and the offset from the nearest point to the pixel. d2 - d1 is near zero on the border between
  // two lumps, which is how the gaps are found.
  int nearest = 0;
  float d1 = 1e9f, d2 = 1e9f;
  vec2 toNearest{0.0f};
};
Cells cellsAt(int x, int y, std::span<const vec2> seeds) {
  Cells r;
  const vec2 p(x + 0.5f, y + 0.5f);
  // Each point is also tried in the eight neighbouring tiles. A pixel at the left edge can thus
  // belong to a lump whose centre lies beyond that edge, and the lump continues unbroken in the
  // next cell.
  for (int i = 0; i < static_cast<int>(seeds.size()); ++i)
    for (int oy = -1; oy <= 1; ++oy)
      for (int ox = -1; ox <= 1; ++ox) {
        const vec2 s = seeds[static_cast<size_t>(i)] + vec2(ox * kN, oy * kN);
        const float d = glm::length(p - s);
        if (d < r.d1) {
          // The old nearest becomes second only if it was another point. Copies of one point in
          // different tiles count as the same lump; otherwise a false gap could run through its
          // middle.
          if (r.nearest != i) r.d2 = r.d1;
          r.d1 = d;
          r.nearest = i;
          r.toNearest = p - s;
        } else if (d < r.d2 && i != r.nearest) {
          r.d2 = d;
        }
      }
  return r;
}
constexpr std::array<vec2, 6> kLumpSeeds{
    {{3.5f, 3.0f}, {11.0f, 2.5f}, {14.5f, 9.0f}, {7.0f, 8.5f}, {2.5f, 12.5f}, {10.5f, 13.5f}}};

// Broken lumps: each its own shade of base towards accent, dark gaps between them, lit on
// the upper left.
void lumps(SpriteCanvas& c, vec3 base, vec3 accent, float towardsAccent, float gap, uint32_t seed) {
  c.each([&](int x, int y, vec4& p) {
    const Cells cell = cellsAt(x, y, kLumpSeeds);
    // Noise is sampled by lump index and not by pixel, so a whole lump has one shade. The second
    // coordinate, 3 here and 5 for the brightness, only keeps the two samples apart.
    const float h = noise(cell.nearest, 3, seed);
    vec3 col = glm::mix(base, accent, towardsAccent * h) * (0.86f + 0.28f * noise(cell.nearest, 5, seed));
    // Positive on the side facing the upper left, negative on the other. The small offset keeps
    // normalize() from dividing by zero where a pixel centre falls exactly on a point, such as
    // pixel (2, 12) and the point (2.5, 12.5).
    const float lit = glm::dot(glm::normalize(cell.toNearest + vec2(0.01f)), vec2(-0.7f, -0.7f));
    col = lit > 0 ? lighter(col, 0.1f * lit) : darker(col, -0.12f * lit);
    // Comes after the lighting so that the gaps stay evenly dark. A larger gap value widens them.
    if (cell.d2 - cell.d1 < gap) col = darker(base, 0.6f);
    p = rgb(col);
  });
}

// Three layers: broad light and dark patches, a wider drift towards the second colour, and single
// dark pits. The shifted seeds keep the layers from following one pattern. With the first sample
// at 0.5 the base is scaled by 0.98.
void rock(SpriteCanvas& c, vec3 base, vec3 second, uint32_t seed) {
  c.each([&](int x, int y, vec4& p) {
    vec3 col = glm::mix(base * 0.84f, base * 1.12f, smooth(x, y, 4, seed));
    col = glm::mix(col, second, 0.4f * smooth(x, y, 8, seed + 1));
    if (noise(x, y, seed + 2) > 0.94f) col = darker(col, 0.35f);
    p = rgb(col);
  });
}

void planks(SpriteCanvas& c, vec3 base, vec3 grain, uint32_t seed) {
  // Three boards with seams at rows 5 and 11, butt joints staggered.
  c.each([&](int x, int y, vec4& p) {
    const int board = y < 5 ? 0 : (y < 11 ? 1 : 2);
    const int top = board == 0 ? 0 : (board == 1 ? 5 : 11);
    // Shifts the grain's wave from board to board, so that the lines don't run on across a seam.
    const float phase = 1.7f * board;
    vec3 col = base * (0.95f + 0.08f * noise(x, board, seed));
    // The grain repeats every 2.6 rows and sways by up to 0.7 of a row. In column 0 of the top
    // board the sway is zero, so row 0 gives 0 and row 3 gives 1.15; both have a fraction below
    // 0.28 and are grain, while rows 1 and 2 are plain wood.
    const float wave = (y + 0.7f * std::sin(x * 0.45f + phase)) / 2.6f;
    if (wave - std::floor(wave) < 0.28f) col = glm::mix(col, grain, 0.55f);
    if (y == top) col = lighter(col, 0.12f);
    // The dark seam is the last row of each board. Row 15 closes the tile, so the cell below
    // starts with a new board.
    if (y == 4 || y == 10 || y == 15) col = darker(base, 0.45f);
    const int joint = board == 1 ? 9 : (board == 0 ? 3 : 13);
    // The seam rows are left out because they already have a darker colour that the joint would
    // lighten.
    if (x == joint && y != 4 && y != 10 && y != 15) col = darker(base, 0.4f);
    p = rgb(col);
  });
}

void powder(SpriteCanvas& c, vec3 base, uint32_t seed) {
  c.each([&](int x, int y, vec4& p) {
    // One sample decides whether a pixel is a bright grain, a dark gap or the plain base, so the
    // single pixels stand out over the soft patches.
    const float r = noise(x, y, seed);
    vec3 col = base * (0.86f + 0.1f * smooth(x, y, 8, seed + 1));
    if (r > 0.7f)
      col = lighter(base * 1.12f, 0.08f);
    else if (r < 0.24f)
      col = base * 0.62f;
    p = rgb(col);
  });
}

void liquid(SpriteCanvas& c, vec3 base, float alpha, uint32_t seed) {
  // No bevel follows for liquids: an edge on each cell would split a pool into squares.
  c.each([&](int x, int y, vec4& p) { p = rgb(base * (0.94f + 0.12f * smooth(x, y, 8, seed)), alpha); });
  // Short ripples of light, kept apart so a pool shows no stripes.
  const vec4 ripple = rgb(lighter(base, 0.45f), std::min(1.0f, alpha + 0.12f));
  c.line(2, 3, 5, 3, ripple, 0.8f);
  c.line(9, 7, 12, 7, ripple, 0.8f);
  c.line(4, 12, 6, 12, ripple, 0.8f);
}

void molten(SpriteCanvas& c, vec3 base, uint32_t seed) {
  c.each([&](int x, int y, vec4& p) {
    vec3 col = glm::mix(base * 0.75f, glm::mix(base, vec3(1.0f, 0.95f, 0.7f), 0.5f), smooth(x, y, 5, seed));
    const float crust = smooth(x, y, 4, seed + 3);
    // Cooled crust appears where this second noise falls below 0.3 and deepens quickly: a sample
    // of 0.2 mixes in 60 percent of the dark colour, and below about 0.13 the limit of 1 is
    // reached. Without the limit the mix would overshoot the dark colour.
    if (crust < 0.3f) col = glm::mix(col, base * 0.38f, std::min(1.0f, (0.3f - crust) * 6.0f));
    p = rgb(col);
  });
}

void bubbles(SpriteCanvas& c, vec3 base) {
  struct Bubble {
    vec2 centre;
    float radius;
  };
  // Centres and radii in pixels. The circles don't overlap and stay inside the tile, so no bubble
  // is cut at a cell border.
  constexpr Bubble kBubbles[] = {
      {{4.5f, 4.5f}, 2.2f}, {{11.0f, 10.5f}, 2.6f}, {{11.5f, 3.0f}, 1.0f}, {{4.0f, 12.5f}, 1.2f}};
  c.each([&](int x, int y, vec4& p) {
    for (const Bubble& b : kBubbles) {
      const float d = glm::length(vec2(x + 0.5f, y + 0.5f) - b.centre);
      // The rim is a band 1.3 pixels wide around the radius; the inside only lightens what is
      // already painted, so the liquid still shows through. The rim is tested first because its
      // inner half also lies within the radius.
      if (std::abs(d - b.radius) < 0.65f)
        p = rgb(lighter(base, 0.6f), std::min(1.0f, p.a + 0.15f));
      else if (d < b.radius)
        p = rgb(lighter(vec3(p), 0.18f), p.a);
    }
  });
}

// A wash of air tinted by the gas, with soft dots of it.
void gas(SpriteCanvas& c, vec3 colour, uint32_t seed) {
  // Less than half of the gas colour goes into the background, so different gases still read as
  // air and the dots carry most of the colour.
  const vec3 wash = glm::mix(kAirWash, colour, 0.45f);
  c.each([&](int x, int y, vec4& p) { p = rgb(wash * (0.96f + 0.08f * smooth(x, y, 8, seed)), 0.55f); });
  constexpr vec2 kDots[] = {{2, 2}, {9, 1}, {13, 6}, {5, 7}, {10, 11}, {2, 12}, {7, 14}, {14, 14}};
  const vec3 dot = lighter(colour, 0.15f);
  for (vec2 d : kDots) {
    const int x = static_cast<int>(d.x), y = static_cast<int>(d.y);
    for (int oy = -1; oy <= 2; ++oy)
      for (int ox = -1; ox <= 2; ++ox) {
        // Each dot covers 4 by 4 pixels without its corners: a full core of 2 by 2 and a faint
        // ring, which looks round at a small size.
        const bool core = ox >= 0 && ox <= 1 && oy >= 0 && oy <= 1;
        const bool corner = (ox == -1 || ox == 2) && (oy == -1 || oy == 2);
        if (corner) continue;
        // Dots that pass the edge wrap to the other side and so join with the next cell: the dot
        // at (14, 14) reaches row 16, which becomes row 0. Adding kN first keeps the remainder
        // from going negative.
        c.mix((x + ox + kN) % kN, (y + oy + kN) % kN, rgb(dot, 0.92f), core ? 1.0f : 0.4f);
      }
  }
}

void crystal(SpriteCanvas& c, vec3 base, vec3 sparkle, float contrast) {
  c.each([&](int x, int y, vec4& p) {
    // The two diagonals cut the tile into four triangular faces. The top one is brightest (1.0),
    // then the left (0.7), the right (0.35) and the bottom (0), as if lit from the top left.
    const bool upperLeft = x + y<kN - 1, aboveDiagonal = x> y;
    const float k = upperLeft ? (aboveDiagonal ? 1.0f : 0.7f) : (aboveDiagonal ? 0.35f : 0.0f);
    // Contrast sets how far the faces differ. At 1 they run from 0.7 of the base to a quarter of
    // the way to white; at 0.6 from 0.82 to 15 percent.
    p = rgb(glm::mix(base * (1.0f - 0.3f * contrast), lighter(base, 0.25f * contrast), k));
  });
  for (glm::ivec2 s : {glm::ivec2{4, 4}, glm::ivec2{11, 6}, glm::ivec2{6, 11}})
    c.plot(s.x, s.y, rgb(sparkle));
  // Four softer pixels around the sparkle at (4, 4) turn it into a small star; the other two stay
  // single points.
  c.plot(3, 4, rgb(glm::mix(base, sparkle, 0.6f)));
  c.plot(5, 4, rgb(glm::mix(base, sparkle, 0.6f)));
  c.plot(4, 3, rgb(glm::mix(base, sparkle, 0.6f)));
  c.plot(4, 5, rgb(glm::mix(base, sparkle, 0.6f)));
}

// Each fleck is a block of 2 by 2 with a tail to the right, a highlight on its upper left pixel
// and a shadow in the rock below. The highlight is drawn after the block because it replaces one
// of its pixels. The positions leave room for the tail and shadow, which reach two pixels further.
void flecks(SpriteCanvas& c, vec3 rockBase, vec3 ore, uint32_t seed) {
  constexpr glm::ivec2 kFlecks[] = {{3, 3}, {10, 2}, {12, 8}, {6, 8}, {3, 12}, {10, 12}};
  for (glm::ivec2 f : kFlecks) {
    const float k = 0.88f + 0.24f * noise(f.x, f.y, seed);
    for (int oy = 0; oy < 2; ++oy)
      for (int ox = 0; ox < 2; ++ox) c.plot(f.x + ox, f.y + oy, rgb(ore * k));
    c.plot(f.x + 2, f.y + 1, rgb(ore * k * 0.85f));
    c.plot(f.x, f.y, rgb(lighter(ore, 0.3f)));
    c.plot(f.x + 1, f.y + 2, rgb(darker(rockBase, 0.4f)));
  }
}

// ---- the looks ------------------------------------------------------------------------

SpriteCanvas draw(const MaterialLook& m) {
  SpriteCanvas c;
  // Two materials with the same look get different grain, because each seeds the noise with its
  // own name.
  const uint32_t seed = seedOf(m.name);
  const vec3 base = m.colour, accent = m.accent;
  switch (m.look) {
    case Look::Riveted:
      c.each([&](int x, int y, vec4& p) {
        p = rgb(base * (0.96f + 0.07f * smooth(x, y, 8, seed)) * (0.98f + 0.04f * noise(x, y, seed)));
      });
      // A rivet is 2 by 2 pixels: light on the upper left, dark on the lower right and two middle
      // tones between, which agrees with the light of the bevel.
      for (glm::ivec2 r : {glm::ivec2{3, 3}, glm::ivec2{11, 3}, glm::ivec2{3, 11}, glm::ivec2{11, 11}}) {
        c.plot(r.x, r.y, rgb(lighter(base, 0.45f)));
        c.plot(r.x + 1, r.y, rgb(base * 0.85f));
        c.plot(r.x, r.y + 1, rgb(base * 0.85f));
        c.plot(r.x + 1, r.y + 1, rgb(darker(base, 0.45f)));
      }
      // The bevel changes the pixels already on the canvas, so it has to come last in this look
      // and in the others that use it.
      bevel(c, 1.0f);
      break;
    case Look::Brushed:
      c.each([&](int x, int y, vec4& p) {
        // The first noise ignores x, so a whole row shares one brightness and becomes a streak.
        // The second squeezes its patches to a quarter of their height, which keeps them flat
        // along the same direction.
        p = rgb(base * (0.92f + 0.12f * noise(0, y, seed)) * (0.96f + 0.08f * smooth(x, y * 4, 8, seed + 1)));
      });
      bevel(c, 1.0f);
      break;
    case Look::Polished:
    case Look::Ringed:
      c.each([&](int x, int y, vec4& p) {
        // A diagonal sheen, full where x + y is 8 and gone 3 pixels away: a sum of 10 gives one
        // third. The remainder repeats it at a sum of 24, so the bands run on through neighbouring
        // plates.
        const float band = std::max(0.0f, 1.0f - std::abs(static_cast<float>((x + y) % kN) - 8.0f) / 3.0f);
        p = rgb(lighter(base * (0.97f + 0.05f * smooth(x, y, 8, seed)), 0.16f * band));
      });
      if (m.look == Look::Ringed)
        c.each([&](int x, int y, vec4& p) {
          const float d = glm::length(vec2(x + 0.5f, y + 0.5f) - vec2(8.0f));
          // The ring lies between radii 3.5 and 4.9 around the tile's centre, with a dot of radius
          // 1.2 in its middle.
          if (std::abs(d - 4.2f) < 0.7f) p = rgb(accent);
          if (d < 1.2f) p = rgb(accent);
        });
      bevel(c, 1.0f);
      break;
    case Look::Facets:
      crystal(c, base, accent, 1.0f);
      bevel(c, 0.6f);
      break;
    case Look::Crystal:
      crystal(c, base, accent, 0.6f);
      bevel(c, 0.5f);
      break;
    case Look::Rock:
      rock(c, base, accent, seed);
      bevel(c, 0.45f);
      break;
    case Look::Soil:
      // The second colour is a darker base and not the accent, which is kept for the pebbles
      // painted next.
      rock(c, base, darker(base, 0.2f), seed);
      for (glm::ivec2 s : {glm::ivec2{4, 4}, glm::ivec2{11, 7}, glm::ivec2{6, 12}, glm::ivec2{13, 13}}) {
        c.plot(s.x, s.y, rgb(lighter(accent, 0.2f)));
        c.plot(s.x + 1, s.y, rgb(accent));
        c.plot(s.x, s.y + 1, rgb(accent * 0.85f));
        c.plot(s.x + 1, s.y + 1, rgb(darker(accent, 0.35f)));
      }
      bevel(c, 0.3f);
      break;
    case Look::Asphalt:
      c.each([&](int x, int y, vec4& p) {
        vec3 col = base * (0.9f + 0.2f * smooth(x, y, 4, seed));
        // One sample picks the grit pixels and another sets their brightness. With a single sample
        // the picked pixels would all be bright, since they are exactly those above 0.82.
        if (noise(x, y, seed + 1) > 0.82f) col = glm::mix(base, accent, 0.45f + 0.5f * noise(x, y, seed + 2));
        p = rgb(col);
      });
      bevel(c, 0.4f);
      break;
    case Look::Ore:
      // The second rock colour is close to the base, which keeps the rock quiet so that the flecks
      // show which ore it is.
      rock(c, base, base * 0.9f, seed);
      flecks(c, base, accent, seed);
      bevel(c, 0.45f);
      break;
    case Look::Chunks: lumps(c, base, accent, 0.85f, 1.1f, seed); break;
    case Look::Gravel:
      c.each([&](int x, int y, vec4& p) {
        // Grains are 2 by 2 pixels, and every second pair of rows is shifted by one pixel like
        // bricks. Pixel (3, 0) belongs to grain 1 of its row, while (3, 2) has shift 1 and belongs
        // to grain 2.
        const int shift = (y / 2) % 2;
        const int gx = (x + shift) / 2, gy = y / 2;
        vec3 col = glm::mix(base, accent, noise(gx, gy, seed)) * (0.84f + 0.26f * noise(gx, gy, seed + 1));
        // Darkens the lower right pixel of each grain, which separates it from its neighbours.
        if ((x + shift) % 2 == 1 && y % 2 == 1) col = darker(col, 0.3f);
        p = rgb(col);
      });
      break;
    case Look::Powder: powder(c, base, seed); break;
    case Look::Planks: planks(c, base, darker(base, 0.25f), seed); break;
    // The same boards as wood, but with the accent as grain. For charcoal that is lighter than the
    // base, so the lines show on black.
    case Look::Charred: planks(c, base, accent, seed); break;
    case Look::Crate:
      // The boards are darkened first so that the frame and the brace, painted over them, seem to
      // lie in front.
      planks(c, darker(base, 0.08f), darker(base, 0.3f), seed);
      c.each([&](int x, int y, vec4& p) {
        const bool frame = x < 2 || y < 2 || x > kN - 3 || y > kN - 3;
        // The brace runs from the bottom left to the top right and is three pixels wide; its outer
        // two are darker. It stops at the frame, which is two pixels thick.
        const bool brace = !frame && std::abs(x - (kN - 1 - y)) <= 1;
        if (frame) p = rgb(base * (0.8f + 0.06f * noise(x, y, seed)));
        if (brace) p = rgb(lighter(base, 0.12f) * (std::abs(x - (kN - 1 - y)) == 1 ? 0.86f : 1.0f));
        // Tested last because the outermost pixels are also part of the frame and must end up as
        // its dark outline.
        if (x == 0 || y == 0 || x == kN - 1 || y == kN - 1) p = rgb(darker(base, 0.55f));
      });
      for (glm::ivec2 n : {glm::ivec2{1, 1}, glm::ivec2{14, 1}, glm::ivec2{1, 14}, glm::ivec2{14, 14}})
        c.plot(n.x, n.y, rgb({0.78f, 0.78f, 0.8f}));
      break;
    case Look::Lumps:
    case Look::Speckled:
      // Lumps vary between the base and a lighter base. The entry's accent is left for the glints
      // and specks below.
      lumps(c, base, lighter(base, 0.25f), 1.0f, 0.9f, seed);
      c.each([&](int x, int y, vec4& p) {
        const Cells cell = cellsAt(x, y, kLumpSeeds);
        // The first test repeats the gap of 0.9 given to lumps(), so a glint never lands in a dark
        // gap; the two values must change together. The other tests pick a small patch to the
        // upper left of the lump's centre.
        if (cell.d2 - cell.d1 >= 0.9f && cell.toNearest.x < -0.8f && cell.toNearest.y < -0.8f &&
            cell.toNearest.x > -2.2f && cell.toNearest.y > -2.2f)
          p = rgb(glm::mix(vec3(p), accent, 0.7f));  // a glint on each lump
        // Comes after the glint, so a speck of sand may cover it.
        if (m.look == Look::Speckled && noise(x, y, seed + 4) > 0.84f)
          p = rgb(accent * (0.9f + 0.2f * noise(x, y, seed + 5)));
      });
      break;
    case Look::Chip:
      c.each([&](int x, int y, vec4& p) {
        p = rgb(base * (0.97f + 0.06f * noise(x, y, seed)));
        // Three pins on each side. They are painted first, and the body then covers the part of
        // them that reaches column or row 12.
        const bool pinColumn = (x == 5 || x == 8 || x == 11) && (y <= 3 || y >= 12);
        const bool pinRow = (y == 5 || y == 8 || y == 11) && (x <= 3 || x >= 12);
        if (pinColumn || pinRow) p = rgb(accent * 0.9f);
        // The body is 9 by 9 pixels around pixel (8, 8): a rim in the accent colour around a dark
        // middle.
        if (x >= 4 && x <= 12 && y >= 4 && y <= 12) {
          const bool edge = x == 4 || x == 12 || y == 4 || y == 12;
          p = rgb(edge ? accent : darker(base, 0.45f));
        }
      });
      c.plot(6, 6, rgb(lighter(base, 0.3f)));
      bevel(c, 0.5f);
      break;
    case Look::Board:
      c.each([&](int x, int y, vec4& p) { p = rgb(base * (0.94f + 0.1f * smooth(x, y, 8, seed))); });
      // Each pair is the start and end of one straight piece. Pieces that share an end form a bent
      // trace: (0, 4) to (6, 4), then (9, 7), then (15, 7). Traces that touch the tile's edge look
      // as if they led on into the next cell.
      for (auto [a, b] : std::initializer_list<std::pair<glm::ivec2, glm::ivec2>>{{{0, 4}, {6, 4}},
                                                                                  {{6, 4}, {9, 7}},
                                                                                  {{9, 7}, {15, 7}},
                                                                                  {{3, 15}, {3, 11}},
                                                                                  {{3, 11}, {8, 11}},
                                                                                  {{8, 11}, {10, 13}},
                                                                                  {{10, 13}, {15, 13}},
                                                                                  {{12, 0}, {12, 3}}})
        c.line(a.x, a.y, b.x, b.y, rgb(accent));
      // Each point already lies on a trace, so only the other three pixels are added to make a pad
      // of 2 by 2.
      for (glm::ivec2 pad : {glm::ivec2{6, 4}, glm::ivec2{8, 11}, glm::ivec2{12, 3}}) {
        c.plot(pad.x + 1, pad.y, rgb(accent));
        c.plot(pad.x, pad.y + 1, rgb(accent));
        c.plot(pad.x + 1, pad.y + 1, rgb(darker(accent, 0.3f)));
      }
      bevel(c, 0.4f);
      break;
    case Look::Coil:
      c.each([&](int x, int y, vec4& p) {
        vec3 col = base * (0.95f + 0.1f * noise(x, y, seed));
        if (x >= 2 && x <= kN - 3) {
          // Each wire takes three rows: a highlight, the body and a dark gap. The two columns left
          // at each side show the core.
          const int r = y % 3;
          col = r == 0 ? lighter(accent, 0.25f) : (r == 1 ? accent * 0.92f : darker(accent, 0.55f));
        }
        p = rgb(col);
      });
      bevel(c, 0.6f);
      break;
    case Look::Glassy:
    case Look::Hydrate:
      c.each(
          [&](int x, int y, vec4& p) { p = rgb(base * (0.95f + 0.08f * smooth(x, y, 8, seed)), m.alpha); });
      // Bubbles go in before the streaks, so the reflections lie on top of the ice and the gas
      // seems to be inside it.
      if (m.look == Look::Hydrate) bubbles(c, base);
      c.line(3, 7, 7, 3, rgb(vec3(1.0f), 1.0f), 0.75f);
      c.line(9, 13, 13, 9, rgb(vec3(1.0f), 1.0f), 0.6f);
      c.line(4, 9, 5, 8, rgb(vec3(1.0f), 1.0f), 0.6f);
      bevel(c, 0.7f);
      break;
    case Look::Ash:
      c.each([&](int x, int y, vec4& p) {
        // The same sample picks both the dark and the light specks; since their ranges don't meet,
        // a pixel is never both.
        const float r = noise(x, y, seed);
        vec3 col = base * (0.92f + 0.16f * smooth(x, y, 4, seed + 1));
        if (r > 0.85f) col = base * 0.7f;
        if (r < 0.12f) col = lighter(base, 0.18f);
        p = rgb(col);
      });
      bevel(c, 0.25f);
      break;
    case Look::Wax:
      c.each([&](int x, int y, vec4& p) {
        vec3 col = base * (0.88f + 0.24f * smooth(x, y, 6, seed));
        const float d = glm::length(vec2(x + 0.5f, y + 0.5f) - vec2(6.0f, 6.0f));
        // A ring around (6, 6), cut down to its upper part, gives a curved highlight.
        if (d > 2.4f && d < 3.6f && y < 6 && x < 9) col = lighter(col, 0.35f);  // gloss
        p = rgb(col);
      });
      bevel(c, 0.5f);
      break;
    case Look::Uranium:
      c.each([&](int x, int y, vec4& p) { p = rgb(base * (0.95f + 0.1f * smooth(x, y, 6, seed))); });
      for (glm::ivec2 s :
           {glm::ivec2{4, 4}, glm::ivec2{11, 5}, glm::ivec2{7, 10}, glm::ivec2{3, 12}, glm::ivec2{12, 12}}) {
        // The four neighbours are only mixed with the accent, so the plate shows through and the
        // speck seems to glow outwards.
        for (glm::ivec2 d : {glm::ivec2{1, 0}, glm::ivec2{-1, 0}, glm::ivec2{0, 1}, glm::ivec2{0, -1}})
          c.mix(s.x + d.x, s.y + d.y, rgb(accent), 0.55f);
        c.plot(s.x, s.y, rgb(lighter(accent, 0.3f)));
      }
      bevel(c, 0.8f);
      break;
    case Look::Liquid: liquid(c, base, m.alpha, seed); break;
    case Look::Molten: molten(c, base, seed); break;
    case Look::Boiling:
      liquid(c, base, m.alpha, seed);
      bubbles(c, base);
      break;
    case Look::BoilingMolten:
      molten(c, base, seed);
      bubbles(c, base);
      break;
    case Look::Gas: gas(c, base, seed); break;
    case Look::Air:
      c.each(
          [&](int x, int y, vec4& p) { p = rgb(base * (0.98f + 0.04f * smooth(x, y, 8, seed)), m.alpha); });
      break;
    case Look::Border:
      // Stripes of three accent and five base pixels. The pattern repeats every 8, which divides
      // the tile's 16, so the stripes continue across cells.
      c.each([&](int x, int y, vec4& p) { p = rgb((x + y) % 8 < 3 ? accent : base); });
      bevel(c, 0.5f);
      break;
    case Look::Neutron:
      c.each([&](int x, int y, vec4& p) {
        const float d = glm::length(vec2(x + 0.5f, y + 0.5f) - vec2(8.0f));
        // Falls from 1 at the centre to 0 at a distance of 5.5. Both colour and opacity follow it,
        // so the outer pixels equal the wash of the air and no square shows around the neutron.
        const float glow = std::clamp(1.0f - d / 5.5f, 0.0f, 1.0f);
        p = rgb(glm::mix(kAirWash, base, glow), glm::mix(kAirAlpha, 1.0f, glow));
        if (d < 1.7f) p = rgb(lighter(base, 0.8f));
      });
      break;
    case Look::Fire: break;  // drawn by flame()
  }
  return c;
}

// A flame on a warm wash of hot air: outer, middle and core colours, its height and sway.
struct Flame {
  // The colours from the rim inwards. flame() paints the widest zone first and narrows it towards
  // the core.
  vec3 outer, middle, core;
  float alpha;
  float height;  // 0 to 1 of the tile
  float sway;    // pixels the tip leans right
};

SpriteCanvas flame(const Flame& f) {
  SpriteCanvas c;
  const vec3 wash = glm::mix(kAirWash, f.middle, 0.3f);
  c.fill(rgb(wash, 0.55f));
  // The first row of the flame. A height of 0.9 gives 16 * 0.1 + 0.5 = 2.1, so the flame starts at
  // row 2, whose centre is at 2.5.
  const float tip = kN * (1.0f - f.height) + 0.5f, bottom = kN - 1.0f;
  c.each([&](int x, int y, vec4& p) {
    const float py = y + 0.5f;
    // Leaves the wash in place above the tip; it also keeps t from going negative, which pow()
    // could not take with a fractional exponent.
    if (py < tip) return;
    const float t = (py - tip) / (bottom - tip);  // 0 at the tip, 1 at the bottom
    // The half width grows from the tip to 5.8 pixels at t = 0.72, then shrinks to round off the
    // foot. At half of that way, t = 0.36, it is about 3.8. The limit at 0 protects the root in
    // the last row, where t passes 1.
    const float half = 5.8f * std::pow(std::min(t / 0.72f, 1.0f), 0.6f) *
                       (t > 0.72f ? std::sqrt(std::max(0.0f, 1.0f - (t - 0.72f) / 0.28f * 0.8f)) : 1.0f);
    // The lean fades with the square of the distance from the tip: a sway of 1.5 moves the middle
    // of the flame by less than 0.4 pixels, so the foot stays centred.
    const float centre = 8.0f + f.sway * (1.0f - t) * (1.0f - t);
    // 0 on the flame's axis and 1 at its edge. The lower limit on the width avoids a division by
    // zero at the very tip.
    const float across = std::abs(x + 0.5f - centre) / std::max(half, 0.01f);
    if (across >= 1.0f) return;
    vec3 col = f.outer;
    if (across < 0.72f) col = f.middle;
    // The core is left out of the upper third, so the tip keeps the cooler colours.
    if (across < 0.38f && t > 0.35f) col = f.core;
    p = rgb(col, across > 0.85f ? f.alpha * 0.8f : f.alpha);
  });
  return c;
}

// The order of this list is the order of the tiles in fire's sheet, so code that picks a flame by
// index depends on it.
std::vector<SpriteCanvas> fireTiles() {
  const Flame orange{{0.88f, 0.22f, 0.05f}, {1.0f, 0.55f, 0.1f}, {1.0f, 0.92f, 0.5f}, 1.0f, 0.9f, 1.5f};
  const Flame sulfur{{0.22f, 0.2f, 0.72f}, {0.35f, 0.48f, 0.98f}, {0.78f, 0.88f, 1.0f}, 0.95f, 0.85f, -1.2f};
  const Flame low{{0.8f, 0.16f, 0.04f}, {0.98f, 0.42f, 0.08f}, {1.0f, 0.78f, 0.3f}, 1.0f, 0.62f, -1.5f};
  const Flame hydrogen{{0.55f, 0.72f, 0.96f}, {0.72f, 0.86f, 1.0f}, {0.95f, 0.98f, 1.0f}, 0.7f, 0.88f, 1.0f};
  return {flame(orange), flame(sulfur), flame(low), flame(hydrogen)};
}

// A powder's heap, the recipe icon of the powders whose rules never show that index.
SpriteCanvas heap(const MaterialLook& m) {
  SpriteCanvas grains;
  // Uses the same seed as the normal tile, so the heap shows the same grains as the block.
  powder(grains, m.colour, seedOf(m.name));
  auto inside = [](int x, int y) {
    // The upper half of an ellipse centred on the tile's bottom edge, 7.6 pixels to each side and
    // 10.5 high. The heap therefore begins at row 6 and fills the whole bottom row.
    const float dx = (x + 0.5f - 8.0f) / 7.6f, dy = (y + 0.5f - 16.0f) / 10.5f;
    return y >= 4 && y < kN && x >= 0 && x < kN && dx * dx + dy * dy < 1.0f;
  };
  SpriteCanvas c;
  c.fill(vec4(0.0f));
  c.each([&](int x, int y, vec4& p) {
    if (!inside(x, y)) return;
    // A pixel with a neighbour outside on the left, right or top is outline. The one below is not
    // asked, so the heap has no line under it.
    const bool edge = !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1);
    vec3 col = vec3(grains.at(x, y));
    if (x < 8 && y < 10) col = lighter(col, 0.15f);
    p = rgb(edge ? darker(m.colour, 0.45f) : col);
  });
  return c;
}

// Uranium struck by a neutron: the specks flare and the plate glows.
SpriteCanvas excited(const SpriteCanvas& normal, vec3 glow) {
  SpriteCanvas c = normal;
  c.each([&](int x, int y, vec4& p) {
    // The glow is strongest in the middle, 45 percent, and fades to almost nothing in the corners.
    const float d = glm::length(vec2(x + 0.5f, y + 0.5f) - vec2(8.0f));
    p = rgb(glm::mix(vec3(p), lighter(glow, 0.2f), 0.45f * std::max(0.0f, 1.0f - d / 11.0f)), p.a);
  });
  return c;
}

// Rests on the order of Look. Air, border, neutron and fire come after Liquid and so don't count
// as solids.
bool isSolidLook(Look look) { return look < Look::Liquid; }

}  // namespace

// Returns null for a block whose name has no look. The tiles depend on the block's class as well
// as on its entry: wood gets a burning picture and uranium an extra tile.
std::shared_ptr<const BlockSpriteSheet> MaterialSprites::sheet(const Block& type) {
  const MaterialLook* m = lookOf(type.getName());
  if (!m) return nullptr;
  return BlockSprites::sheet(type.getName(), [&] {
    // Must come before draw(), which has no picture for fire and would return an unpainted canvas.
    if (m->look == Look::Fire) return fireTiles();
    const SpriteCanvas normal = draw(*m);
    if (!isSolidLook(m->look)) return std::vector<SpriteCanvas>{normal};
    // Solids: 0 normal, 1 cracked, 2 glowing, 3 both. A burning solid's 1 is its burning
    // picture, which reads as cracked too.
    const bool burns = dynamic_cast<const Wood*>(&type) != nullptr;
    const SpriteCanvas broken = burns ? BlockSprites::burning(normal) : BlockSprites::cracked(normal);
    // The fourth tile is made from the broken one, so a hot cracked block keeps its cracks or
    // flames.
    std::vector<SpriteCanvas> tiles{normal, broken, BlockSprites::glowing(normal),
                                    BlockSprites::glowing(broken)};
    const auto* solid = dynamic_cast<const SolidBlock*>(&type);
    const bool glowAndCrack = solid && solid->isCanChangeRedAndCrackTexture;
    const int icon = type.getSyntIconSpriteIndex();
    // The recipe icon may be any of the four tiles. Index 0, a block that shows glow and cracks,
    // and wood's burning index are all pictures that appear in play, so they must not be replaced.
    const bool iconShownByRules = icon == 0 || glowAndCrack || (burns && icon == Wood::m_buringSpriteIndex);
    // Gives the unused tile to the heap: with icon 2 on a powder that never glows, tile 2 becomes
    // the heap. The range check keeps an index outside the four tiles from writing past the list.
    if (icon > 0 && icon < static_cast<int>(tiles.size()) && !iconShownByRules) tiles[icon] = heap(*m);
    // Appended last, so the excited picture is tile 4 and the first four keep their indices.
    if (dynamic_cast<const Uranium*>(&type)) tiles.push_back(excited(normal, m->accent));
    return tiles;
  });
}

}  // namespace game
