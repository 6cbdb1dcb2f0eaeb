// The torpedo tube: fired by the HUD fire button, it takes a torpedo from the ship's racks
// and launches it at the depth set ("Deep", shared by every tube), then reloads for 21
// ticks. A signal sets the launch angle of the next torpedo.
#pragma once
#include "game/Blocks/SolidBlocks/LargeBlock.h"

namespace game {

class TorpedpTube : public LargeBlock {
 public:
  // Tile of the lamp cell (offset 5, 1) when ready, and the picture when reloading.
  static constexpr int kReadySprite = 12;
  static constexpr int kReloadingSprite = 21;

  // The depth every tube launches to (the setting last set or loaded); below 0: the
  // submarine's own depth.
  static inline float targetDeep = 0.0f;

  TorpedpTube(int id, BlocksEngine* parentObject, CellObjectId blockObject);

  BlockPtr clone(BlocksEngine* parentObject, IBlockRegistry& manager, CellObjectId blockObject) const override;
  int getSyntIconSpriteIndex() const override { return 22; }
  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override;
  void update(BlocksEngine& engine) override;
  // Every cell saves the shared depth, so the value survives whatever the load order.
  JsonWriter& onWorldModeSave(JsonWriter& writer) override;
  void onReciverWe(float voltage, int putterDir, Block* putter) override;
  int isCanSettingValue() const override { return 2; }
  bool onFireButtonClicked() override;
  std::string getSettingValueName() const override { return "Deep"; }
  std::array<int, 2> getSettingValueRank() const override { return {-100, 1000}; }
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
