// Exchange of single blocks with the store of the station the submarine is docked at: the
// depositor puts the block in front of it into the store, the extractor takes a block of the
// type of a sample beside it out of the store into the free cell in front. Away from a
// station both draw their power and do nothing.
#pragma once
#include "game/Blocks/Machines/Industry/SwitchedMachine.h"
#include "game/Blocks/SolidBlocks/RotationBlock.h"

namespace game {

class IDockStation;

class ItemDepositor : public MachineType<ItemDepositor, SwitchedMachine<RotationBlock>> {
 public:
  static constexpr MachineSpec kSpec{.density = 5.4f,
                                     .transmissivity = 2.85f,
                                     .maxPress = 1550.0f,
                                     .binds = kSwitchBinds,
                                     .look = {.tiles = 4, .litTiles = litTile(1)}};

  ItemDepositor(int id, BlocksEngine* parentObject, CellObjectId blockObject, const MachineSpec& spec = kSpec)
      : MachineType(id, parentObject, blockObject, spec) {}

  void update(BlocksEngine& engine) override;
  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override;
  bool isCargohold() const override { return true; }

  void depositRule(BlocksEngine& engine);
  void transferMethod(BlocksEngine& engine, IDockStation& station);

  float comsume = 1.0f;
};

class ItemExtractor : public MachineType<ItemExtractor, SwitchedMachine<RotationBlock>> {
 public:
  static constexpr MachineSpec kSpec{.density = 5.4f,
                                     .transmissivity = 2.85f,
                                     .redCrack = false,
                                     .maxPress = 1550.0f,
                                     .binds = kSwitchBinds,
                                     .settingStep = 0,
                                     .settingRange = {0, 2},
                                     .settingName = "direction",
                                     .look = {.tiles = 6, .litTiles = litTile(3) | litTile(4) | litTile(5)}};

  ItemExtractor(int id, BlocksEngine* parentObject, CellObjectId blockObject, const MachineSpec& spec = kSpec)
      : MachineType(id, parentObject, blockObject, spec) {}

  void update(BlocksEngine& engine) override;
  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override;
  bool isCargohold() const override { return true; }
  // Switched by taps and buttons only.
  void onReciverWe(float /*value*/, int /*putterDir*/, Block* /*putter*/) override {}
  void onPoolerModeInitFinish() override;
  void onBuilderModeCreated() override;
  void onSettingValueChange() override { setTargetDir(currentSettingValue + 1); }

  void extractRule(BlocksEngine& engine);
  void transferMethod(BlocksEngine& engine, IDockStation& station);
  // The side holding the sample (1 to 3); shows the still picture of it.
  void setTargetDir(int d);

  float comsume = 1.0f;
  int targetDir = 1;

 private:
  void showSprite() { setSpriteRect(isRun ? targetDir + 2 : targetDir - 1); }
};

}  // namespace game
