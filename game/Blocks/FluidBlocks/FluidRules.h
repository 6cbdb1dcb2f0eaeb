// Small rules liquids, boiling cells and gases share: pressure spreading, the attitude's up
// and down, shares of a divided cell and phase links in the block save record.
#pragma once
#include <string>
#include <string_view>

#include "game/Blocks/BasicBlocks/Block.h"

namespace game {

class IBlockRegistry;

namespace fluid {

// Moves `share` of the pressure difference from `self` to `n` when self is higher; only
// fluids and air take fluid pressure.
inline void pressCalculate(Block& self, Block* n, float share) {
  if (!n || (!n->isFluid() && !n->isAir())) return;
  const float other = n->getPress();
  if (self.press > other) {
    const float d = (self.press - other) * share;
    self.press -= d;
    n->press += d;
  }
}

// The grid directions that are down and up for the ship's attitude (upside down swaps them).
inline int downDir(float inversion) { return inversion >= 0 ? Dir::down : Dir::up; }
inline int upDir(float inversion) { return inversion >= 0 ? Dir::up : Dir::down; }

// value / count, 0 for a count of 0 (a cell divided into no portions gives none).
inline float shareOf(float value, int count) { return count != 0 ? value / static_cast<float>(count) : 0.0f; }

// A phase link by name: "null" gives none without a search.
Block* resolveLink(IBlockRegistry& manager, std::string_view name);
// A phase link as saved: its block id, -1 for none.
inline int linkId(const Block* link) { return link ? link->blockId : -1; }
// A saved link: -1 (or any negative id) is none; 0 is air.
Block* readLink(const IBlockRegistry* manager, const Block::JsonData& data, const std::string& key);

}  // namespace fluid
}  // namespace game
