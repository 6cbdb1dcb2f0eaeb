// Spontaneous and excited emission of the three uranium phases.
#include "game/Blocks/Materials/Uranium.h"

#include <memory>

#include "game/Blocks/BlocksEngine.h"
#include "game/Blocks/IBlockRegistry.h"
#include "game/Blocks/IRandomSource.h"
#include "game/Blocks/ParticleBlocks/Neutron.h"

namespace game {

template <class Phase>
void UraniumRules<Phase>::update(BlocksEngine& engine) {
  Phase::update(engine);
  // Melted, boiled, condensed or removed: the new block has its own rules.
  if (this->m_isNeedDelete) return;
  uraniumRule(engine);
  if (this->m_isNeedDelete) return;
  uraniumInspireRule(engine);
}

template <class Phase>
void UraniumRules<Phase>::onParticleCollide(ParticleBlock& particle) {
  Phase::onParticleCollide(particle);
  if (particle.blockId != Neutron::kId) return;
  isInspire = true;
  collideDir = static_cast<int8_t>(this->coor.relativeDir(particle.coor));
  showInspired(true);
}

template <class Phase>
void UraniumRules<Phase>::heatNeighborBlock() {
  const FissionHeat h = fissionHeat();
  const float t = this->temperature;
  this->addHeatQuantity(isInspire ? h.excited + h.excitedPerDegree * t
                                  : h.spontaneous + h.spontaneousPerDegree * t);
}

template <class Phase>
void UraniumRules<Phase>::uraniumRule(BlocksEngine& engine) {
  IRandomSource& random = engine.random();
  const float probability = this->temperature / kCertainTemperature;
  if (random.value() >= probability) return;
  // A draw of exactly 1 gives 4, which folds to up like every neighbour lookup.
  const int dir = static_cast<int>(random.value() * 4.0f) & 3;
  emit(engine, dir, false);
}

template <class Phase>
void UraniumRules<Phase>::emit(BlocksEngine& engine, int dir, bool intoAirOnly) {
  const Block* neutronProto = engine.getBlocksManager().getBlockById(Neutron::kId);
  if (!neutronProto) return;
  Block* n = this->getNeighborBlock(dir);
  if (n && n->isAir()) {
    if (auto* neutron = dynamic_cast<ParticleBlock*>(engine.createBlock(n->coor, *neutronProto, false))) {
      neutron->setMoveDir(dir);
      heatNeighborBlock();
    }
    return;
  }
  if (intoAirOnly) return;
  // Into a neighbour that is not air: the neutron leaves through this cell's particle layer,
  // with no heat.
  auto neutron =
      std::dynamic_pointer_cast<ParticleBlock>(engine.createBlockWithNotPlace(*neutronProto, *this));
  if (!neutron) return;
  neutron->setMoveDir(dir);
  this->particleMoveIn(std::move(neutron), true);
}

template <class Phase>
void UraniumRules<Phase>::uraniumInspireRule(BlocksEngine& engine) {
  if (!isInspire) return;
  uraniumInspireMethod(engine, (collideDir + 2 + 4) % 4);
  isInspire = false;
  showInspired(false);
}

template <class Phase>
void UraniumRules<Phase>::uraniumInspireMethod(BlocksEngine& engine, int dir) {
  const Block* n = this->getNeighborBlock(dir);
  if (n && n->isAir()) {
    emit(engine, dir, true);  // heats with the excited amount
    return;
  }
  heatNeighborBlock();
}

template class UraniumRules<MaterialSolid>;
template class UraniumRules<MaterialLiquid>;
template class UraniumRules<MaterialGas>;

}  // namespace game
