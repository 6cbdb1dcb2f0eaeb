// What every material class shares: its table constants applied to a fresh block, phase
// links by name that report a missing block once, the recipe of its row and the calorific
// line of the information text.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "game/Blocks/BasicBlocks/Block.h"
#include "game/Blocks/BlockIdTable.h"
#include "game/Blocks/Materials/MaterialTable.h"
#include "game/Blocks/SyntInfo.h"

namespace game {

class IBlockRegistry;

namespace material {

// The prototype named `name`, null for "null", during registration or for a name no block
// bears; each missing name is logged once per registry, not on every clone.
Block* link(IBlockRegistry& manager, std::string_view name);
// A new registry may know the names the last one missed: they are reported again.
void forgetMissingLinks();

// The heat and mass constants and calorific value of a row.
template <class Row>
void apply(Block& block, const Row& row) {
  block.density = row.density;
  block.transmissivity = row.transm;
  block.heatCapacity = row.heatCap;
  block.penetrationRate = row.penetr;
  block.calorific = row.calorific;
}

// The type constants of a row: its thumbnail colour (registration).
template <class Row>
void describe(BlockType& type, const Row& row) {
  type.thumbnailColor = {row.colour.r, row.colour.g, row.colour.b, 1.0f};
}

// The recipe of the block's id in `manager` (empty when its row has none).
std::vector<SyntInfo> syntInfo(const Block& block, IBlockRegistry& manager);

// ",<calorific>:<value>" appended to a fuel's information text.
std::string calorificText(float calorific);

}  // namespace material
}  // namespace game
