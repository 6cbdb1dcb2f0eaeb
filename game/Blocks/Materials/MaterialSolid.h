// A solid material configured from its row of the material table; the base of the solid
// materials that have rules of their own.
#pragma once
#include "game/Blocks/Materials/MaterialTable.h"
#include "game/Blocks/Materials/MaterialType.h"
#include "game/Blocks/SolidBlocks/SolidBlock.h"

namespace game {

class MaterialSolid : public SolidBlock {
 public:
  MaterialSolid(int id, BlocksEngine* parentObject, CellObjectId blockObject)
      : MaterialSolid(id, parentObject, blockObject, id) {}
  // A type made of another's matter (the wooden cargo hold) takes that material's row.
  MaterialSolid(int id, BlocksEngine* parentObject, CellObjectId blockObject, int materialId);

  BlockPtr clone(BlocksEngine* parentObject, IBlockRegistry& manager,
                 CellObjectId blockObject) const override {
    return cloneMaterial<MaterialSolid>(*this, parentObject, manager, blockObject);
  }
  int getSyntIconSpriteIndex() const override { return row().syntIcon; }
  std::vector<SyntInfo> getSyntInfo(IBlockRegistry& manager) const override;
  std::string getBasicInformation() const override;

  const SolidMaterial& row() const;
  // The id whose material rows give this block's constants (its own id unless made of another's matter).
  int materialId() const { return materialId_; }

  // A fresh clone's molten form and a full corrosion reserve: a solid formed during play
  // (frozen, reduced, charred) corrodes like one placed at start.
  void initMaterial(IBlockRegistry& manager);

 protected:
  // The row's colour, melting point and breaking pressure.
  void describeType(BlockType& type) const override;

 private:
  int16_t materialId_;
};

}  // namespace game
