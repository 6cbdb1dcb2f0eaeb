// Corrosion, sulphuric acid from sulfur dioxide and water, oil fractionation.
#include "game/Blocks/Materials/Chemistry.h"

#include "game/Blocks/BlocksEngine.h"
#include "game/Blocks/IBlockRegistry.h"
#include "game/Blocks/SolidBlocks/SolidBlock.h"

namespace game {

namespace {
// Lets corrosive and reactive materials act on their neighbours once per update, after their own
// phase change has run. Corrosives share corrosionRule, which scans the four sides in the fixed
// order below; sulfur dioxide uses the same order to look for water. Oil instead watches its own
// temperature and a count of gas cells it can still give off, and turns to asphalt when that is
// used up.
constexpr int kScanOrder[] = {Dir::down, Dir::left, Dir::right, Dir::up};
}

bool corrosionRule(Block& corrosive, float strength) {
  if (!corrosive.grid) return false;
  // Looked up before the scan: if the registry lacks the product, no solid is worn at all.
  const Block* product = corrosive.grid->getBlocksManager().getBlockByName("sulfurDioxide");
  if (!product) return false;
  for (int dir : kScanOrder) {
    auto* solid = dynamic_cast<SolidBlock*>(corrosive.getNeighborBlock(dir));
    // A solid that is merely worn lets the scan go on, so one update can wear up to four
    // neighbours.
    if (solid && solid->onCorrosion(corrosive, *product, strength)) return true;
  }
  return false;
}

// Each corrosive first runs its phase update; one that update replaced corrodes nothing.
void SulphuricAcid::update(BlocksEngine& engine) {
  MaterialLiquid::update(engine);
  if (!m_isNeedDelete) corrosionRule(*this, kStrength);
}

void SulphuricAcidGas::update(BlocksEngine& engine) {
  MaterialGas::update(engine);
  if (!m_isNeedDelete) corrosionRule(*this, kStrength);
}

void Chlorine::update(BlocksEngine& engine) {
  MaterialGas::update(engine);
  // Strength grows with heat: at 300 it is 300 x 0.00001 = 0.003, far below the acid's 0.5. At
  // exactly 200 nothing happens.
  if (!m_isNeedDelete && temperature > kCorrosiveTemperature)
    corrosionRule(*this, temperature * kStrengthPerDegree);
}

void SulfurDioxide::update(BlocksEngine& engine) {
  MaterialGas::update(engine);
  if (!m_isNeedDelete) chemicalRule(engine);
}

bool SulfurDioxide::chemicalRule(BlocksEngine& engine) {
  const IBlockRegistry& m = engine.getBlocksManager();
  const Block* water = m.getBlockByName("water");
  const Block* acid = m.getBlockByName("sulphuricAcid");
  // Both blocks must exist before anything changes, so the gas is not used up without making acid.
  if (!water || !acid) return false;
  for (int dir : kScanOrder) {
    const Block* n = getNeighborBlock(dir);
    if (!n || n->blockId != water->blockId) continue;
    // Holds a reference so that this gas outlives its own removal below.
    const BlockPtr self = selfRef();
    engine.createBlock(n->coor, *acid, true);
    // One gas cell is spent for one water cell; returning at once keeps it from reacting with a
    // second.
    engine.removeBlock(coor, true, 0.0f);
    return true;
  }
  return false;
}

void Oil::update(BlocksEngine& engine) {
  MaterialLiquid::update(engine);
  // Boiled or frozen by its own update: the new block carries the count on.
  if (!m_isNeedDelete) fractionationRule(engine);
}

void Oil::fractionationRule(BlocksEngine& engine) {
  const IBlockRegistry& m = engine.getBlocksManager();
  // Checked before the temperature, so spent oil turns to asphalt even when cold. The new block
  // takes this cell, hence the return.
  if (gasChildCount <= 0) {
    if (const Block* asphalt = m.getBlockByName("asphalt")) engine.createBlock(coor, *asphalt, false);
    return;
  }
  // Both limits are exclusive: oil at exactly 90 or 160 gives no gas.
  if (temperature > kFractionMin && temperature < kFractionMax)
    if (const Block* gas = m.getBlockByName("naturalGas")) createGasMethod(engine, *gas);
}

bool Oil::createGasMethod(BlocksEngine& engine, const Block& gas) {
  const Block* up = getNeighborBlock(Dir::up);
  // With no free air above, the count stays as it is and the oil tries again on a later update.
  if (!up || !up->isAir()) return false;
  engine.createBlock(up->coor, gas, false);
  // Lowered after the gas is placed. When it goes from 1 to 0, the oil stays for now and becomes
  // asphalt at its next fractionation check.
  gasChildCount -= 1;
  return true;
}

}  // namespace game
