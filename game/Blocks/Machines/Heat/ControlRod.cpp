// Reactor control rod.
#include "game/Blocks/Machines/Heat/ControlRod.h"

#include "game/Blocks/BlockIdTable.h"
#include "game/Blocks/BlocksEngine.h"
#include "game/Blocks/ParticleBlocks/Neutron.h"

namespace game {

ControlRod::ControlRod(int id, BlocksEngine* parentObject, CellObjectId blockObject)
    : RotationBlock(id, parentObject, blockObject) {
  density = 12.35f;
  transmissivity = 7.2f;
  max_storeAir = 0.0f;
  if (id >= 0 && id < kBuiltInBlockCount) {
    BlockType& row = builtInBlockType(id);
    row.thumbnailColor = {0.8862f, 0.8862f, 0.8862f, 1.0f};
    initBlock(row);
  }
}

BlockPtr ControlRod::clone(BlocksEngine* parentObject, IBlockRegistry& manager, CellObjectId blockObject) const {
  auto b = std::make_shared<ControlRod>(blockId, parentObject, blockObject);
  // No molten form: a melting rod leaves air.
  b->initSolidBlock(manager, "null", 1535.0f, 1550.0f);
  b->initRotationBlock();
  return b;
}

std::vector<SyntInfo> ControlRod::getSyntInfo(IBlockRegistry& manager) const {
  return SyntInfo::single(*this, manager, {{"coalPowder", 10}, {"fineSteel", 4}}, 1);
}

void ControlRod::onParticleCollide(ParticleBlock& particle) {
  RotationBlock::onParticleCollide(particle);
  if (particle.blockId == Neutron::kId) particle.removeSelf();
}

void ControlRod::update(BlocksEngine& engine) {
  RotationBlock::update(engine);
  if (m_isNeedDelete) return;  // melted or broken
  absordNeutronRule(engine);
}

void ControlRod::absordNeutronRule(BlocksEngine& engine) {
  for (int dir : {Dir::up, Dir::right, Dir::down, Dir::left}) absordNeutronMethod(engine, dir);
}

void ControlRod::absordNeutronMethod(BlocksEngine& engine, int dir) {
  Block* n = getNeighborBlock(dir);
  if (!n) return;
  if (n->blockId == Neutron::kId) engine.removeBlock(n->coor);
  else if (n->isContainParticleBlock()) n->clearParticleBlockLayer();
}

}  // namespace game
