// The block class of a mod's block types: a solid whose constants come from the description
// the mod's code module registered (SubModBlock). The code is the game's, so a type outlives
// the module that described it.
#pragma once
#include <memory>
#include <string>

#include "game/Blocks/BlockType.h"
#include "game/Blocks/SolidBlocks/SolidBlock.h"

namespace game {

struct ModBlockSpec {
  std::string modName;
  BlockType type;  // completed at registration (describeType)
  float density = 1.0f;
  float transmissivity = 3.2f;
  float heatCapacity = 450.0f;
  std::string meltsInto = "null";
};

class ModSolidBlock : public SolidBlock {
 public:
  ModSolidBlock(std::shared_ptr<ModBlockSpec> spec, int id, BlocksEngine* parentObject,
                CellObjectId blockObject);

  const char* getModName() const override { return spec_->modName.c_str(); }
  BlockPtr clone(BlocksEngine* parentObject, IBlockRegistry& manager,
                 CellObjectId blockObject) const override;

 private:
  // Shared by the prototype and every placed block: the constants row lives as long as they do.
  std::shared_ptr<ModBlockSpec> spec_;
};

}  // namespace game
