// What the grinder, centrifuge and electrolyser make of which block, row by row in the order
// the machines try them. Blocks are named; the grid's registry gives the prototypes.
#pragma once
#include <array>

namespace game {

struct ProcessingRow {
  const char* raw;
  const char* product;
  int count;
  bool productAir = false;  // the electrolyser's batch also pours air into the ship
};

// The centrifuge's dinas row: a draw v in (above, below) gives the product; `randomCount`
// products come 1 + int(2 r) at a time (r a second draw), the others one at a time.
struct DinasBand {
  float above;
  float below;
  const char* product;
  bool randomCount;
};

class ProcessingTables {
 public:
  static constexpr std::array<ProcessingRow, 9> grinder{{
      {.raw = "stone", .product = "dinas", .count = 1},
      {.raw = "ironOre", .product = "coarseIronOre", .count = 3},
      {.raw = "copperOre", .product = "coarseCopperOre", .count = 3},
      {.raw = "sulfurOre", .product = "coarseSulfurOre", .count = 3},
      {.raw = "coal", .product = "coalPowder", .count = 2},
      {.raw = "steel", .product = "ironPowder", .count = 2},
      {.raw = "copper", .product = "copperPowder", .count = 2},
      {.raw = "sulfur", .product = "sulfurPowder", .count = 2},
      {.raw = "lead", .product = "leadPowder", .count = 2},
  }};
  // The centrifuge's rows before its dinas row.
  static constexpr std::array<ProcessingRow, 4> centrifuge{{
      {.raw = "coarseIronOre", .product = "fineIronOre", .count = 2},
      {.raw = "coarseCopperOre", .product = "fineCopperOre", .count = 2},
      {.raw = "coarseSulfurOre", .product = "fineSulfurOre", .count = 2},
      {.raw = "coarseLeadOre", .product = "fineLeadOre", .count = 2},
  }};
  static constexpr const char* dinas = "dinas";
  // A draw in none of the bands (0.3 and above, or exactly a bound) gives the dinas back.
  static constexpr std::array<DinasBand, 6> dinasBands{{
      {.above = -1.0f, .below = 0.02f, .product = "uraniumPowder", .randomCount = false},
      {.above = 0.02f, .below = 0.058f, .product = "coalPowder", .randomCount = true},
      {.above = 0.058f, .below = 0.114f, .product = "copperPowder", .randomCount = true},
      {.above = 0.114f, .below = 0.17f, .product = "ironPowder", .randomCount = true},
      {.above = 0.17f, .below = 0.226f, .product = "sulfurPowder", .randomCount = true},
      {.above = 0.226f, .below = 0.3f, .product = "leadPowder", .randomCount = true},
  }};
  static constexpr std::array<ProcessingRow, 2> electrolyser{{
      {.raw = "water", .product = "chlorine", .count = 20, .productAir = false},
      {.raw = "distilledWater", .product = "hydrogen", .count = 20, .productAir = true},
  }};
};

}  // namespace game
