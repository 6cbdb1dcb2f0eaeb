// Electric heaters.
#include "game/Blocks/Machines/Heat/ElectorHeater.h"

#include <cmath>

#include "game/Blocks/BlockIdTable.h"
#include "game/Blocks/BlocksEngine.h"
#include "game/Blocks/ISeaServices.h"
#include "game/Blocks/Machines/Signal/LogicGate.h"
#include "game/Utils/Log/Log.h"

namespace game {

ElectorHeater::ElectorHeater(int id, BlocksEngine* parentObject, CellObjectId blockObject)
    : SolidBlock(id, parentObject, blockObject) {
  density = 10.3f;
  transmissivity = 3.2f;
  currentSettingValue = 1000;
  isCanChangeRedAndCrackTexture = false;
  if (id >= 0 && id < kBuiltInBlockCount) initBlock(builtInBlockType(id));
}

BlockPtr ElectorHeater::clone(BlocksEngine* parentObject, IBlockRegistry& manager, CellObjectId blockObject) const {
  auto b = std::make_shared<ElectorHeater>(blockId, parentObject, blockObject);
  b->initSolidBlock(manager, "steelLiquid", 1535.0f, 1750.0f);
  return b;
}

BlockPtr AdvElectorHeater::clone(BlocksEngine* parentObject, IBlockRegistry& manager, CellObjectId blockObject) const {
  auto b = std::make_shared<AdvElectorHeater>(blockId, parentObject, blockObject);
  b->initSolidBlock(manager, "fineSteelLiquid", 2700.0f, 1750.0f);
  return b;
}

std::vector<SyntInfo> ElectorHeater::getSyntInfo(IBlockRegistry& manager) const {
  return SyntInfo::single(*this, manager, {{"winding", 2}, {"fineSteel", 1}, {"circuitBoard", 2}}, 1);
}

std::vector<SyntInfo> AdvElectorHeater::getSyntInfo(IBlockRegistry& manager) const {
  return SyntInfo::single(*this, manager, {{"electorHeater", 1}, {"fineSteel", 1}, {"siliconCarbide", 2}}, 1);
}

std::vector<int> ElectorHeater::getBindArr() const { return {BindId::Custom1, BindId::Custom2, BindId::OnAtStart}; }

void ElectorHeater::onReciverWe(float voltage, int /*putterDir*/, Block* /*putter*/) {
  isWork = voltage > LogicGate::StandardVoltage;
}

void ElectorHeater::onPoolerModeInitFinish() {
  SolidBlock::onPoolerModeInitFinish();
  isWork = getCurrentBindId() == BindId::OnAtStart;
}

void ElectorHeater::update(BlocksEngine& engine) {
  SolidBlock::update(engine);
  if (m_isNeedDelete) return;  // melted or broken
  electorHeaterRule(engine);
}

void ElectorHeater::electorHeaterRule(BlocksEngine& engine) {
  // Near its own melting point the heater stops drawing power; it stays switched on.
  if (!isWork || !(temperature < 0.9f * getMeltingPoint())) {
    setSpriteRect(0);
    return;
  }
  const float demand = std::fabs(comsume * static_cast<float>(currentSettingValue) * 0.3f);
  const float granted = engine.sea().requireElectric(*this, demand);
  if (!(granted > 0.9f * demand)) {
    setSpriteRect(0);
    return;
  }
  // The setting doubles as the target temperature.
  if (temperature < static_cast<float>(currentSettingValue)) {
    if (Block* above = getNeighborBlock(Dir::up)) {
      const float hq = granted * 100.0f;
      above->addHeatQuantity(hq);
      Log::input().debug("Heater hq:" + floatText(hq));
    }
  }
  setSpriteRect(1);
}

}  // namespace game
