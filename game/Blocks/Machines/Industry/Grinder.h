// The grinder crushes ores, coal and metals taken from its left side into coarse ores and
// powders given to its right side; 50 electricity per working tick, 101 working ticks a batch.
#pragma once
#include "game/Blocks/Machines/Industry/RotaryProcessor.h"

namespace game {

class Grinder : public MachineType<Grinder, RotaryProcessor> {
 public:
  static constexpr MachineSpec kSpec = switchedSpec(10.3f, 3.2f);

  Grinder(int id, BlocksEngine* parentObject, CellObjectId blockObject, const MachineSpec& spec = kSpec)
      : MachineType(id, parentObject, blockObject, spec, 50.0f, 0.01f) {}

  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override;
  bool compositeTableMethod(BlocksEngine& engine, Block& input) override;

 protected:
  // The picture turns over on every working tick.
  void updateSpriteRect() override;
};

}  // namespace game
