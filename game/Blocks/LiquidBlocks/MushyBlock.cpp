// Boiling rules: flowing, liquefying, emitting gas children and the end of boiling.
#include "game/Blocks/LiquidBlocks/MushyBlock.h"

#include <algorithm>
#include <cstdint>

#include "game/Blocks/BlocksEngine.h"
#include "game/Blocks/FluidBlocks/FluidRules.h"
#include "game/Blocks/GasBlocks/GasBlock.h"
#include "game/Blocks/IBlockRegistry.h"
#include "game/Utils/IUtils.h"

namespace game {

// Turns a boiling cell step by step into gas. Each main pass moves the cell, spreads pressure and
// releases compressed children, then either turns it back into liquid or emits at most one gas
// portion. Portions go into air above, are compressed into the cell itself, or, for the last one,
// may take over the cell. Once none are left, a compressed child or air replaces it. Compressed
// children still held are handed to a liquid or gas successor.
MushyBlock::MushyBlock(int id, BlocksEngine* parentObject, CellObjectId blockObject)
    : LiquidBlock(id, parentObject, blockObject) {
  canStoreInTag = 0;
  pState = PState::mushy;
}

// Only the liquid and gas links are set; the inherited mushy and solid links are not needed, since
// update runs neither the boiling nor the freezing rule of LiquidBlock.
void MushyBlock::initMushyBlock(IBlockRegistry& manager, float boiling, std::string_view liquidName,
                                std::string_view gasName) {
  boilingPoint = boiling;
  dynamicBoilingPoint = boiling;
  liquidLink.set(fluid::resolveLink(manager, liquidName));
  gasLink.set(fluid::resolveLink(manager, gasName));
}

void MushyBlock::initMushyBlock(IBlockRegistry& manager, const MushyPhase& phase) {
  initMushyBlock(manager, phase.boilingPoint, phase.liquidBlockName, phase.gasBlockName);
}

void MushyBlock::setGasChildCount(int count) {
  gasChildCount = static_cast<int16_t>(count);
  totalGasChildCount = static_cast<int16_t>(count);
}

void handCompressChildren(Block& to, CompressChildren& children) {
  if (children.empty()) return;
  // This cast also matches a MushyBlock, which is a LiquidBlock.
  if (auto* liquid = dynamic_cast<LiquidBlock*>(&to))
    liquid->setCompressChildren(children);
  else if (auto* gas = dynamic_cast<GasBlock*>(&to))
    gas->setCompressChildren(children);
  // A solid takes none; they leave with the finished cell.
}

// ---- main pass --------------------------------------------------------------------------

void MushyBlock::update(BlocksEngine& engine) {
  // Block::update is not called here, so the heat-map colouring has to be invoked directly.
  heatMapRule();
  liquildMoveRule(engine);
  liquildPressRule(engine);
  liquildCompressChildRealseRule(engine);
  if (mushyLiquefyingRule(engine)) return;
  mushyCreateGasRule(engine);
}

bool MushyBlock::mushyLiquefyingRule(BlocksEngine& engine) {
  // Compares with the fixed boiling point, not the pressure-dependent one. A liquid that boiled at
  // 124.9 under pressure therefore stays mushy until it falls below its plain point.
  if (!liquidLink || !(temperature < boilingPoint)) return false;
  const Block* proto = liquidBlockStatic();
  if (!proto) return false;
  const BlockPtr self = selfRef();
  Block* l = engine.createBlock(coor, *proto, false);
  if (!l) return false;
  l->press = press;
  l->calorific = fluid::shareOf(calorific, totalGasChildCount);
  // Only the portions left are carried over, so gas already emitted is not emitted again after a
  // second boiling.
  if (auto* liquid = dynamic_cast<LiquidBlock*>(l)) liquid->gasChildCount = gasChildCount;
  // Boiling took off 0.1 and this gives back 0.099, so each round trip leaves the liquid 0.001
  // lighter: 1.0 becomes 0.9, then 0.999.
  l->density = density + 0.1f - 0.001f;
  handCompressChildren(*l, compressChildren);
  return true;
}

void MushyBlock::mushyCreateGasRule(BlocksEngine& engine) {
  if (!gasLink) return;
  if (gasChildCount <= 0) {
    mushyBolingRealseChildrensMethod(engine);
    return;
  }
  // Uses the grid's up direction; the ship's inversion plays no part here.
  Block* u = getNeighborBlock(Dir::up);
  if (u && u->isAir()) {
    createGasMethod(engine, u->coor, false);
    return;
  }
  if (u && u->isLiquidOrMushy()) return;  // nothing rises under a liquid
  // The last portion takes over this cell instead of being compressed into it, and inherits the
  // compressed children.
  if (gasChildCount == 1) {
    // createGasMethod drops its own reference on return, but compressChildren is still read
    // afterwards.
    const BlockPtr self = selfRef();
    if (GasBlock* g = createGasMethod(engine, coor, false)) handCompressChildren(*g, compressChildren);
    return;
  }
  createGasMethod(engine, coor, true);
}

GasBlock* MushyBlock::createGasMethod(BlocksEngine& engine, IPoint at, bool compressSelf) {
  // A child made in this very cell replaces it: stay alive to finish the split.
  const Block* proto = gasBlockStatic();
  if (!proto) return nullptr;
  const BlockPtr self = selfRef();
  BlockPtr kept;
  Block* child = nullptr;
  if (compressSelf) {
    kept = engine.createCompressBlock(*proto, *this);
    child = kept.get();
  } else {
    child = engine.createBlock(at, *proto, false);
    if (child) child->press = press;
  }
  auto* gas = dynamic_cast<GasBlock*>(child);
  if (!gas) return nullptr;
  const float a = fluid::shareOf(calorific, totalGasChildCount);
  calorific -= a;
  gas->calorific = a;
  // Numbered before the count falls: with 4 portions the first child gets 4 and the last gets 1.
  gas->setAtChildrensIndex(gasChildCount);
  gas->density = fluid::shareOf(density, totalGasChildCount);
  PreBlockTemperature::SeparationTemperatureCalculation(*this, *gas);
  gasChildCount -= 1;
  // A count of 1 means only this local pointer holds the child. The portion count and calorific
  // value have already been reduced and are not restored.
  if (compressSelf && kept.use_count() == 1) {
    // A full cell did not keep it: the portion is lost, and so is its cell object.
    kept->clear(true);
    return nullptr;
  }
  return gas;
}

// Reached with no portions left, for instance the pass after the last one went into air above.
void MushyBlock::mushyBolingRealseChildrensMethod(BlocksEngine& engine) {
  const BlockPtr self = selfRef();
  if (BlockPtr child = popLastCompressChild()) {
    // Popping leaves the pressure alone, so the 100 this child added when it was compressed is
    // taken off here.
    press -= 100.0f;
    // The reference is taken before the pointer is moved away, because the remaining children are
    // handed over after placement.
    Block& placed = *child;
    engine.placeBlock(coor, std::move(child));
    handCompressChildren(placed, compressChildren);
    return;
  }
  const Block* air = engine.getBlocksManager().getBlockById(0);
  if (air) engine.createBlock(coor, *air, press, false);
}

// ---- save record ------------------------------------------------------------------------

Block::JsonWriter& MushyBlock::onWorldModeSave(JsonWriter& writer) {
  Block::onWorldModeSave(writer);
  IUtils::keyValue2Writer(writer, "gasChildCount", gasChildCount);
  IUtils::keyValue2Writer(writer, "totalGasChildCount", totalGasChildCount);
  IUtils::keyValue2Writer(writer, "boilingPoint", boilingPoint);
  // Links are saved as block ids, not names; onWorldModeLoad reads the same keys.
  IUtils::keyValue2Writer(writer, "gasBlockStatic", static_cast<int>(gasLink.id));
  IUtils::keyValue2Writer(writer, "liquidBlock", static_cast<int>(liquidLink.id));
  return writer;
}

void MushyBlock::onWorldModeLoad(const JsonData& blockData, IPoint at) {
  Block::onWorldModeLoad(blockData, at);
  // A file's counts are held to what boiling can make: at least one portion in all and no more
  // left than that, so every share stays a positive part of the cell.
  const int total = std::clamp(IUtils::getJsonValue2Int(blockData, "totalGasChildCount"), 1, INT16_MAX);
  totalGasChildCount = static_cast<int16_t>(total);
  // The total is clamped first because it bounds this count: a file with total 0 and 3 left loads
  // as 1 and 1. Zero left is valid and leads to the end of boiling.
  gasChildCount =
      static_cast<int16_t>(std::clamp(IUtils::getJsonValue2Int(blockData, "gasChildCount"), 0, total));
  boilingPoint = IUtils::getJsonValue2Float(blockData, "boilingPoint");
  gasLink.setId(fluid::readLinkId(blockData, "gasBlockStatic"));
  liquidLink.setId(fluid::readLinkId(blockData, "liquidBlock"));
}

}  // namespace game
