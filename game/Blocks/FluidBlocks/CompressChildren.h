// The compressed children of a fluid cell: whole blocks pressed into it, a stack of at most
// 50. One byte per cell (the count); the stack itself lives in a table keyed by this object
// (main thread only), made when the first child comes, freed when the last leaves, and
// handed on whole when the cell changes phase.
#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "game/Blocks/BasicBlocks/PreBlock.h"

namespace game {

class CompressChildren {
 public:
  static constexpr int MAX_COM_CHILDREN = 50;

  CompressChildren() = default;
  // Children still held are let go (their holder retires them first).
  ~CompressChildren();
  CompressChildren(const CompressChildren&) = delete;
  CompressChildren& operator=(const CompressChildren&) = delete;

  int count() const { return count_; }
  bool empty() const { return count() == 0; }
  bool full() const { return count() >= MAX_COM_CHILDREN; }
  // False (and nothing kept) when 50 are held.
  bool push(BlockPtr child);
  // The top child (its slot emptied), or null.
  BlockPtr pop();
  // Takes the other's stack; the other is left empty.
  void takeFrom(CompressChildren& other);
  // ---- the holder's side (pressure + 100 per child held) ----------------------------
  // Pushes the child and raises the holder's pressure; false when full.
  bool accept(Block& holder, BlockPtr child);
  // The top child, its view switched to the heat map or back (it rejoins the grid soon).
  BlockPtr popShown(bool heatMapOn);
  // The top child into the holder's neighbour in grid direction dir when that is air
  // (the air retired; holder's pressure - 100).
  void releaseInto(BlocksEngine& engine, Block& holder, int dir, bool heatMapOn);

  // Retires every held child with its cell object. `gridAlive` false: the grid is gone, so
  // the children must not reach back into it.
  void retireAll(bool gridAlive);

 private:
  using Stack = std::array<BlockPtr, MAX_COM_CHILDREN>;
  Stack* stack() const;
  uint8_t count_ = 0;
};

}  // namespace game
