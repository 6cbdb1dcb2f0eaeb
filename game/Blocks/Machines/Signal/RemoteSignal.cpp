// The straight-line pair: transmitter forward and receiver reading.
#include "game/Blocks/Machines/Signal/Cable.h"
#include "game/Blocks/Machines/Signal/LogicGate.h"
#include "game/Blocks/Machines/Signal/RemoteSignalReceiver.h"
#include "game/Blocks/Machines/Signal/RemoteSignalTransmitter.h"
#include "game/Blocks/Machines/Signal/SignalNet.h"

namespace game {

namespace {
// Cells the pair reaches: inside the hull (0) and the hull's outer layer (5).
bool reachable(int outsideTag) { return outsideTag == 0 || outsideTag == 5; }

// The neighbour of the origin in gridDir serves as a unit step. With a step of (1, 0), a start of
// (4, 7) and a distance of 3, the result is (7, 7).
IPoint ahead(IPoint from, int gridDir, int distance) {
  const IPoint step = IPoint{}.getDirPoint(gridDir);
  return {from.x + step.x * distance, from.y + step.y * distance};
}
}  // namespace

// ---- transmitter ------------------------------------------------------------------------

std::vector<SyntInfo> RemoteSignalTransmitter::getSyntInfo(IBlockRegistry& manager) const {
  return SyntInfo::single(*this, manager, {{"wifi", 1}, {"semiconductor", 6}}, 1);
}

IPoint RemoteSignalTransmitter::targetCoor() const { return ahead(coor, getRelativeDir(0), distance); }

void RemoteSignalTransmitter::onPoolerModeInitFinish() {
  MachineType::onPoolerModeInitFinish();
  // Takes over the setting present at start; onSettingValueChange keeps distance in step
  // afterwards.
  distance = currentSettingValue;
}

void RemoteSignalTransmitter::onReciverWe(float value, int /*putterDir*/, Block* putter) {
  const IPoint target = targetCoor();
  // The value and picture are updated before the checks below, so they follow each arrival even
  // when nothing can be forwarded. getRomaoteMe returns this value, so a receiver aimed at the
  // transmitter still reads it.
  voltage = value;
  setSpriteRect(value > LogicGate::StandardVoltage ? kSpriteOn : kSpriteOff);
  if (!grid || !SignalNet::inGrid(*grid, target)) return;
  // A putter standing in the target cell gets nothing back; otherwise its own value would return
  // to it at once.
  if (putter && putter->coor == target) return;
  // Being on the map is not enough: cells whose tag is neither 0 nor 5 receive nothing.
  if (!reachable(sea().getOutsideAreaTag(target))) return;
  SignalNet::put(*grid, this, target, value - Cable::Voltage_Drop);
}

// ---- receiver ---------------------------------------------------------------------------

std::vector<SyntInfo> RemoteSignalReceiver::getSyntInfo(IBlockRegistry& manager) const {
  return SyntInfo::single(*this, manager, {{"wifi", 1}, {"semiconductor", 6}}, 1);
}

IPoint RemoteSignalReceiver::targetCoor() const { return ahead(coor, getRelativeDir(0), distance); }

void RemoteSignalReceiver::onPoolerModeInitFinish() {
  MachineType::onPoolerModeInitFinish();
  distance = currentSettingValue;
}

void RemoteSignalReceiver::update(BlocksEngine& engine) {
  MachineType::update(engine);
  if (m_isNeedDelete) return;
  receiveMeRule(engine);
}

void RemoteSignalReceiver::receiveMeRule(BlocksEngine& engine) {
  const IPoint target = targetCoor();
  if (engine.isOutRang(target)) return;
  const Block* source = engine.getBlock(target);
  // Without a source nothing is pushed on this tick, and nt keeps the last value read.
  if (!source) return;
  // nt holds the value as read, and the drop is taken off only when pushing: a source at 1000
  // gives nt 1000 and 999.99 to the neighbours.
  nt = source->getRomaoteMe();
  const int front = getRelativeDir(0);
  for (int d = 0; d < 4; ++d)
    if (d != front) SignalNet::put(engine, this, coor.getDirPoint(d), nt - Cable::Voltage_Drop);
}

}  // namespace game
