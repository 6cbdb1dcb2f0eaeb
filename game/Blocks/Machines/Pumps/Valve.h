// The valve: when open, liquid falls and gas rises through it (facing up or down), or a
// fluid passes sideways into air (facing right or left); no power.
#pragma once
#include "game/Blocks/Machines/MachineBlock.h"
#include "game/Blocks/SolidBlocks/RotationBlock.h"

namespace game {

class Valve : public MachineType<Valve, MachineBlock<RotationBlock>> {
 public:
  // Pictures: 0 closed, 1 open.
  static constexpr MachineSpec kSpec{
      .density = 7.85f,
      .transmissivity = 7.2f,
      .redCrack = false,
      .thumbnailColor = {0.498f, 0.498f, 0.498f, 1},
      .maxPress = 1750.0f,
      .binds = {BindId::Up, BindId::Down, BindId::Custom1, BindId::Custom2, BindId::OnAtStart},
      .look = {.tiles = 2, .litTiles = litTile(1)}};

  Valve(int id, BlocksEngine* parentObject, CellObjectId blockObject, const MachineSpec& spec = kSpec)
      : MachineType(id, parentObject, blockObject, spec) {}

  void update(BlocksEngine& engine) override;
  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override;
  void onReciverWe(float voltage, int putterDir, Block* putter) override;
  int isWeSystem() const override { return 1; }
  void onWorldModeClick() override;
  void onPoolerModeInitFinish() override;
  void onPreesButtonClick(bool isClick) override;

  void valveRule();
  void checkStateRule();

  bool isTurnOn = false;
  bool isStateChanged = false;  // the sprite needs refreshing
};

}  // namespace game
