// The channel relay. Every wifi of the ship in play stands in wifiArr; a value pushed in by
// an ordinary block goes to every wifi of the same channel, a value from afar is relayed to
// the wifi's neighbours. Sensors broadcast their readings through the same list.
#pragma once
#include <memory>
#include <vector>

#include "game/Blocks/Machines/MachineBlock.h"

namespace game {

class Wifi : public MachineType<Wifi, MachineBlock<SolidBlock>> {
 public:
  static constexpr int kSpriteOff = 0;
  static constexpr int kSpriteOn = 1;
  // Channel 100 is the shared channel a setting can silence.
  static constexpr int kSharedChannel = 100;
  static constexpr MachineSpec kSpec{.density = 4.1f,
                                     .transmissivity = 2.85f,
                                     .redCrack = false,
                                     .thumbnailColor = {0, 0.4705f, 0.8352f, 1},
                                     .maxPress = 1550.0f,
                                     .settingStep = 0,
                                     .settingName = "channel",
                                     .settingValue = kSharedChannel,
                                     .look = {.tiles = 2, .litTiles = litTile(kSpriteOn)}};

  // Every live wifi (and signal lamp) of the ship in play, in the order of their first tick.
  // Entries are weak: a wifi leaves the list when it is retired, and one freed with its
  // grid reads as gone.
  static inline std::vector<std::weak_ptr<Wifi>> wifiArr;

  // The channel broadcast: v into every listed wifi on channel c, in list order (putter =
  // sender); nothing on the shared channel while GameSetting::isChannel100Activity is off.
  static void broadcast(BlocksEngine& engine, Block* sender, float v, int channel);

  Wifi(int id, BlocksEngine* parentObject, CellObjectId blockObject, const MachineSpec& spec = kSpec)
      : MachineType(id, parentObject, blockObject, spec) {}

  void onRegister() override { wifiArr.clear(); }
  void update(BlocksEngine& engine) override;
  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override;
  void onReciverWe(float value, int putterDir, Block* putter) override;
  float getRomaoteMe() const override { return voltage; }
  bool isCanSendWifi() const override { return true; }
  void onPoolerModeInitFinish() override;
  void onSettingValueChange() override { wid = currentSettingValue; }
  void clear(bool destroy) override;

  int getWifiId() const { return wid; }
  // Pushes the held value less the drop into `block`'s cell unless it is the putter.
  void putWeMethod(Block* block, Block* putter);

  bool isInitWifi = false;
  int wid = kSharedChannel;
  float voltage = 0.0f;
};

}  // namespace game
