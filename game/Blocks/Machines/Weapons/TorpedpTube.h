// The torpedo tube: fired by the HUD fire button, it takes a torpedo from the ship's racks
// and launches it at the depth set ("Deep", shared by every tube), then reloads for 21
// ticks. A signal sets the launch angle of the next torpedo.
#pragma once
#include "game/Blocks/Machines/MachineBlock.h"

namespace game {

class TorpedpTube : public MachineType<TorpedpTube, MachineBlock<LargeBlock>> {
 public:
  // The lamp cell; its tile when ready, and the picture it shows while reloading.
  static constexpr IPoint kLamp{5, 1};
  static constexpr int kReadySprite = 12;
  static constexpr int kReloadingSprite = 21;
  // One frame of 21 tiles, the reloading lamp and the icon.
  static constexpr MachineSpec kSpec{.density = 12.3f,
                                     .thumbnailColor = {0.3686f, 0.3686f, 0.3686f, 1},
                                     .meltingPoint = 1430.0f,
                                     .maxPress = 1320.0f,
                                     .size = {7, 3},
                                     .iconSprite = 22,
                                     .settingStep = 2,
                                     .settingRange = {-100, 1000},
                                     .settingName = "Deep",
                                     .look = {.tiles = 23, .litTiles = litTile(kReadySprite)}};

  // The depth every tube launches to (the setting last set or loaded); below 0: the
  // submarine's own depth.
  static inline float targetDeep = 0.0f;

  TorpedpTube(int id, BlocksEngine* parentObject, CellObjectId blockObject, const MachineSpec& spec = kSpec)
      : MachineType(id, parentObject, blockObject, spec) {}

  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override;
  void update(BlocksEngine& engine) override;
  // Every cell saves the shared depth, so the value survives whatever the load order.
  JsonWriter& onWorldModeSave(JsonWriter& writer) override;
  void onReciverWe(float voltage, int putterDir, Block* putter) override;
  bool onFireButtonClicked() override;
  int getCurrentSettingValue() const override { return static_cast<int>(targetDeep); }
  void onSettingValueChange() override { targetDeep = static_cast<float>(currentSettingValue); }

  void setIsReady(bool ready);
  bool isReady() const { return m_isReady; }

  int readyCycle = 20;
  bool m_isReady = true;
  int readyingTick = 0;
  float predictorData = 0.0f;
  float targetAngle = 0.0f;  // launch angle of the next torpedo; 0: the scene's fire angle
};

}  // namespace game
