// Shaft sensor: the shaft's transmission, then the reading.
#include "game/Blocks/Machines/Sensors/ShaftSensor.h"

#include <cmath>

#include "game/Blocks/Machines/Signal/Cable.h"
#include "game/Blocks/Machines/Signal/SignalNet.h"

namespace game {

std::vector<SyntInfo> ShaftSensor::getSyntInfo(IBlockRegistry& manager) const {
  return SyntInfo::single(*this, manager, {{"shaft", 1}, {"circuitBoard", 1}, {"steel", 1}}, 1);
}

void ShaftSensor::onReciverMe(float me, int putterDir, Block* putter) {
  MachineType::onReciverMe(me, putterDir, putter);
  if (!grid) return;
  outputWe = std::abs(me);
  const float report = outputWe - Cable::Voltage_Drop;
  // Above and below whatever the facing: along the line of an upright shaft.
  for (int d : {Dir::up, Dir::down}) SignalNet::put(*grid, this, coor.getDirPoint(d), report);
  Wifi::broadcast(*grid, this, report, wid);
}

void ShaftSensor::onPoolerModeInitFinish() {
  MachineType::onPoolerModeInitFinish();
  wid = currentSettingValue;
}

void ShaftSensor::onSettingValueChange() {
  MachineType::onSettingValueChange();
  wid = currentSettingValue;
}

}  // namespace game
