// Stack of compressed children; children left when the holder goes are retired with it.
#include "game/Blocks/FluidBlocks/CompressChildren.h"

#include <utility>

#include "game/Blocks/BlocksEngine.h"

namespace game {

bool CompressChildren::push(BlockPtr child) {
  if (full()) return false;
  if (!stack_) stack_ = std::make_unique<Stack>();
  stack_->children[stack_->count++] = std::move(child);
  return true;
}

BlockPtr CompressChildren::pop() {
  if (!stack_ || stack_->count <= 0) return nullptr;
  BlockPtr child = std::exchange(stack_->children[--stack_->count], nullptr);
  // An empty stack is given back: most fluid cells never hold a child again.
  if (stack_->count == 0) stack_.reset();
  return child;
}

bool CompressChildren::accept(Block& holder, BlockPtr child) {
  if (!child || !push(std::move(child))) return false;
  holder.press += 100.0f;
  return true;
}

BlockPtr CompressChildren::popShown(bool heatMapOn) {
  BlockPtr child = pop();
  if (child) child->openHeatMapMode(heatMapOn);
  return child;
}

void CompressChildren::releaseInto(BlocksEngine& engine, Block& holder, int dir, bool heatMapOn) {
  if (empty()) return;
  Block* n = engine.getBlock(holder.coor.getDirPoint(dir));
  if (!n || !n->isAir()) return;
  BlockPtr child = popShown(heatMapOn);
  holder.press -= 100.0f;
  engine.placeBlock(n->coor, std::move(child));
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
