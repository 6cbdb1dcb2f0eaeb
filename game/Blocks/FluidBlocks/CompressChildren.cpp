// Stack of compressed children; children left when the holder goes are retired with it.
#include "game/Blocks/FluidBlocks/CompressChildren.h"

#include <utility>

#include "game/Blocks/BasicBlocks/Block.h"

namespace game {

bool CompressChildren::push(BlockPtr child) {
  if (full()) return false;
  if (!stack_) stack_ = std::make_unique<Stack>();
  stack_->children[stack_->count++] = std::move(child);
  return true;
}

BlockPtr CompressChildren::pop() {
  if (!stack_ || stack_->count <= 0) return nullptr;
  return std::exchange(stack_->children[--stack_->count], nullptr);
}

void CompressChildren::takeFrom(CompressChildren& other) {
  if (&other == this) return;
  retireAll(true);
  stack_ = std::move(other.stack_);
}

void CompressChildren::retireAll(bool gridAlive) {
  while (BlockPtr child = pop()) {
    if (!gridAlive) child->grid = nullptr;
    child->clear(true);
  }
}

}  // namespace game
