// Solid materials from the table.
#include "game/Blocks/Materials/MaterialSolid.h"

#include "game/Blocks/Materials/MaterialRules.h"
#include "game/Utils/Log/Log.h"

namespace game {

namespace {
// Builds solid blocks from rows of the material table. The row is chosen by materialId_, which may
// differ from the block's own id, while the block type is still chosen by the block's own id. The
// constructor copies the constants; initMaterial later links the molten form and fills the
// corrosion reserve.
const SolidMaterial kNoRow{};
}

MaterialSolid::MaterialSolid(int id, BlocksEngine* parentObject, CellObjectId blockObject, int materialId)
    : SolidBlock(id, parentObject, blockObject), materialId_(static_cast<int16_t>(materialId)) {
  const SolidMaterial& r = row();
  // row() falls back to this one shared object, so comparing addresses is enough to detect a
  // missing row.
  if (&r == &kNoRow)
    Log::input().warn("block id " + std::to_string(id) + " is no solid material");
  else
    material::apply(*this, r);
  max_storeAir = r.airCap;
  isCanbeCorrosion = r.corrodes;
  isCanChangeRedAndCrackTexture = r.redCrack;
  if (id >= 0 && id < kBuiltInBlockCount) initBlock(builtInBlockType(id));
}

const SolidMaterial& MaterialSolid::row() const {
  const SolidMaterial* r = solidMaterial(materialId_);
  return r ? *r : kNoRow;
}

void MaterialSolid::initMaterial(IBlockRegistry& manager) {
  initSolidBlock(manager, row().meltsInto);
  // The reserve is read from the block's type, so the type must be set up before this call.
  corrosion = getType().maxCorrosion;
}

void MaterialSolid::describeType(BlockType& type) const {
  SolidBlock::describeType(type);
  const SolidMaterial& r = row();
  if (&r != &kNoRow) material::describe(type, r);
  type.meltingPoint = r.meltAt;
  type.maxPress = r.maxPress;
}

std::vector<SyntInfo> MaterialSolid::getSyntInfo(IBlockRegistry& manager) const {
  return material::syntInfo(*this, manager);
}

std::string MaterialSolid::getBasicInformation() const {
  std::string text = SolidBlock::getBasicInformation();
  if (row().calorificInfo) text += material::calorificText(calorific);
  return text;
}

}  // namespace game
