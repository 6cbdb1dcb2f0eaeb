// Nested signal delivery with a depth limit.
#include "game/Blocks/Machines/Signal/SignalNet.h"

#include "game/Blocks/BlocksEngine.h"

namespace game {

// Both delivery methods pass through put, which ignores cells off the map and counts nesting, so
// receivers that push onward from inside putWe are cut off at kMaxDepth.
bool SignalNet::inGrid(const BlocksEngine& engine, IPoint p) {
  const IPoint size = engine.getMapSize();
  return p.x >= 0 && p.y >= 0 && p.x < size.x && p.y < size.y;
}

void SignalNet::put(BlocksEngine& engine, Block* putter, IPoint to, float v) {
  if (!inGrid(engine, to)) return;
  if (depth_ >= kMaxDepth) {
    ++dropped_;
    return;
  }
  // The destructor lowers the depth on every way out of put, an exception included.
  struct Nest {
    Nest() { ++depth_; }
    ~Nest() { --depth_; }
  } nest;
  ++puts_;
  engine.putWe(putter, to, v);
}

void SignalNet::putAround(BlocksEngine& engine, Block* putter, IPoint from, float v, const Block* skip) {
  for (int d = 0; d < 4; ++d) {
    const IPoint to = from.getDirPoint(d);
    if (skip && inGrid(engine, to) && engine.getBlock(to) == skip) continue;
    put(engine, putter, to, v);
  }
}

}  // namespace game
