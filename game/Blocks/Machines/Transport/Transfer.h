// The transfer passes a block from its left side to a free right side, one per tick; the
// selector does the same only for blocks of the sample's type lying at its front or back.
#pragma once
#include "game/Blocks/Machines/Transport/PoweredMover.h"

namespace game {

class Transfer : public MachineType<Transfer, PoweredMover> {
 public:
  static constexpr int kFromSide = 3;
  static constexpr int kToSide = 1;
  static constexpr MachineSpec kSpec = moverSpec(nullptr, kIdleAndLit);

  Transfer(int id, BlocksEngine* parentObject, CellObjectId blockObject, const MachineSpec& spec = kSpec)
      : MachineType(id, parentObject, blockObject, spec) {}

  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override;
  bool isCargohold() const override { return true; }
  bool transferMethod(BlocksEngine& engine) override;
};

class Selector : public MachineType<Selector, PoweredMover> {
 public:
  static constexpr MachineSpec kSpec =
      moverSpec("detect direction", {.tiles = 4, .litTiles = litTile(1) | litTile(3)});

  Selector(int id, BlocksEngine* parentObject, CellObjectId blockObject, const MachineSpec& spec = kSpec)
      : MachineType(id, parentObject, blockObject, spec) {}

  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override;
  bool isCargohold() const override { return true; }
  void onPoolerModeInitFinish() override;
  void onBuilderModeCreated() override;
  void onSettingValueChange() override { setTargetDir(currentSettingValue + 1); }
  bool transferMethod(BlocksEngine& engine) override;
  // 2 x (sample at the back) + running.
  void updateSprite() override;

  // 1: the sample lies at the front (side 0); 2: at the back (side 2).
  void setTargetDir(int d);
  int sampleSide() const { return targetDir == 2 ? 2 : 0; }

  int targetDir = 1;
};

}  // namespace game
