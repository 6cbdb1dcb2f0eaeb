// The grinder's and centrifuge's step: electricity gathered over ticks (accumulating rule),
// an input block taken from the left side by the type's table, progress by a fixed step per
// working tick, then one product per working tick into a free right side.
#pragma once
#include "game/Blocks/Machines/Industry/ProcessingMachine.h"
#include "game/Blocks/Machines/PoolGrant.h"
#include "game/Blocks/SolidBlocks/RotationBlock.h"

namespace game {

class RotaryProcessor : public ProcessingMachine<RotationBlock> {
 public:
  static constexpr int kInputSide = 3;
  static constexpr int kOutputSide = 1;

  RotaryProcessor(int id, BlocksEngine* parentObject, CellObjectId blockObject, const MachineSpec& spec,
                  float comsume, float speed);

  void update(BlocksEngine& engine) override;
  // Tries the input against the table; true when it was taken and a batch began.
  virtual bool compositeTableMethod(BlocksEngine& engine, Block& input) = 0;

  // Takes the input for `product` x count when its id is raw's.
  bool compositeMethod(BlocksEngine& engine, Block& input, const char* raw, const char* product, int count);

  float comsume;
  float speed;
  AccumulatingGrant receive;

 protected:
  // After each tick: the picture.
  virtual void updateSpriteRect() = 0;

 private:
  void processRule(BlocksEngine& engine);
};

}  // namespace game
