// Stack of compressed children; children left when the holder goes are retired with it.
#include "game/Blocks/FluidBlocks/CompressChildren.h"

#include <unordered_map>
#include <utility>

#include "game/Blocks/BlocksEngine.h"

namespace game {

namespace {
using Stacks = std::unordered_map<const CompressChildren*,
                                  std::unique_ptr<std::array<BlockPtr, CompressChildren::MAX_COM_CHILDREN>>>;
Stacks& stacks() {
  static Stacks table;
  return table;
}
}  // namespace

CompressChildren::~CompressChildren() {
  if (count_ == 0) return;
  // Taken out first: freeing a child may free a fluid that holds a stack of its own.
  auto it = stacks().find(this);
  if (it == stacks().end()) return;
  std::unique_ptr<Stack> gone = std::move(it->second);
  stacks().erase(it);
}

CompressChildren::Stack* CompressChildren::stack() const {
  if (count_ == 0) return nullptr;
  auto it = stacks().find(this);
  return it == stacks().end() ? nullptr : it->second.get();
}

bool CompressChildren::push(BlockPtr child) {
  if (full()) return false;
  Stack* s = stack();
  if (!s) s = (stacks()[this] = std::make_unique<Stack>()).get();
  (*s)[count_++] = std::move(child);
  return true;
}

BlockPtr CompressChildren::pop() {
  Stack* s = stack();
  if (!s) return nullptr;
  BlockPtr child = std::exchange((*s)[--count_], nullptr);
  // An empty stack is given back: most fluid cells never hold a child again.
  if (count_ == 0) stacks().erase(this);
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
  if (other.count_ == 0) return;
  auto it = stacks().find(&other);
  if (it == stacks().end()) return;
  std::unique_ptr<Stack> moved = std::move(it->second);
  stacks().erase(it);
  stacks()[this] = std::move(moved);
  count_ = std::exchange(other.count_, 0);
}

void CompressChildren::retireAll(bool gridAlive) {
  while (BlockPtr child = pop()) {
    if (!gridAlive) child->grid = nullptr;
    child->clear(true);
  }
}

}  // namespace game
