// Wifi: joining the ship's list, propagation, the channel broadcast, leaving the list.
#include "game/Blocks/Machines/Signal/Wifi.h"

#include <algorithm>

#include "game/Blocks/Machines/Signal/Cable.h"
#include "game/Blocks/Machines/Signal/LogicGate.h"
#include "game/Blocks/Machines/Signal/SignalNet.h"
#include "game/GameSetting.h"

namespace game {

std::vector<SyntInfo> Wifi::getSyntInfo(IBlockRegistry& manager) const {
  return SyntInfo::single(*this, manager, {{"circuitBoard", 1}, {"cable", 2}}, 2);
}

void Wifi::broadcast(BlocksEngine& engine, Block* sender, float v, int channel) {
  // The shared channel is silenced before the list is touched; the other channels ignore the
  // setting.
  if (channel == kSharedChannel && !GameSetting::isChannel100Activity) return;
  // A copy: a receiver's chain may retire a wifi, which edits the list.
  const std::vector<std::weak_ptr<Wifi>> listed = wifiArr;
  for (const auto& entry : listed) {
    // The lock keeps the wifi alive while its delivery runs. Freed, retired and other-channel
    // entries are passed over, and so are wifis of another grid, since the list is static.
    const std::shared_ptr<Wifi> w = entry.lock();
    if (!w || w->isNeedDelete() || w->wid != channel || w->grid != &engine) continue;
    SignalNet::put(engine, sender, w->coor, v);
  }
}

void Wifi::update(BlocksEngine& engine) {
  MachineType::update(engine);
  if (m_isNeedDelete) return;
  if (!isInitWifi) {
    // Joining waits for a tick on which selfRef gives a reference; until then the flag stays false
    // and the next tick tries again.
    if (BlockPtr self = selfRef()) {
      wifiArr.push_back(std::static_pointer_cast<Wifi>(self));
      isInitWifi = true;
    }
  }
  voltage = std::max(0.0f, voltage - Cable::kDecayPerTick);
}

void Wifi::onPoolerModeInitFinish() {
  MachineType::onPoolerModeInitFinish();
  wid = currentSettingValue;
}

void Wifi::onReciverWe(float value, int /*putterDir*/, Block* putter) {
  // Written as negated comparisons so that a NaN is refused too. The test against the held value
  // ends loops: while 600 is held, an echo of 599.98 goes no further.
  if (!(value > 0.0f) || !(value > voltage) || !grid || !putter) return;
  voltage = value;
  setSpriteRect(value > LogicGate::StandardVoltage ? kSpriteOn : kSpriteOff);
  BlocksEngine& engine = *grid;
  // A value from another wifi is not broadcast again, because the first sender already reached the
  // whole channel. This wifi is listed as well, but refuses its own reduced value as not greater
  // than the one it holds.
  if (!putter->isCanSendWifi()) broadcast(engine, this, voltage - Cable::Voltage_Drop, wid);
  if (!coor.isNeighborBlock(putter->coor))
    SignalNet::putAround(engine, this, coor, voltage - Cable::Voltage_Drop, putter);
  // Cleared once the nested deliveries have returned, so a later, smaller value is accepted.
  // Clearing it earlier would let echoes back in.
  voltage = 0.0f;
}

void Wifi::putWeMethod(Block* block, Block* putter) {
  if (!grid || !block || block == putter) return;
  SignalNet::put(*grid, this, block->coor, voltage - Cable::Voltage_Drop);
}

void Wifi::clear(bool destroy) {
  // Drops this wifi's entry together with those whose wifi is already gone. Resetting the flag
  // afterwards lets the object join again if it is reused.
  std::erase_if(wifiArr, [this](const std::weak_ptr<Wifi>& e) {
    const std::shared_ptr<Wifi> w = e.lock();
    return !w || w.get() == this;
  });
  isInitWifi = false;
  MachineType::clear(destroy);
}

}  // namespace game
