// The inert pressure machines.
#include "game/Blocks/Machines/Pumps/Pressurizer.h"

#include "game/Blocks/BlockIdTable.h"
#include "game/Blocks/Machines/Signal/LogicGate.h"

namespace game {

Pressurizer::Pressurizer(int id, BlocksEngine* parentObject, CellObjectId blockObject)
    : RotationBlock(id, parentObject, blockObject) {
  density = 15.1f;
  if (id >= 0 && id < kBuiltInBlockCount) {
    BlockType& row = builtInBlockType(id);
    row.thumbnailColor = {0.717f, 0.792f, 0.929f, 1.0f};
    initBlock(row);
  }
}

BlockPtr Pressurizer::clone(BlocksEngine* parentObject, IBlockRegistry& manager, CellObjectId blockObject) const {
  auto b = std::make_shared<Pressurizer>(blockId, parentObject, blockObject);
  b->initSolidBlock(manager, "steelLiquid", 1535.0f, 1750.0f);
  b->initRotationBlock();
  return b;
}

void Pressurizer::onPoolerModeInitFinish() {
  RotationBlock::onPoolerModeInitFinish();
  onSettingValueChange();
}

void Pressurizer::onSettingValueChange() {
  addPress = static_cast<float>(currentSettingValue);
  isFollowSettingValue = currentSettingValue != 0;
}

void Pressurizer::onReciverWe(float voltage, int /*putterDir*/, Block* /*putter*/) {
  if (isFollowSettingValue) {
    isWork = voltage > LogicGate::StandardVoltage;
    return;
  }
  addPress = voltage;
  isWork = true;
}

PressGenerator::PressGenerator(int id, BlocksEngine* parentObject, CellObjectId blockObject)
    : RotationBlock(id, parentObject, blockObject) {
  density = 3.2f;
  if (id >= 0 && id < kBuiltInBlockCount) initBlock(builtInBlockType(id));
}

BlockPtr PressGenerator::clone(BlocksEngine* parentObject, IBlockRegistry& manager, CellObjectId blockObject) const {
  auto b = std::make_shared<PressGenerator>(blockId, parentObject, blockObject);
  b->initSolidBlock(manager, "copperLiquid", 1357.0f, 1750.0f);
  b->initRotationBlock();
  return b;
}

}  // namespace game
