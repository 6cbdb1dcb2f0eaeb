// Advanced pumps: a pump that can hold one fluid block out of the grid and hand it to the
// next pump of its own type in front of it, so a line of them carries fluid; the vacuum
// pump also carries gas pressure, 10 per tick, along such a line.
#pragma once
#include "game/Blocks/Machines/Pumps/Pump.h"

namespace game {

class AdvPump : public MachineType<AdvPump, Pump> {
 public:
  static constexpr MachineSpec kSpec = [] {
    MachineSpec s = Pump::kSpec;
    s.thumbnailColor = {0.0f, 0.7764f, 1.0f, 1.0f};
    return s;
  }();

  AdvPump(int id, BlocksEngine* parentObject, CellObjectId blockObject, const MachineSpec& spec = kSpec)
      : MachineType(id, parentObject, blockObject, spec) {}
  // A held block outliving its grid must not reach back into it.
  ~AdvPump() override;

  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override;
  void solidCrackRule() override {}
  void solidRedRule() override {}
  // Leaving the grid in play: the held block goes back into a neighbour cell.
  void onWorldModeDestroy() override;
  // Retired: a block still held is retired with it.
  void clear(bool destroy) override;
  void pumpRule(BlocksEngine& engine) override;

  virtual void releaseAirMethod(Block& target);
  virtual void inputAirMethod(Block& source, Block& target);
  virtual void outputAirMethod(Block& source, Block& target);

  // As Pump's, but `isFormAdvPump`: the block pressed in is the held one, which is let go.
  bool pumpCompressMethod(BlocksEngine& engine, Block& source, Block& target, bool isFormAdvPump);
  // Hands `source` to `next` when it holds nothing; then the source cell becomes air, or
  // (`isFormAdvPump`) this pump lets go of its held block.
  void pumpTransferMethod(BlocksEngine& engine, Block& source, AdvPump* next, bool isFormAdvPump);

  void pushInWater(BlockPtr block);
  void pushInAirPress(float p) { storageAirPress = p; }
  bool isStorageWater() const { return storageWater != nullptr; }
  const BlockPtr& getStorageWater() const { return storageWater; }

  float storageAirPress = 0.0f;  // gas pressure held for release

 protected:
  // The pump in front when it is of this same type.
  AdvPump* sameTypeAt(Block& b) const;

  BlockPtr storageWater;  // the held fluid block: in no cell while held, hidden
};

class VacuumPump : public MachineType<VacuumPump, AdvPump> {
 public:
  static constexpr MachineSpec kSpec = [] {
    MachineSpec s = Pump::kSpec;
    s.thumbnailColor = {0.894f, 0.45f, 0.313f, 1.0f};
    return s;
  }();

  VacuumPump(int id, BlocksEngine* parentObject, CellObjectId blockObject, const MachineSpec& spec = kSpec)
      : MachineType(id, parentObject, blockObject, spec) {}

  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override;
  void inputAirMethod(Block& source, Block& target) override;
  void outputAirMethod(Block& source, Block& target) override;

  static constexpr float kPressPerTick = 10.0f;
};

}  // namespace game
