// The valve.
#include "game/Blocks/Machines/Pumps/Valve.h"

#include "game/Blocks/BlockIdTable.h"
#include "game/Blocks/BlocksEngine.h"
#include "game/Blocks/Machines/Signal/LogicGate.h"

namespace game {

Valve::Valve(int id, BlocksEngine* parentObject, CellObjectId blockObject)
    : RotationBlock(id, parentObject, blockObject) {
  density = 7.85f;
  transmissivity = 7.2f;
  isCanChangeRedAndCrackTexture = false;
  if (id >= 0 && id < kBuiltInBlockCount) {
    BlockType& row = builtInBlockType(id);
    row.thumbnailColor = {0.498f, 0.498f, 0.498f, 1.0f};
    initBlock(row);
  }
}

BlockPtr Valve::clone(BlocksEngine* parentObject, IBlockRegistry& manager, CellObjectId blockObject) const {
  auto b = std::make_shared<Valve>(blockId, parentObject, blockObject);
  b->initSolidBlock(manager, "steelLiquid", 1535.0f, 1750.0f);
  b->initRotationBlock();
  return b;
}

std::vector<SyntInfo> Valve::getSyntInfo(IBlockRegistry& manager) const {
  return SyntInfo::single(*this, manager, {{"steel", 2}, {"gearSet", 1}}, 2);
}

std::vector<int> Valve::getBindArr() const {
  return {BindId::Up, BindId::Down, BindId::Custom1, BindId::Custom2, BindId::OnAtStart};
}

void Valve::onPoolerModeInitFinish() {
  RotationBlock::onPoolerModeInitFinish();
  // Closed at every play start unless bound to open.
  isTurnOn = getCurrentBindId() == BindId::OnAtStart;
  isStateChanged = true;
}

void Valve::onWorldModeClick() {
  isTurnOn = !isTurnOn;
  isStateChanged = true;
}

void Valve::onPreesButtonClick(bool isClick) {
  if (isTurnOn == isClick) return;
  isTurnOn = isClick;
  isStateChanged = true;
}

void Valve::onReciverWe(float voltage, int /*putterDir*/, Block* /*putter*/) {
  isTurnOn = voltage > LogicGate::StandardVoltage;
  isStateChanged = true;
}

void Valve::update(BlocksEngine& engine) {
  RotationBlock::update(engine);
  if (m_isNeedDelete) return;  // melted or broken
  valveRule();
  checkStateRule();
}

void Valve::valveRule() {
  if (!isTurnOn) return;
  // Grid directions, whatever the facing within its axis.
  if (dir == Dir::up || dir == Dir::down) {
    Block* upper = getNeighborBlock(Dir::up);
    Block* lower = getNeighborBlock(Dir::down);
    if (!upper || !lower) return;
    if (upper->isLiquidOrMushy() && lower->isAir()) upper->moveTo(lower->coor);
    else if (lower->equalPState(PState::gas) && !lower->isAir() && upper->isAir()) lower->moveTo(upper->coor);
    return;
  }
  Block* left = getNeighborBlock(Dir::left);
  Block* right = getNeighborBlock(Dir::right);
  if (!left || !right) return;
  if (left->isFluid()) {
    if (right->isAir()) left->moveTo(right->coor);
  } else if (right->isFluid() && left->isAir()) {
    right->moveTo(left->coor);
  }
}

void Valve::checkStateRule() {
  if (!isStateChanged) return;
  setSpriteRect(isTurnOn ? 1 : 0);
  isStateChanged = false;
}

}  // namespace game
