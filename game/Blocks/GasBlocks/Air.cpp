// Air constants and its pressure-dependent conductivity.
#include "game/Blocks/GasBlocks/Air.h"

#include <algorithm>

#include "game/Blocks/BlockIdTable.h"

namespace game {

void Air::describeType(BlockType& type) const {
  GasBlock::describeType(type);
  type.price = 0;
}

Air::Air(int id, BlocksEngine* parentObject, CellObjectId blockObject)
    : GasBlock(id, parentObject, blockObject) {
  m_isFluid = false;
  canStoreInTag = 0;
  density = 0.0129f;
  transmissivity = 21.0f;
  heatCapacity = 1012.0f;
  max_storeAir = 1000.0f;
  initBlock(builtInBlockType(kId));
}

BlockPtr Air::clone(BlocksEngine* parentObject, IBlockRegistry&, CellObjectId blockObject) const {
  return std::make_shared<Air>(blockId, parentObject, blockObject);
}

void Air::update(BlocksEngine& engine) {
  // GasBlock::update, each step tested inline for having nothing to do: no hosted particle,
  // the heat-map view off and not shown, no liquid to condense into, a move step that only
  // clears the moved flag, no children to release.
  if (isContainParticleBlock()) PreBlockParticle::update(engine);
  if (!fluid::heatMapIdle(*this)) heatMapRule();
  if (!(liquidLink && gasLiquefyingRule(engine))) {
    if (limitMoved)
      limitMoved = false;
    else
      gasMoveRule(engine);
    gasPressRule(engine);
    if (!compressChildren.empty()) gasCompressChildRealseRule(engine);
  }
  transmissivity = std::clamp(press * 0.21f, 0.001f, 22.0f);
}

}  // namespace game
