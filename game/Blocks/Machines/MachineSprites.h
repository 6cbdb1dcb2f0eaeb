// Procedural sprite sheets of the machine types: drawn once per type from its row's colour,
// size and look, published as the image resource "blocks/<name>" and shared by every cell.
// Every machine sits in one steel frame (around the whole machine for a large one); gates
// and relays carry their symbol on it, with marks on the sides they read and write.
#pragma once
#include <memory>
#include <string>

#include "game/Blocks/BlockSpriteSheet.h"
#include "game/Blocks/Machines/MachineSpec.h"

namespace game {

class MachineSprites {
 public:
  // The sheet of the type named, made on first use.
  static std::shared_ptr<const BlockSpriteSheet> sheet(const std::string& name, const MachineSpec& spec);
};

}  // namespace game
