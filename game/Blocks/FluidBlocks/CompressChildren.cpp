// Stack of compressed children; children left when the holder goes are retired with it.
#include "game/Blocks/FluidBlocks/CompressChildren.h"

#include <utility>

#include "game/Blocks/BasicBlocks/Block.h"

namespace game {

bool CompressChildren::push(BlockPtr child) {
  if (full()) return false;
  if (!arr_) arr_ = std::make_unique<std::array<BlockPtr, MAX_COM_CHILDREN>>();
  (*arr_)[stack_++] = std::move(child);
  return true;
}

BlockPtr CompressChildren::pop() {
  if (stack_ <= 0 || !arr_) return nullptr;
  return std::exchange((*arr_)[--stack_], nullptr);
}

void CompressChildren::takeFrom(CompressChildren& other) {
  if (&other == this) return;
  retireAll(true);
  arr_ = std::move(other.arr_);
  stack_ = std::exchange(other.stack_, 0);
}

void CompressChildren::retireAll(bool gridAlive) {
  while (BlockPtr child = pop()) {
    if (!gridAlive) child->grid = nullptr;
    child->clear(true);
  }
}

}  // namespace game
