// Burning gases and boiling fuels.
#include "game/Blocks/Materials/BurningFluids.h"

#include "game/Blocks/BlocksEngine.h"
#include "game/Blocks/FluidBlocks/FluidRules.h"
#include "game/Blocks/IBlockRegistry.h"
#include "game/Blocks/ISeaServices.h"
#include "game/Blocks/Materials/Fire.h"

namespace game {

namespace {
const FuelMaterial kNoFuel{.burningPoint = 1e30f};

const FuelMaterial& fuelOf(int id) {
  const FuelMaterial* f = fuelMaterial(id);
  return f ? *f : kNoFuel;
}

// Hot enough, and the ship gives more than 0.9 of the air asked (taken either way).
bool canBurn(ISeaServices& sea, float temperature, const FuelMaterial& f) {
  return temperature > f.burningPoint && sea.requireAir(f.burningAir) > 0.9f * f.burningAir;
}
}  // namespace

void finishFire(BlocksEngine& engine, Fire& fire, const FuelMaterial& fuel) {
  if (std::string_view(fuel.product) == "null") return;
  fire.setSpriteRect(fuel.fireSprite);
  fire.setBurnedBlock(engine.getBlocksManager().getBlockByName(fuel.product));
}

// ---- gases ------------------------------------------------------------------------------

const FuelMaterial& BurningGas::fuel() const { return fuelOf(blockId); }

void BurningGas::update(BlocksEngine& engine) {
  MaterialGas::update(engine);
  // Condensed or moved out by its own update: the liquid has the cell now.
  if (m_isNeedDelete) return;
  if (blockId == kHydrogenId) addGasFuel(this);
  burnRule(engine);
}

void BurningGas::onPoolerModeInitFinish() {
  MaterialGas::onPoolerModeInitFinish();
  if (blockId == kDieselGasId || blockId == kNaturalGasId) addGasFuel(this);
}

void BurningGas::onWorldModeDestroy() {
  MaterialGas::onWorldModeDestroy();
  removeGasFuel(this);
}

bool BurningGas::burnRule(BlocksEngine& engine) {
  const FuelMaterial& f = fuel();
  if (!canBurn(sea(), temperature, f)) return false;
  const Block* fireProto = engine.getBlocksManager().getBlockByName("fire");
  if (!fireProto) return false;
  const BlockPtr self = selfRef();  // the fire replaces this gas: read it while it lives
  auto* fire = dynamic_cast<Fire*>(engine.createBlock(coor, *fireProto, press, false));
  if (!fire) return false;
  fire->initFire(getName(), calorific, f.burningPoint);
  finishFire(engine, *fire, f);
  return true;
}

// ---- boiling fuels ----------------------------------------------------------------------

const FuelMaterial& BurningMushy::fuel() const { return fuelOf(blockId); }

GasBlock* BurningMushy::createGasMethod(BlocksEngine& engine, IPoint at, bool compressSelf) {
  const FuelMaterial& f = fuel();
  const Block* fireProto = engine.getBlocksManager().getBlockByName("fire");
  if (!fireProto || !canBurn(sea(), temperature, f))
    return MaterialMushy::createGasMethod(engine, at, compressSelf);
  const BlockPtr self = selfRef();
  BlockPtr kept;
  Block* child = nullptr;
  if (compressSelf) {
    kept = engine.createCompressBlock(*fireProto, *this);
    child = kept.get();
  } else {
    child = engine.createBlock(at, *fireProto, press, false);
  }
  auto* fire = dynamic_cast<Fire*>(child);
  if (!fire) return nullptr;
  // The whole remaining calorific value goes with every fire; the boiling cell keeps it.
  fire->initFire(f.fireFrom, calorific, f.burningPoint);
  fire->density = fluid::shareOf(density, totalGasChildCount);
  finishFire(engine, *fire, f);
  PreBlockTemperature::SeparationTemperatureCalculation(*this, *fire);
  gasChildCount -= 1;
  if (compressSelf && kept.use_count() == 1) {
    kept->clear(true);  // a full cell did not keep it
    return nullptr;
  }
  return fire;
}

}  // namespace game
