// A lamp that lights while the last value put into it before its tick is above the on
// level. It stands in the wifi list with its own channel, so a channel broadcast lights it.
#pragma once
#include "game/Blocks/Machines/Signal/Wifi.h"

namespace game {

class SignalLamp : public MachineType<SignalLamp, Wifi> {
 public:
  static constexpr int kSpriteOff = 0;
  static constexpr int kSpriteOn = 1;
  static constexpr MachineSpec kSpec = [] {
    MachineSpec s = Wifi::kSpec;
    s.density = 3.1f;
    s.thumbnailColor = {1, 0, 0, 1};
    s.look = {.tiles = 2, .litTiles = litTile(kSpriteOn)};
    return s;
  }();

  SignalLamp(int id, BlocksEngine* parentObject, CellObjectId blockObject)
      : MachineType(id, parentObject, blockObject, kSpec) {}

  void update(BlocksEngine& engine) override;
  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override;
  // Taken as it comes: no test, no relay.
  void onReciverWe(float value, int /*putterDir*/, Block* /*putter*/) override { voltage = value; }

  virtual void checkStateRule(BlocksEngine& engine);

  // The lamp input (the wifi's held value is Wifi::voltage).
  float voltage = 0.0f;
};

}  // namespace game
