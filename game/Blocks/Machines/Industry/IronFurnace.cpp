// Furnaces: fuel intake, burning with the ship's air, fire or heat above.
#include "game/Blocks/Machines/Industry/IronFurnace.h"

#include "game/Blocks/GasBlocks/GasBlock.h"
#include "game/Blocks/IBlockRegistry.h"
#include "game/Blocks/Machines/PoolGrant.h"
#include "game/Blocks/Materials/Fire.h"
#include "game/Blocks/Materials/Wood.h"

namespace game {

namespace {
// Runs the furnaces as a cycle: an empty store is filled by absorbRule, and later ticks burn it in
// equal parts, using air and heating the cell above. The fuel search goes through virtual methods,
// so a derived furnace can swap one source and keep the rest. This id finds the fire prototype in
// the registry.
constexpr int kFireId = 14;
}  // namespace

std::vector<SyntInfo> IronFurnace::getSyntInfo(IBlockRegistry& manager) const {
  return SyntInfo::single(*this, manager, {{"steel", 8}}, 1);
}

void IronFurnace::update(BlocksEngine& engine) {
  MachineType::update(engine);
  if (m_isNeedDelete) return;
  furnaceRule(engine);
}

void IronFurnace::furnaceRule(BlocksEngine& engine) {
  // A tick that loads fuel burns none of it; burning starts with the next update if the furnace is
  // switched on.
  if (!isWork || storeFuel <= 0.0f) {
    // Even switched off, an empty furnace loads fuel.
    if (!absorbRule(engine)) setSpriteRect(kSpriteOff);
    return;
  }
  // Without enough air the fuel is kept and the furnace just waits.
  if (!PoolGrant::airThreshold(sea(), comsumeAir)) {
    setSpriteRect(kSpriteOff);
    return;
  }
  // Based on the fuel's full value, not on what is left, so the rate stays constant: a block worth
  // 5000 burns 50 per tick.
  const float burn = fuelTotalCalorific / kBurnTicks;
  storeFuel -= burn;
  if (Block* above = getNeighborBlock(Dir::up)) {
    const Block* fireType = engine.getBlocksManager().getBlockById(kFireId);
    // Fire needs an empty cell and a registered fire type; failing either, the same burn value
    // goes into the block above as heat.
    if (above->isAir() && fireType) {
      if (auto* fire = dynamic_cast<Fire*>(engine.createBlock(above->getCoor(), *fireType, press, false)))
        fire->initFire("null", burn, 0.0f);
    } else {
      above->addHeatQuantity(Fire::C2HQ(burn));
    }
  }
  setSpriteRect(kSpriteBurning);
}

bool IronFurnace::absorbRule(BlocksEngine& engine) {
  if (storeFuel > 0.0f) return false;
  for (int dir : {Dir::down, Dir::right, Dir::left, Dir::up})
    if (absorbMethod(engine, dir)) return true;
  return absorbCoalMethod(engine);
}

bool IronFurnace::absorbMethod(BlocksEngine& engine, int dir) {
  Block* n = getNeighborBlock(dir);
  // Solids are refused here, so solid coal can enter only through absorbCoalMethod. Fire is
  // refused too, which keeps the furnace from swallowing flames as fuel.
  if (!n || n->getCalorific() <= 0.0f || n->isFire() || n->equalPState(PState::solid)) return false;
  takeFuel(engine, *n, true);
  return true;
}

bool IronFurnace::absorbCoalMethod(BlocksEngine& engine) {
  Coal* coal = Coal::getCoalBlock();
  // The coal found may lie in another grid; it is taken only when it belongs to the engine being
  // updated.
  if (!coal || coal->grid != &engine) return false;
  takeFuel(engine, *coal, false);
  return true;
}

void IronFurnace::takeFuel(BlocksEngine& engine, Block& fuel, bool addToStore) {
  // The value is read before removeBlock, since the reference to the fuel may no longer be valid
  // afterwards.
  fuelTotalCalorific = fuel.getCalorific();
  storeFuel = addToStore ? storeFuel + fuelTotalCalorific : fuelTotalCalorific;
  engine.removeBlock(fuel.getCoor());
}

std::vector<SyntInfo> SteelFurnace::getSyntInfo(IBlockRegistry& manager) const {
  return SyntInfo::single(*this, manager, {{"steel", 1}}, 1);
}

// Replaces just the last step of the search, so fluid fuel beside the furnace still comes first.
bool SteelFurnace::absorbCoalMethod(BlocksEngine& engine) {
  GasBlock* gas = GasBlock::getGasFuel();
  if (!gas || gas->grid != &engine) return false;
  takeFuel(engine, *gas, false);
  return true;
}

std::vector<SyntInfo> StoneFurnace::getSyntInfo(IBlockRegistry& manager) const {
  return SyntInfo::single(*this, manager, {{"stone", 8}}, 1);
}

}  // namespace game
