// Fluid materials from the table.
#include "game/Blocks/Materials/MaterialFluids.h"

#include "game/Blocks/BlocksEngine.h"
#include "game/Blocks/IRandomSource.h"
#include "game/Blocks/Materials/MaterialRules.h"
#include "game/Utils/Log/Log.h"

namespace game {

namespace {

// Builds liquid, boiling and gas blocks from their rows of the material table. The constructors
// copy a row's constants into the block, and initMaterial later turns the names of the other
// phases into links, which needs a registry that has finished registering. An id without a row
// shares one of these empty rows, so row() can return a reference in every case.
const LiquidMaterial kNoLiquid{};
const MushyMaterial kNoMushy{};
const GasMaterial kNoGas{};

// The row of a built-in id, or the empty row (logged) for an id of another phase.
template <class Row>
const Row& rowOr(const Row* row, const Row& none, int id) {
  if (row) return *row;
  Log::input().warn("block id " + std::to_string(id) + " is no material of this phase");
  return none;
}

// A row with a negative id counts as empty and leaves the block's own constants alone. Ids outside
// the built-in range get no initBlock call, since builtInBlockType is asked for built-in ids only.
template <class Row>
void configure(Block& b, const Row& r) {
  if (r.id >= 0) material::apply(b, r);
  if (b.blockId >= 0 && b.blockId < kBuiltInBlockCount) b.initBlock(builtInBlockType(b.blockId));
}

}  // namespace

// ---- liquids ----------------------------------------------------------------------------

MaterialLiquid::MaterialLiquid(int id, BlocksEngine* parentObject, CellObjectId blockObject)
    : LiquidBlock(id, parentObject, blockObject) {
  configure(*this, rowOr(liquidMaterial(id), kNoLiquid, id));
}

const LiquidMaterial& MaterialLiquid::row() const {
  const LiquidMaterial* r = liquidMaterial(blockId);
  return r ? *r : kNoLiquid;
}

void MaterialLiquid::initMaterial(IBlockRegistry& manager) {
  const LiquidMaterial& r = row();
  // The base gets "null" for both phase names; the two links are set below through material::link,
  // which reports a missing name once.
  initLiquidBlock(manager, r.boilsAt, r.freezesAt, "null", "null", r.gasChildren);
  maxDynamicBoilingPoint = r.maxDynBoil;
  mushyLink.set(material::link(manager, r.boilingForm));
  const char* solid = r.solidForm;
  // The chance is tested before the random source is touched, so liquids without a rare form, and
  // blocks without a grid, draw no number. With a chance of 0.1, a draw of 0.05 picks the rare
  // form and 0.1 the usual one.
  if (r.rareSolidChance > 0 && grid && grid->random().value() < r.rareSolidChance) solid = r.rareSolidForm;
  solidLink.set(material::link(manager, solid));
}

void MaterialLiquid::describeType(BlockType& type) const {
  LiquidBlock::describeType(type);
  // The check keeps an empty row's colour from replacing what the base class described.
  if (row().id >= 0) material::describe(type, row());
}

std::string MaterialLiquid::getBasicInformation() const {
  std::string text = LiquidBlock::getBasicInformation();
  if (row().calorificInfo) text += material::calorificText(calorific);
  return text;
}

// ---- boiling forms ----------------------------------------------------------------------

MaterialMushy::MaterialMushy(int id, BlocksEngine* parentObject, CellObjectId blockObject)
    : MushyBlock(id, parentObject, blockObject) {
  configure(*this, rowOr(mushyMaterial(id), kNoMushy, id));
}

const MushyMaterial& MaterialMushy::row() const {
  const MushyMaterial* r = mushyMaterial(blockId);
  return r ? *r : kNoMushy;
}

void MaterialMushy::initMaterial(IBlockRegistry& manager) {
  const MushyMaterial& r = row();
  initMushyBlock(manager, r.boilsAt, "null", "null");
  liquidLink.set(material::link(manager, r.liquidForm));
  gasLink.set(material::link(manager, r.gasForm));
}

void MaterialMushy::describeType(BlockType& type) const {
  MushyBlock::describeType(type);
  if (row().id >= 0) material::describe(type, row());
}

// ---- gases ------------------------------------------------------------------------------

MaterialGas::MaterialGas(int id, BlocksEngine* parentObject, CellObjectId blockObject)
    : GasBlock(id, parentObject, blockObject) {
  // The row is fetched once for both uses, because rowOr logs a warning on each miss.
  const GasMaterial& r = rowOr(gasMaterial(id), kNoGas, id);
  max_storeAir = r.airCap;
  configure(*this, r);
}

const GasMaterial& MaterialGas::row() const {
  const GasMaterial* r = gasMaterial(blockId);
  return r ? *r : kNoGas;
}

void MaterialGas::initMaterial(IBlockRegistry& manager) {
  const GasMaterial& r = row();
  initGasBlock(manager, r.condensesBelow, "null");
  liquidLink.set(material::link(manager, r.liquidForm));
}

void MaterialGas::describeType(BlockType& type) const {
  GasBlock::describeType(type);
  if (row().id >= 0) material::describe(type, row());
}

}  // namespace game
