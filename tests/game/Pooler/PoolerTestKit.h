// Shared pieces of the sea-scene tests: a cargo-hold block type and drawing helpers.
#pragma once
#include <string>
#include <vector>

#include "tests/support/BlockTestKit.h"

namespace pooler_test {

using testing_support::KitBlock;

struct KitCargoHold : KitBlock<KitCargoHold> {
  static constexpr int kId = 60;
  static game::BlockType& row() {
    static game::BlockType t{.blockName = "cargoHold", .attributeCardName = "machine", .price = 5};
    return t;
  }
  KitCargoHold(int id, game::BlocksEngine* p, game::CellObjectId o) : KitBlock(id, p, o) {
    pState = game::PState::solid;
    density = 5.0f;
    heatCapacity = 400.0f;
    initBlock(row());
  }
  bool isCargohold() const override { return true; }
};

// Draws a picture into the grid: row 0 of `rows` is the top row, at grid row y0 + rows.size() - 1.
// '#' steel, 'c' cargo hold, 'a' air, 'w' water, ' ' or '.' empty.
inline void draw(testing_support::KitGrid& g, int x0, int y0, const std::vector<std::string>& rows) {
  const int h = static_cast<int>(rows.size());
  for (int r = 0; r < h; ++r)
    for (int i = 0; i < static_cast<int>(rows[r].size()); ++i) {
      const game::IPoint c{x0 + i, y0 + h - 1 - r};
      const game::Block* proto = nullptr;
      switch (rows[r][i]) {
        case '#': proto = &g.registry.steel(); break;
        case 'c': proto = g.registry.getBlockById(KitCargoHold::kId); break;
        case 'a': proto = &g.registry.air(); break;
        case 'w': proto = &g.registry.water(); break;
        default: break;
      }
      if (proto) g.engine.createBlock(c, *proto, false);
    }
}

inline void addCargoHold(testing_support::KitGrid& g) { g.registry.add<KitCargoHold>(KitCargoHold::kId); }

}  // namespace pooler_test
