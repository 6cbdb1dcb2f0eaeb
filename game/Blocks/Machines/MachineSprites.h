// Procedural sprite sheets of the machine types: drawn once per type from its colour and
// look, published as the image resource "blocks/<name>" and shared by every cell.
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
