/*
 * Builds a ship on a temporary 200 x 200 block grid and returns it as design text. The order
 * matters: cells outside the hull are emptied, then skin and filling are laid, then the tower, and
 * the devices come last because they go onto cells those passes have prepared.
 */
#include "DemoShip.h"

#include <memory>

#include "game/Blocks/BasicBlocks/Block.h"
#include "game/Blocks/BlocksEngine.h"
#include "game/Blocks/BlocksManager.h"
#include "game/Pooler/ShipFiles/ShipDesign.h"

namespace snapshot {

std::string demoShipDesign() {
  std::shared_ptr<game::BlocksManager> registry = game::BlocksManager::shared();
  // The grid gets a raw pointer, so the shared registry is declared first and outlives it.
  game::BlocksEngine grid({.mapSize = {200, 200}, .registry = registry.get()});
  constexpr int x0 = 88, y0 = 94, w = 26, h = 11;  // the hull's box
  auto put = [&](game::IPoint c, const char* name) {
    // A name the registry doesn't know is skipped silently, leaving the cell as it was.
    if (const game::Block* proto = registry->getBlockByName(name)) {
      if (game::Block* b = grid.createBlockBase(c, *proto, true)) {
        b->setTemperature(25);
        b->onBuilderModeCreated();
      }
    }
  };
  for (int x = 0; x < 200; ++x)
    for (int y = 0; y < 200; ++y) {
      const bool inBox = x >= x0 && x < x0 + w && y >= y0 && y < y0 + h;
      const bool nose = x == x0 + w - 1 && (y == y0 || y == y0 + h - 1);  // rounded bow corners
      if (!inBox || nose) grid.setBlock({x, y}, nullptr);
    }
  for (int x = x0; x < x0 + w; ++x)
    for (int y = y0; y < y0 + h; ++y) {
      // Has to match the nose test above, or the emptied corners (113, 94) and (113, 104) would be
      // filled again.
      if ((x == x0 + w - 1 && (y == y0 || y == y0 + h - 1))) continue;
      const bool skin = x == x0 || y == y0 || y == y0 + h - 1 || x == x0 + w - 1 ||
                        (x == x0 + w - 2 && (y == y0 || y == y0 + h - 1));
      // Row 94 is the bottom skin, so water fills rows 95 and 96 and air the rows above.
      put({x, y}, skin ? "steel" : (y <= y0 + 2 ? "water" : "air"));
    }
  // A conning tower on top.
  for (int x = x0 + 14; x < x0 + 19; ++x)
    for (int y = y0 + h; y < y0 + h + 4; ++y)
      put({x, y}, x == x0 + 14 || x == x0 + 18 || y == y0 + h + 3 ? "steel" : "air");
  put({x0 + 16, y0 + h + 1}, "wireless");
  for (int x = x0 + 3; x < x0 + 9; ++x) put({x, y0 + 4}, "battery");
  put({x0 + 10, y0 + 5}, "electorEngine");
  for (int x = x0 + 1; x < x0 + 3; ++x) put({x, y0 + 5}, "shaft");
  // Shares row 99 with the engine and shaft, but at x = 87 it sits just outside the skin column at
  // 88.
  put({x0 - 1, y0 + 5}, "propeller");
  put({x0 + 20, y0 + 6}, "searchlight");
  put({x0 + 5, y0 + 7}, "torpedp");
  return game::ShipDesign::fromGrid(grid).toText();
}

}  // namespace snapshot
