/*
 * Builds solid blocks from a mod's spec; clones share that spec instead of copying it.
 */
#include "game/ModManager/ModBlock.h"

namespace game {

ModSolidBlock::ModSolidBlock(std::shared_ptr<ModBlockSpec> spec, int id, BlocksEngine* parentObject,
                             CellObjectId blockObject)
    : SolidBlock(id, parentObject, blockObject), spec_(std::move(spec)) {
  // The parameter was moved from above, so the constants are read through spec_.
  density = spec_->density;
  transmissivity = spec_->transmissivity;
  heatCapacity = spec_->heatCapacity;
  initBlock(spec_->type);
}

BlockPtr ModSolidBlock::clone(BlocksEngine* parentObject, IBlockRegistry& manager,
                              CellObjectId blockObject) const {
  auto b = std::make_shared<ModSolidBlock>(spec_, blockId, parentObject, blockObject);
  // Needs the registry, which the constructor does not receive.
  b->initSolidBlock(manager, spec_->meltsInto);
  b->corrosion = getType().maxCorrosion;
  return b;
}

}  // namespace game
