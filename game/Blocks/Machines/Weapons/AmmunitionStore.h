// What the racks and boxes share: visiting the cells of a store column by column from its
// origin, and telling a loose piece of a broken store apart from its origin.
#pragma once
#include "game/Blocks/SolidBlocks/LargeBlock.h"
#include "game/Utils/IUtils.h"

namespace game {

struct AmmunitionStore {
  // Calls f on every cell of the store that still holds it, column by column, bottom to
  // top, the origin first.
  template <class T, class F>
  static void eachCell(T& store, F&& f) {
    const IPoint size = store.getSize();
    for (int i = 0; i < size.x; ++i)
      for (int j = 0; j < size.y; ++j) {
        T* cell = store.template cellAt<T>({i, j});
        if (cell && cell->getOffset() == IPoint{i, j}) f(*cell);
      }
  }
  // A cell saved broken that was not its store's origin: it holds no ammunition of its own.
  static bool isLoosePiece(const LargeBlock& cell, const Block::JsonData& blockData) {
    return cell.getIsBroken() && !IUtils::getJsonValue2Bool(blockData, "io", false);
  }
};

}  // namespace game
