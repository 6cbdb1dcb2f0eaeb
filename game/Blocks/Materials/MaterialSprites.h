// Procedural sprite sheets of the material types and of the special cells (air, border,
// neutron, fire): one look per type from a table, drawn once at registration and shared by
// every cell. Solids hold four pictures (normal, cracked, glowing, both), the burning solids'
// second one burning, uranium a fifth (excited), a powder its heap at its recipe-icon index,
// fire its flames at 0 to 3; fluids and gases one.
#pragma once
#include <memory>

#include "game/Blocks/BlockSpriteSheet.h"

namespace game {

class Block;

class MaterialSprites {
 public:
  // The sheet of the type `type` is the prototype of; null for a name the table lacks.
  static std::shared_ptr<const BlockSpriteSheet> sheet(const Block& type);
};

}  // namespace game
