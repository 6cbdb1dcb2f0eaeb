// What a block asks of the ship builder while it is placed or deleted: the cover mode and
// the builder's deletion of a cell. The defaults are the answers without a builder scene.
#pragma once
#include "game/Utils/IPoint.h"

namespace game {

class BlocksEngine;

class IBuilderServices {
 public:
  virtual ~IBuilderServices() = default;
  // Cover mode: placing a block replaces what is in its way.
  virtual bool isCanCover() const { return false; }
  // Deletes the block in the cell the builder's way: its onBuilderModeDeleted, then it is
  // retired with its cell object destroyed and the cell left empty. Nothing for an empty cell.
  virtual void delBlock(BlocksEngine& grid, IPoint coor);
};

}  // namespace game
