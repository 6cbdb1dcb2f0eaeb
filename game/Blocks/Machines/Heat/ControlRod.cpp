// Reactor control rod.
#include "game/Blocks/Machines/Heat/ControlRod.h"

#include "game/Blocks/BlocksEngine.h"
#include "game/Blocks/ParticleBlocks/Neutron.h"

namespace game {

// Removes neutrons in two ways: one that hits the rod goes in the collision callback, and each
// update sweeps the four neighbouring cells. The base update runs first, and a rod it marks for
// deletion ends its tick before touching a neighbour.
std::vector<SyntInfo> ControlRod::getSyntInfo(IBlockRegistry& manager) const {
  return SyntInfo::single(*this, manager, {{"coalPowder", 10}, {"fineSteel", 4}}, 1);
}

void ControlRod::onParticleCollide(ParticleBlock& particle) {
  MachineType::onParticleCollide(particle);
  if (particle.blockId == Neutron::kId) particle.removeSelf();
}

void ControlRod::update(BlocksEngine& engine) {
  MachineType::update(engine);
  if (m_isNeedDelete) return;  // melted or broken
  absordNeutronRule(engine);
}

void ControlRod::absordNeutronRule(BlocksEngine& engine) {
  for (int dir : {Dir::up, Dir::right, Dir::down, Dir::left}) absordNeutronMethod(engine, dir);
}

void ControlRod::absordNeutronMethod(BlocksEngine& engine, int dir) {
  Block* n = getNeighborBlock(dir);
  if (!n) return;
  // A free neutron is a block of its own and is removed whole; a block hosting particles stays in
  // the grid and loses just its particle layer.
  if (n->blockId == Neutron::kId)
    engine.removeBlock(n->coor);
  else if (n->isContainParticleBlock())
    n->clearParticleBlockLayer();
}

}  // namespace game
