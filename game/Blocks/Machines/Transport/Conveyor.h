// Conveyors carry the blocks lying along their front faces one cell per tick, sideways in
// the sense the setting picks; the corner conveyor carries them round its corner. Both are
// made bound to "on at start".
#pragma once
#include "game/Blocks/Machines/Transport/PoweredMover.h"

namespace game {

// What both conveyors share: the sense of travel from the setting and the running picture.
class ConveyorBase : public PoweredMover {
 public:
  ConveyorBase(int id, BlocksEngine* parentObject, CellObjectId blockObject, const MachineSpec& spec);

  void onPoolerModeInitFinish() override;
  void onBuilderModeCreated() override;
  void onSettingValueChange() override { updateTransferDir(); }
  // The running picture turns over on every tick that moved a block.
  void updateSprite() override;

  // 0 or 2 from the setting 0 or 1; shows the still picture of that sense.
  void updateTransferDir();

  int spriteIndex = 0;
  int transferDir = 0;
};

class Conveyor : public MachineType<Conveyor, ConveyorBase> {
 public:
  static constexpr MachineSpec kSpec = moverSpec("transport direction", {.tiles = 4});

  Conveyor(int id, BlocksEngine* parentObject, CellObjectId blockObject, const MachineSpec& spec = kSpec)
      : MachineType(id, parentObject, blockObject, spec) {}

  // A column's conveyors that carry upwards act on every second row per pass, so a block
  // lifted into the next conveyor's reach waits for the next tick.
  void update(BlocksEngine& engine) override;
  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override;
  void onPoolerModeInitFinish() override;
  bool transferMethod(BlocksEngine& engine) override;
  bool carriesUpwards() const { return getRelativeDir(transferDir + 1) == Dir::up; }

  int coorY = 0;      // parity of the conveyor's row
  int moveLimit = 0;  // flips on every tick
};

class ConveyorCorner : public MachineType<ConveyorCorner, ConveyorBase> {
 public:
  static constexpr MachineSpec kSpec = Conveyor::kSpec;

  ConveyorCorner(int id, BlocksEngine* parentObject, CellObjectId blockObject,
                 const MachineSpec& spec = kSpec)
      : MachineType(id, parentObject, blockObject, spec) {}

  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override;
  // The block farthest along moves first; a blocked block stops the corner for the tick.
  bool transferMethod(BlocksEngine& engine) override;
};

}  // namespace game
