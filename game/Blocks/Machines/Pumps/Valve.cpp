// The valve.
#include "game/Blocks/Machines/Pumps/Valve.h"

#include "game/Blocks/BlocksEngine.h"
#include "game/Blocks/Machines/Signal/LogicGate.h"

namespace game {

// Lets at most one block per tick pass between the two neighbours on the valve's axis. Taps,
// buttons, signals and the start bind set isTurnOn and raise isStateChanged. In update, valveRule
// moves the block and checkStateRule then refreshes the picture and lowers the flag.
std::vector<SyntInfo> Valve::getSyntInfo(IBlockRegistry& manager) const {
  return SyntInfo::single(*this, manager, {{"steel", 2}, {"gearSet", 1}}, 2);
}

void Valve::onPoolerModeInitFinish() {
  MachineType::onPoolerModeInitFinish();
  // Closed at every play start unless bound to open.
  isTurnOn = getCurrentBindId() == BindId::OnAtStart;
  // Raised even if isTurnOn kept its value, so the next update is sure to set the picture.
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
  MachineType::update(engine);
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
    // Liquid above air is tried first, then gas below air. Air is ruled out as the rising gas, so
    // two air cells are not swapped.
    if (upper->isLiquidOrMushy() && lower->isAir())
      upper->moveTo(lower->coor);
    else if (lower->equalPState(PState::gas) && !lower->isAir() && upper->isAir())
      lower->moveTo(upper->coor);
    return;
  }
  Block* left = getNeighborBlock(Dir::left);
  Block* right = getNeighborBlock(Dir::right);
  if (!left || !right) return;
  // With a fluid on the left, the right cell is only a destination and must be air.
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
