// Constants of one block type, kept once per type and shared by its prototype and every
// placed block: names, palette card, price, colours and the sprite sheet. A row is written
// only when its type is registered (Block::makePrototype: the table's columns, then the
// class's describeType); blocks read it through a const pointer.
#pragma once
#include <glm/vec4.hpp>
#include <memory>
#include <string>

#include "game/Blocks/BlockSpriteSheet.h"

namespace game {

struct BlockType {
  std::string blockName{};                 // registered name, sprite name and language key
  std::string attributeCardName = "null";  // builder palette card; "null" = not offered
  int price = 1;
  int quality = 2;
  glm::vec4 thumbnailColor{1, 1, 0, 1};
  glm::vec4 normalColor{1, 1, 1, 1};
  int canStoreInTag = -1;     // -1: the block's constructor decides
  bool rootUnlock = false;    // available without research
  bool storeUnlimit = false;  // unlimited main-station stock

  // Solid types: melting point and breaking pressure, and the corrosion reserve at play start.
  float meltingPoint = 0.0f;
  float maxPress = 0.0f;
  float maxCorrosion = 100.0f;

  // Filled when the type is registered.
  std::string texturePath{};
  std::shared_ptr<const BlockSpriteSheet> sprites{};
};

}  // namespace game
