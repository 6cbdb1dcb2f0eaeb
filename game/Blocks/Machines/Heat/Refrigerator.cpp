// Electric cooler.
#include "game/Blocks/Machines/Heat/Refrigerator.h"

#include <cmath>

#include "game/Blocks/BlockIdTable.h"
#include "game/Blocks/BlocksEngine.h"
#include "game/Blocks/ISeaServices.h"
#include "game/Blocks/Machines/Signal/LogicGate.h"

namespace game {

Refrigerator::Refrigerator(int id, BlocksEngine* parentObject, CellObjectId blockObject)
    : SolidBlock(id, parentObject, blockObject) {
  density = 10.3f;
  transmissivity = 3.2f;
  currentSettingValue = -200;
  isCanChangeRedAndCrackTexture = false;
  if (id >= 0 && id < kBuiltInBlockCount) initBlock(builtInBlockType(id));
}

BlockPtr Refrigerator::clone(BlocksEngine* parentObject, IBlockRegistry& manager, CellObjectId blockObject) const {
  auto b = std::make_shared<Refrigerator>(blockId, parentObject, blockObject);
  b->initSolidBlock(manager, "steelLiquid", 1535.0f, 1750.0f);
  return b;
}

std::vector<SyntInfo> Refrigerator::getSyntInfo(IBlockRegistry& manager) const {
  return SyntInfo::single(*this, manager, {{"steel", 4}, {"chlorine", 5}, {"circuitBoard", 6}}, 1);
}

std::vector<int> Refrigerator::getBindArr() const { return {BindId::Custom1, BindId::Custom2, BindId::OnAtStart}; }

void Refrigerator::onReciverWe(float voltage, int /*putterDir*/, Block* /*putter*/) {
  isWork = voltage > LogicGate::StandardVoltage;
}

void Refrigerator::onPoolerModeInitFinish() {
  SolidBlock::onPoolerModeInitFinish();
  isWork = getCurrentBindId() == BindId::OnAtStart;
}

void Refrigerator::update(BlocksEngine& engine) {
  SolidBlock::update(engine);
  if (m_isNeedDelete) return;  // melted or broken
  refrigeratorRule(engine);
}

void Refrigerator::refrigeratorRule(BlocksEngine& engine) {
  if (!isWork) {
    setSpriteRect(0);
    return;
  }
  const float setting = static_cast<float>(currentSettingValue);
  const float granted = engine.sea().requireElectric(*this, std::fabs(comsume * setting));
  // Any grant runs it: sprite 1 is "on, unpowered".
  if (!(granted > 0.0f)) {
    setSpriteRect(1);
    return;
  }
  setSpriteRect(2);
  if (temperature > setting) addHeatQuantity(-granted * 100.0f / 3.0f);
}

}  // namespace game
