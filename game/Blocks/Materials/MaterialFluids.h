// Liquid, boiling and gas materials configured from their rows of the material table; the
// bases of the fluid materials that have rules of their own.
#pragma once
#include "game/Blocks/GasBlocks/GasBlock.h"
#include "game/Blocks/LiquidBlocks/LiquidBlock.h"
#include "game/Blocks/LiquidBlocks/MushyBlock.h"
#include "game/Blocks/Materials/MaterialTable.h"
#include "game/Blocks/Materials/MaterialType.h"

namespace game {

class MaterialLiquid : public LiquidBlock {
 public:
  MaterialLiquid(int id, BlocksEngine* parentObject, CellObjectId blockObject);
  BlockPtr clone(BlocksEngine* parentObject, IBlockRegistry& manager,
                 CellObjectId blockObject) const override {
    return cloneMaterial<MaterialLiquid>(*this, parentObject, manager, blockObject);
  }
  std::string getBasicInformation() const override;
  const LiquidMaterial& row() const;

  // A fresh clone's links by name; a liquid with a rare solid form draws it once per clone.
  void initMaterial(IBlockRegistry& manager);

 protected:
  void describeType(BlockType& type) const override;  // the row's colour
};

class MaterialMushy : public MushyBlock {
 public:
  MaterialMushy(int id, BlocksEngine* parentObject, CellObjectId blockObject);
  BlockPtr clone(BlocksEngine* parentObject, IBlockRegistry& manager,
                 CellObjectId blockObject) const override {
    return cloneMaterial<MaterialMushy>(*this, parentObject, manager, blockObject);
  }
  const MushyMaterial& row() const;

  // A fresh clone's links by name.
  void initMaterial(IBlockRegistry& manager);

 protected:
  void describeType(BlockType& type) const override;  // the row's colour
};

class MaterialGas : public GasBlock {
 public:
  MaterialGas(int id, BlocksEngine* parentObject, CellObjectId blockObject);
  BlockPtr clone(BlocksEngine* parentObject, IBlockRegistry& manager,
                 CellObjectId blockObject) const override {
    return cloneMaterial<MaterialGas>(*this, parentObject, manager, blockObject);
  }
  const GasMaterial& row() const;

  // A fresh clone's links by name.
  void initMaterial(IBlockRegistry& manager);

 protected:
  void describeType(BlockType& type) const override;  // the row's colour
};

}  // namespace game
