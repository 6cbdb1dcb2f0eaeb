// Cranes are pistons that move themselves, one cell per tick, without electricity: the push
// crane shoves one block ahead, the crane a column of blocks out by its setting and back,
// and the advanced crane follows a signal value as its position. A switch-on runs one stroke.
#pragma once
#include <algorithm>
#include <array>
#include <optional>

#include "game/Blocks/Machines/MachineBlock.h"
#include "game/Blocks/SolidBlocks/RotationBlock.h"

namespace game {

// Switching, strokes and the signal filter shared by the three cranes.
class CraneBase : public MachineBlock<RotationBlock> {
 public:
  static constexpr int Max_Distance = 15;

  using MachineBlock::MachineBlock;

  // The cranes' row: only the colour and the setting's label differ.
  static constexpr MachineSpec craneSpec(glm::vec4 thumbnailColor, const char* settingName) {
    return {.density = 5.3f,
            .transmissivity = 2.85f,
            .thumbnailColor = thumbnailColor,
            .maxPress = 1550.0f,
            .settingStep = 0,
            .settingRange = {0, 20},
            .settingName = settingName};
  }

  // The solid rules, then the crane's own step.
  void update(BlocksEngine& engine) override;
  virtual void craneRule(BlocksEngine& engine) = 0;
  int isWeSystem() const override { return 1; }
  // A signal from a cell touching the crane's front (diagonals included) comes from the
  // pushed column and is ignored.
  void onReciverWe(float value, int putterDir, Block* putter) override;
  void onWorldModeClick() override;
  void setLimitMoved(bool moved) { limitMoved = moved; }

  bool isMoveForward = true;  // the next stroke extends
  int offset = 0;             // cells extended
  int distance = 0;
  bool isWork = false;
  bool isTurnOn = false;

 protected:
  virtual void onCraneSignal(float value, Block* putter);
  // Ends the stroke: the next one goes the other way, and the crane switches off.
  void endStroke(bool nextForward);
  // The crane itself moves to the neighbour in grid direction `dir`; the skip flag is set when
  // it moved up, so the pass does not move it again in its new cell.
  bool moveSelf(int dir);
};

class PushCrane : public MachineType<PushCrane, CraneBase> {
 public:
  static constexpr MachineSpec kSpec = craneSpec({0.168f, 0.89f, 0, 1}, "move value");

  PushCrane(int id, BlocksEngine* parentObject, CellObjectId blockObject, const MachineSpec& spec = kSpec)
      : MachineType(id, parentObject, blockObject, spec) {}

  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override;
  void craneRule(BlocksEngine& engine) override;
};

// A crane that pushes and pulls a column of solids in front of it.
class ColumnCrane : public CraneBase {
 public:
  static constexpr int Max_Count = 10;

  using CraneBase::CraneBase;

  // Moves the listed blocks one cell forward, farthest first.
  virtual bool blockMoveForward(BlocksEngine& engine);
  // Moves the listed blocks one cell towards `backDir`, nearest first.
  virtual bool blockMoveBack(BlocksEngine& engine, int backDir);

  // Lists the solids in front (at most `count`, which never exceeds Max_Count); returns their
  // number. forwardBlock becomes the cell after the last of them.
  int fillMoveArr(BlocksEngine& engine);
  void clearMoveArr();

  int count = 0;
  int blockLong = 0;
  IPoint forwardBlock;
  IPoint backBlock;
  std::array<Block*, Max_Count> moveArr{};  // valid during one tick only

 protected:
  // One step out (with the column ahead) or back (the column following); false when the
  // way is blocked and the crane waits.
  bool extendStep(BlocksEngine& engine);
  bool retractStep(BlocksEngine& engine);
  void takeCount() { count = std::clamp(currentSettingValue, 0, Max_Count); }

 private:
  bool columnCanMove(int dir) const;
};

class Crane : public MachineType<Crane, ColumnCrane> {
 public:
  static constexpr MachineSpec kSpec = craneSpec({0.4235294f, 0.4666667f, 0.8039216f, 1}, "push move value");

  Crane(int id, BlocksEngine* parentObject, CellObjectId blockObject, const MachineSpec& spec = kSpec)
      : MachineType(id, parentObject, blockObject, spec) {}

  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override;
  void craneRule(BlocksEngine& engine) override;
};

class AdvCrane : public MachineType<AdvCrane, ColumnCrane> {
 public:
  static constexpr MachineSpec kSpec = craneSpec({0, 0.4705f, 0.8352f, 1}, "blocks count");

  AdvCrane(int id, BlocksEngine* parentObject, CellObjectId blockObject, const MachineSpec& spec = kSpec)
      : MachineType(id, parentObject, blockObject, spec) {}

  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override;
  void craneRule(BlocksEngine& engine) override;

  // The cell whose signal output the crane follows (none until a signal changed its target).
  std::optional<IPoint> receiveMeCoor;

 protected:
  void onCraneSignal(float value, Block* putter) override;
};

}  // namespace game
