// What every reading sensor shares: one reading per tick, stored and pushed unchanged into
// its neighbours (all but the side it excludes), then, for those with a channel, broadcast
// one lower to the wifis and lamps of that channel. The setting is copied at play start
// and on every change.
#pragma once
#include <optional>

#include "game/Blocks/Machines/MachineBlock.h"
#include "game/Blocks/Machines/Signal/SignalNet.h"
#include "game/Blocks/Machines/Signal/Wifi.h"

namespace game {

template <class Base>
class ReadingSensor : public Base {
 public:
  using Base::Base;

  void update(BlocksEngine& engine) override {
    Base::update(engine);
    if (this->m_isNeedDelete) return;
    detectRule(engine);
  }
  void onPoolerModeInitFinish() override {
    Base::onPoolerModeInitFinish();
    copySetting();
  }
  void onSettingValueChange() override {
    Base::onSettingValueChange();
    copySetting();
  }
  float getRomaoteMe() const override { return nt; }

  // value into the neighbour in grid direction dir, unless that is the excluded side.
  void putWe(BlocksEngine& engine, int dir, float value) {
    if (dir == excludedSide()) return;
    SignalNet::put(engine, this, this->coor.getDirPoint(dir), value);
  }

  float nt = 0.0f;

 protected:
  // This tick's reading; none skips the tick (nothing read, nothing pushed).
  virtual std::optional<float> reading(BlocksEngine& engine) = 0;
  // The grid side the sensor reads from and does not push into (-1: none).
  virtual int excludedSide() const { return -1; }
  // The channel the reading is broadcast on, none for sensors without one.
  virtual std::optional<int> broadcastChannel() const { return std::nullopt; }
  virtual void copySetting() {}

  void detectRule(BlocksEngine& engine) {
    const std::optional<float> value = reading(engine);
    if (!value) return;
    nt = *value;
    for (int d = 0; d < 4; ++d) putWe(engine, d, nt);
    if (const std::optional<int> channel = broadcastChannel())
      Wifi::broadcast(engine, this, nt - 1.0f, *channel);
  }
  // The block on a grid side (null at the grid's edge).
  const Block* neighbour(const BlocksEngine& engine, int dir) const {
    const IPoint n = this->coor.getDirPoint(dir);
    return SignalNet::inGrid(engine, n) ? engine.getBlock(n) : nullptr;
  }
};

// A sensor that broadcasts on its channel `wid`; a wifi it pushes into does not broadcast
// the value again.
template <class Base>
class ChannelSensor : public ReadingSensor<Base> {
 public:
  using ReadingSensor<Base>::ReadingSensor;
  bool isCanSendWifi() const override { return true; }

  int wid = Wifi::kSharedChannel;

 protected:
  std::optional<int> broadcastChannel() const override { return wid; }
  void copySetting() override { wid = this->currentSettingValue; }
};

// The sensor rows: steel sensors that keep their red and crack pictures.
constexpr MachineSpec sensorSpec(float maxPress, glm::vec4 thumbnail = {1, 1, 0, 1}) {
  return {.density = 5.4f, .transmissivity = 2.85f, .thumbnailColor = thumbnail, .maxPress = maxPress};
}
constexpr MachineSpec channelSensorSpec(float maxPress, glm::vec4 thumbnail = {1, 1, 0, 1}) {
  MachineSpec s = sensorSpec(maxPress, thumbnail);
  s.settingStep = 0;
  s.settingName = "channel";
  s.settingValue = Wifi::kSharedChannel;
  return s;
}

}  // namespace game
