// The block id table: ids 0-181 in registration order, stored in every design and save, with
// each type's palette card, store tag, career flags and the main station's starting stock.
// A row's factory is set once the type's class exists; mods continue from 182.
#pragma once
#include <span>

#include "game/Blocks/BasicBlocks/Block.h"

namespace game {

// Builds a type's first instance (id, no grid, no cell object); the registry clones it.
using BlockFactory = BlockPtr (*)(int id);

struct BlockIdRow {
  const char* name = "";
  const char* card = "null";     // builder palette card; "null": not offered
  int storeTag = 1;              // 0 not storable, 1 solid store, 2 liquid or gas tank
  bool rootUnlock = false;       // available without research
  bool storeUnlimit = false;     // unlimited main-station stock
  bool collectsScience = false;  // a sample-collecting type
  int startStock = 0;            // main-station stock when no station was saved
  BlockFactory make = nullptr;
};

inline constexpr int kBuiltInBlockCount = 182;

std::span<const BlockIdRow> blockIdTable();
// The shared constants row of a built-in id: name, card, store tag and flags from the table,
// the rest written by the type's registration (Block::makePrototype). Read-only to everyone else.
const BlockType& builtInBlockType(int id);

template <class T>
BlockPtr makeBlock(int id) {
  return std::make_shared<T>(id, nullptr, CellObjectId{});
}

}  // namespace game
