// Sensors of a quantity: the pressure and temperature of the block they face, the
// temperature of a block some cells away, the ship's speed and its height.
#pragma once
#include "game/Blocks/Machines/Sensors/ReadingSensor.h"
#include "game/Blocks/SolidBlocks/RotationBlock.h"

namespace game {

// Readings carry 0.1 over their value: readers that truncate see the value itself.
inline constexpr float kReadingFraction = 0.1f;

// Reads the block on its relative side 1 and pushes into its other three sides.
template <class Self>
class FacingChannelSensor : public ChannelSensor<MachineType<Self, MachineBlock<RotationBlock>>> {
 public:
  static constexpr int kReadSide = 1;
  using ChannelSensor<MachineType<Self, MachineBlock<RotationBlock>>>::ChannelSensor;

 protected:
  int excludedSide() const override { return this->getRelativeDir(kReadSide); }
  const Block* facing(const BlocksEngine& engine) const { return this->neighbour(engine, excludedSide()); }
};

class PressSensor : public FacingChannelSensor<PressSensor> {
 public:
  static constexpr MachineSpec kSpec = channelSensorSpec(1550.0f, {0, 0.4705f, 0.8352f, 1});
  PressSensor(int id, BlocksEngine* parentObject, CellObjectId blockObject)
      : FacingChannelSensor(id, parentObject, blockObject, kSpec) {}
  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override;

 protected:
  std::optional<float> reading(BlocksEngine& engine) override;
};

class TemperatureSensor : public FacingChannelSensor<TemperatureSensor> {
 public:
  static constexpr MachineSpec kSpec = channelSensorSpec(1550.0f);
  TemperatureSensor(int id, BlocksEngine* parentObject, CellObjectId blockObject)
      : FacingChannelSensor(id, parentObject, blockObject, kSpec) {}
  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override;

 protected:
  std::optional<float> reading(BlocksEngine& engine) override;
};

// Reads the block `distance` cells away along its relative side 1; no channel.
class TemperatureInfraredSensor
    : public ReadingSensor<MachineType<TemperatureInfraredSensor, MachineBlock<RotationBlock>>> {
 public:
  static constexpr int kReadSide = 1;
  static constexpr MachineSpec kSpec = [] {
    MachineSpec s = sensorSpec(1550.0f);
    s.settingStep = 0;
    s.settingRange = {1, 20};
    s.settingName = "detect distance";
    s.settingValue = 1;
    return s;
  }();
  TemperatureInfraredSensor(int id, BlocksEngine* parentObject, CellObjectId blockObject)
      : ReadingSensor(id, parentObject, blockObject, kSpec) {}
  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override;
  // The cell it reads.
  IPoint target() const;

  int distance = 1;

 protected:
  std::optional<float> reading(BlocksEngine& engine) override;
  int excludedSide() const override { return getRelativeDir(kReadSide); }
  void copySetting() override { distance = currentSettingValue; }
};

// Reads a quantity of the whole ship and pushes it into all four sides.
template <class Self>
class ShipSensor : public ChannelSensor<MachineType<Self, MachineBlock<SolidBlock>>> {
 public:
  static constexpr MachineSpec kSpec = channelSensorSpec(1400.0f);
  ShipSensor(int id, BlocksEngine* parentObject, CellObjectId blockObject)
      : ChannelSensor<MachineType<Self, MachineBlock<SolidBlock>>>(id, parentObject, blockObject, kSpec) {}
  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override;
};

class Speedometer : public ShipSensor<Speedometer> {
 public:
  // Speed units shown per world unit per second.
  static constexpr float kSpeedScale = 5.4f;
  using ShipSensor::ShipSensor;

 protected:
  std::optional<float> reading(BlocksEngine& engine) override;
};

class Altimeter : public ShipSensor<Altimeter> {
 public:
  // Game depth units per world unit.
  static constexpr float kHeightScale = 10.0f;
  using ShipSensor::ShipSensor;

 protected:
  std::optional<float> reading(BlocksEngine& engine) override;
};

}  // namespace game
