// The passive relay: takes a value greater than the one it holds, passes it on less 0.01 to
// its other neighbours, and lets the held value fall by 200 per tick.
#pragma once
#include "game/Blocks/Machines/MachineBlock.h"

namespace game {

class Cable : public MachineType<Cable, MachineBlock<SolidBlock>> {
 public:
  // What every relay and forwarding block subtracts from the value it passes on.
  static constexpr float Voltage_Drop = 0.01f;
  // The held value falls by this much per tick.
  static constexpr float kDecayPerTick = 200.0f;
  static constexpr MachineSpec kSpec{.density = 2.9f,
                                     .transmissivity = 7.32f,
                                     .thumbnailColor = {0.8823f, 0.329f, 0, 1},
                                     .moltenName = "copperLiquid",
                                     .meltingPoint = 1357.0f,
                                     .maxPress = 1120.0f,
                                     .look = {.tiles = 4}};

  Cable(int id, BlocksEngine* parentObject, CellObjectId blockObject, const MachineSpec& spec = kSpec)
      : MachineType(id, parentObject, blockObject, spec) {}

  void update(BlocksEngine& engine) override;
  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override;
  void onReciverWe(float value, int putterDir, Block* putter) override;
  float getRomaoteMe() const override { return voltage; }

  // Pushes the held value less the drop into `block`'s cell unless it is the putter.
  void putWeMethod(Block* block, Block* putter);

  float voltage = 0.0f;
};

}  // namespace game
