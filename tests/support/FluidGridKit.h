// Helpers for phase-rule tests: a small kit grid filled with one type, placing cells and
// ticking one cell through its own update.
#pragma once
#include <initializer_list>
#include <memory>
#include <utility>

#include "tests/support/BlockTestKit.h"

namespace testing_support {

// A small grid (default 12 x 12) filled with `fill` at 25 degrees and pressure 100.
struct SmallGrid : KitGrid {
  explicit SmallGrid(game::IPoint size = {12, 12}) : KitGrid(size) {
    for (int x = 0; x < size.x; ++x)
      for (int y = 0; y < size.y; ++y) put({x, y}, registry.air());
  }
  // A fresh cell of `proto` at 25 degrees and pressure 100.
  template <class T = game::Block>
  T* put(game::IPoint c, const game::Block& proto) {
    game::Block* b = engine.createBlockBase(c, proto, true);
    b->setTemperature(25);
    b->press = 100;
    return static_cast<T*>(b);
  }
  template <class T = game::Block>
  T* at(game::IPoint c) const {
    return dynamic_cast<T*>(engine.getBlock(c));
  }
  // Surrounds c with `proto` on the given grid directions.
  void wall(game::IPoint c, std::initializer_list<int> dirs, const game::Block& proto) {
    for (int d : dirs) put(c.getDirPoint(d), proto);
  }
  // One update of the block in c, kept alive through it as the pass would.
  void tick(game::IPoint c) {
    game::BlockPtr b = engine.getBlockRef(c);
    if (b) b->update(engine);
  }
  void draws(std::initializer_list<float> v) { random.values.assign(v.begin(), v.end()); }
};

}  // namespace testing_support
