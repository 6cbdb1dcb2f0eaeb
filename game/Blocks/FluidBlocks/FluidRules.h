// Small rules liquids, boiling cells and gases share: pressure spreading, the attitude's up
// and down, shares of a divided cell and phase links in the block save record.
#pragma once
#include <string>
#include <string_view>

#include "game/Blocks/BasicBlocks/Block.h"
#include "game/Blocks/BlocksEngine.h"

namespace game {

class IBlockRegistry;

namespace fluid {

// The neighbour in grid direction dir (0-3), null outside the grid (logged). Inline: the
// pressure rules ask it eight times per cell and tick.
inline Block* neighbour(const BlocksEngine& engine, IPoint c, int dir) {
  static constexpr int dx[4] = {0, 1, 0, -1};
  static constexpr int dy[4] = {1, 0, -1, 0};
  return engine.getBlock(IPoint{c.x + dx[dir & 3], c.y + dy[dir & 3]});
}

// Moves `share` of the pressure difference from `self` to `n` when self is higher; only
// fluids and air take fluid pressure.
// (Fluids and air keep their pressure in `press`: no type of theirs overrides getPress.)
inline void pressCalculate(Block& self, Block* n, float share) {
  if (!n) return;
  const float other = n->press;
  // Most neighbours are level: compare first, the phase only when pressure would flow.
  if (!(self.press > other) || (!n->isFluid() && !n->isAir())) return;
  const float d = (self.press - other) * share;
  self.press -= d;
  n->press += d;
}

// pressCalculate towards the neighbours up, down, left, right, in that order (n in grid
// direction order, null: none).
inline void pressAround(Block& self, Block* const (&n)[4], float share) {
  pressCalculate(self, n[Dir::up], share);
  pressCalculate(self, n[Dir::down], share);
  pressCalculate(self, n[Dir::left], share);
  pressCalculate(self, n[Dir::right], share);
}

// Pressure spreading of a fluid cell: pressCalculate towards grid directions up, down, left,
// right in that order. Inline: it runs for every fluid and air cell in both passes.
inline void pressRule(const BlocksEngine& engine, Block& self, float share) {
  Block* n[4];
  if (engine.interiorNeighbours(self.coor, n)) {
    pressAround(self, n, share);
    return;
  }
  for (int dir : {Dir::up, Dir::down, Dir::left, Dir::right})
    pressCalculate(self, neighbour(engine, self.coor, dir), share);
}

// Block::heatMapRule would do nothing: no grid, or the view off and the cell showing the
// normal material.
inline bool heatMapIdle(const Block& b) { return !b.grid || (b.grid->heatMapMode() == 0 && !b.heatMapShown); }

// The four neighbours of a cell in its own grid, as getNeighborBlock gives them: off the
// grid's edge all four at once from the cell array, on the edge one checked (logging)
// lookup per question. The move rules ask each direction at most once.
class Neighbours {
 public:
  explicit Neighbours(const Block& b) : b_(b), interior_(b.grid && b.grid->interiorNeighbours(b.coor, n_)) {}
  Block* operator[](int dir) const { return interior_ ? n_[dir] : b_.getNeighborBlock(dir); }

 private:
  const Block& b_;
  Block* n_[4];
  bool interior_;
};

// The grid directions that are down and up for the ship's attitude (upside down swaps them).
inline int downDir(float inversion) { return inversion >= 0 ? Dir::down : Dir::up; }
inline int upDir(float inversion) { return inversion >= 0 ? Dir::up : Dir::down; }

// value / count, 0 for a count of 0 (a cell divided into no portions gives none).
inline float shareOf(float value, int count) { return count != 0 ? value / static_cast<float>(count) : 0.0f; }

// A phase link by name: "null" gives none without a search.
Block* resolveLink(IBlockRegistry& manager, std::string_view name);
// A saved link id: -1 (or any negative id) is none; 0 is air.
int readLinkId(const Block::JsonData& data, const std::string& key);

}  // namespace fluid

// A phase link: the prototype of that id in the registry of the cell's grid, kept as the
// id (two bytes instead of a pointer in every fluid cell). -1: none.
struct PhaseLink {
  int16_t id = -1;
  Block* get(const PreBlock& owner) const;
  void set(const Block* prototype) { id = static_cast<int16_t>(prototype ? prototype->blockId : -1); }
  void setId(int blockId) { id = static_cast<int16_t>(blockId >= 0 && blockId < 32768 ? blockId : -1); }
  explicit operator bool() const { return id >= 0; }
};

namespace fluid {}  // namespace fluid
}  // namespace game
