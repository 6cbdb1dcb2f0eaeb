// A shaft that reports the power passing through it: every shaft power it passes on is
// pushed, as an absolute value, above and below it and to the wifis of its channel.
#pragma once
#include "game/Blocks/Machines/Drive/Shaft.h"
#include "game/Blocks/Machines/Signal/Wifi.h"

namespace game {

class ShaftSensor : public MachineType<ShaftSensor, Shaft> {
 public:
  static constexpr MachineSpec kSpec = [] {
    MachineSpec s = Shaft::kSpec;
    s.density = 16.7f;
    s.maxPress = 1400.0f;
    s.settingStep = 0;
    s.settingName = "channel";
    s.settingValue = Wifi::kSharedChannel;
    return s;
  }();

  ShaftSensor(int id, BlocksEngine* parentObject, CellObjectId blockObject)
      : MachineType(id, parentObject, blockObject, kSpec) {}

  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override;
  void onReciverMe(float me, int putterDir, Block* putter) override;
  void onPoolerModeInitFinish() override;
  void onSettingValueChange() override;
  float getRomaoteMe() const override { return outputWe; }
  bool isCanSendWifi() const override { return true; }

  int wid = Wifi::kSharedChannel;
  float outputWe = 0.0f;
};

}  // namespace game
