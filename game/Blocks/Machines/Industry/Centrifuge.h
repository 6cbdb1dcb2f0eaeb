// The centrifuge refines coarse ores into fine ores and separates dinas into powders (drawn
// at random, uranium powder rarely); 100 electricity per working tick, 201 working ticks a
// batch.
#pragma once
#include "game/Blocks/Machines/Industry/RotaryProcessor.h"

namespace game {

class Centrifuge : public MachineType<Centrifuge, RotaryProcessor> {
 public:
  static constexpr MachineSpec kSpec = switchedSpec(15.3f, 3.2f);

  Centrifuge(int id, BlocksEngine* parentObject, CellObjectId blockObject, const MachineSpec& spec = kSpec)
      : MachineType(id, parentObject, blockObject, spec, 100.0f, 0.005f) {}

  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override;
  bool compositeTableMethod(BlocksEngine& engine, Block& input) override;

 protected:
  // Lit while working.
  void updateSpriteRect() override;

 private:
  // The dinas row: the product and count of one draw (drawn whatever the input is).
  bool dinasMethod(BlocksEngine& engine, Block& input);
};

}  // namespace game
