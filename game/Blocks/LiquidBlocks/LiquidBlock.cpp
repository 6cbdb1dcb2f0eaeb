// Liquid rules: boiling, freezing, moving, pressure and the release of compressed children.
#include "game/Blocks/LiquidBlocks/LiquidBlock.h"

#include "game/Blocks/BlocksEngine.h"
#include "game/Blocks/FluidBlocks/FluidRules.h"
#include "game/Blocks/IRandomSource.h"
#include "game/Blocks/ISeaServices.h"
#include "game/Blocks/LiquidBlocks/MushyBlock.h"
#include "game/Utils/Lang/ILang.h"
#include "game/Utils/Log/Log.h"

namespace game {

// Runs a liquid cell in two passes. The thread pass exchanges heat and pressure with the
// neighbours and derives the boiling point from the new pressure; the main pass then tests
// boiling, freezing, movement and the release of compressed children, in that order. A phase
// change replaces this cell in the grid, so it ends the main pass, and the rule holds a reference
// to itself while it still reads its own fields. Compressed children pass to the boiling cell but
// not to a frozen one.
LiquidBlock::LiquidBlock(int id, BlocksEngine* parentObject, CellObjectId blockObject)
    : Block(id, parentObject, blockObject) {
  m_isFluid = true;
  canStoreInTag = 2;
  pState = PState::liquild;
}

// Children still held when the cell goes (a frozen cell, a discarded grid) leave with it.
LiquidBlock::~LiquidBlock() { compressChildren.retireAll(grid != nullptr); }

// The dynamic boiling point starts at the plain one and holds until liquildPressBoilingPointRule
// first recomputes it from pressure. A phase whose link stays unset is skipped by its rule. The
// cap is not touched here; only the overload taking a row sets it.
void LiquidBlock::initLiquidBlock(IBlockRegistry& manager, float boiling, float freezing,
                                  std::string_view mushyName, std::string_view solidName, int children) {
  boilingPoint = boiling;
  dynamicBoilingPoint = boiling;
  freezingPoint = freezing;
  mushyLink.set(fluid::resolveLink(manager, mushyName));
  solidLink.set(fluid::resolveLink(manager, solidName));
  gasChildCount = static_cast<int16_t>(children);
  totalGasChildCount = static_cast<int16_t>(children);
}

void LiquidBlock::initLiquidBlock(IBlockRegistry& manager, const LiquidPhase& phase) {
  initLiquidBlock(manager, phase.boilingPoint, phase.freezingPoint, phase.mushyBlockName,
                  phase.solidBlockName, phase.gasChildCount);
  maxDynamicBoilingPoint = phase.maxDynamicBoilingPoint;
}

// ---- main pass --------------------------------------------------------------------------

void LiquidBlock::update(BlocksEngine& engine) {
  Block::update(engine);
  // A true result means this cell has been replaced, so no later rule may run on it.
  if (liquildBoilRule(engine)) return;
  if (liquildFreezingRule(engine)) return;
  liquildMoveRule(engine);
  liquildCompressChildRealseRule(engine);
}

bool LiquidBlock::liquildBoilRule(BlocksEngine& engine) {
  if (!mushyLink || !(temperature > dynamicBoilingPoint)) return false;
  const Block* proto = mushyBlockStatic();
  if (!proto) return false;
  // createBlock puts another block in this cell; without this reference the object could be gone
  // before its values are copied below.
  const BlockPtr self = selfRef();
  Block* m = engine.createBlock(coor, *proto, press, true);
  auto* mushy = dynamic_cast<MushyBlock*>(m);
  if (!mushy) {
    Log::input().info("mushyBlock == null");
    // The cell was already replaced, so the pass must end although the new block is no MushyBlock.
    return true;
  }
  mushy->density = density - 0.1f;
  mushy->transmissivity = transmissivity;
  mushy->calorific = calorific;
  mushy->heatCapacity = heatCapacity;
  // On a MushyBlock this sets both the portions left and the total, so a liquid with 2 portions
  // left boils in 2 portions.
  mushy->setGasChildCount(gasChildCount);
  mushy->setHeatQuantity(heatQuantity);
  mushy->setCompressChildren(compressChildren);
  return true;
}

bool LiquidBlock::liquildFreezingRule(BlocksEngine& engine) {
  if (!solidLink || !(temperature < freezingPoint)) return false;
  const Block* proto = solidBlockStatic();
  if (!proto) return false;
  // The children are not handed on: they leave with this cell.
  const BlockPtr self = selfRef();
  engine.createBlock(coor, *proto, press, true);
  return true;
}

void LiquidBlock::moveLeft() {
  moveToByDir(Dir::left);
  moveTrend = Dir::left;
}

void LiquidBlock::moveRight() {
  moveToByDir(Dir::right);
  moveTrend = Dir::right;
}

void LiquidBlock::liquildMoveRule(BlocksEngine& engine) {
  // Sits out one pass after rising past a heavier liquid, then clears the flag.
  if (limitMoved) {
    limitMoved = false;
    return;
  }
  const ISeaServices& s = sea();
  const float inversion = s.inversion();
  // Down and up follow the ship's inversion, while left and right below stay grid directions.
  const fluid::Neighbours around(*this);
  Block* d = around[fluid::downDir(inversion)];
  if (d && d->equalPState(PState::gas)) {
    moveTo(d->coor);
    moveTrend = 0;
    return;
  }
  Block* u = around[fluid::upDir(inversion)];
  // This cell rises past a liquid or boiling cell holding fewer compressed children, or past a
  // denser liquid. The density test leaves out boiling cells.
  if (u && ((u->isLiquidOrMushy() && u->getCompressChildrenCount() < getCompressChildrenCount()) ||
            (u->equalPState(PState::liquild) && u->getDensity() > getDensity()))) {
    moveTo(u->coor);
    moveTrend = 0;
    limitMoved = true;
    return;
  }
  Block* l = around[Dir::left];
  Block* r = around[Dir::right];
  // Without a block on both sides there is no sideways flow, even if one side is open.
  if (!l || !r) return;
  // With the same kind on both sides the liquid keeps its last direction, so it does not jitter; a
  // trend of 0 draws one at random.
  if ((l->isAir() && r->isAir()) || (l->isFluid() && r->isFluid())) {
    if (moveTrend == Dir::left)
      moveLeft();
    else if (moveTrend == Dir::right)
      moveRight();
    else if (moveTrend == 0) {
      if (engine.random().value() > 0.5f)
        moveRight();
      else
        moveLeft();
    }
    return;
  }
  IRandomSource& random = engine.random();
  // About one pass in ten the liquid rests and forgets its direction.
  if (random.value() > 0.9f) {
    moveTrend = 0;
    return;
  }
  const float pitch = s.pitch();
  // The second draw happens only near level, because the pitch tests come first; reordering them
  // changes the sequence of draws in a seeded run.
  if (pitch >= -0.2f && pitch <= 0.2f && random.value() > 0.5f) {
    if (l->isAir())
      moveLeft();
    else if (r->isAir())
      moveRight();
    // Ends the move even when neither side is air, so denser neighbours are considered only in the
    // other near-level passes or on a tilt.
    return;
  }
  // A pitch above 0.2 stops flow into gas on the left, one below -0.2 stops it on the right. At
  // 0.5, with gas on the left only, the cell stays put. A denser fluid is passed at any pitch, and
  // left is tested first.
  if ((l->equalPState(PState::gas) && pitch <= 0.2f) || (l->isFluid() && l->getDensity() > getDensity()))
    moveLeft();
  else if ((r->equalPState(PState::gas) && pitch >= -0.2f) ||
           (r->isFluid() && r->getDensity() > getDensity()))
    moveRight();
}

// ---- compressed children ----------------------------------------------------------------

bool LiquidBlock::addCompressChild(const BlockPtr& child) {
  return child && !child->isNeedDelete() && compressChildren.accept(*this, child);
}

BlockPtr LiquidBlock::popLastCompressChild() { return compressChildren.popShown(sea().heatMapMode() > 0); }

void LiquidBlock::realseAllCompressChild() { compressChildren.retireAll(true); }

void LiquidBlock::liquildCompressChildRealseRule(BlocksEngine& engine) {
  if (compressChildren.empty()) return;
  // Up gets the first chance to receive a child and down the last. The list is tested for
  // emptiness once, not between directions.
  for (int dir : {Dir::up, Dir::right, Dir::left, Dir::down}) liquildCompressChildRealseMethod(engine, dir);
}

void LiquidBlock::liquildCompressChildRealseMethod(BlocksEngine& engine, int dir) {
  compressChildren.releaseInto(engine, *this, dir, sea().heatMapMode() > 0);
}

// ---- thread pass ------------------------------------------------------------------------

void LiquidBlock::threadUpdate(BlocksEngine& engine) {
  // One fetch of the four neighbours for heat and pressure: the thread pass moves no block.
  Block* around[4];
  if (engine.interiorNeighbours(coor, around)) {
    exchangeHeatAround(*this, around, engine.heatCoefficient());
    fluid::pressAround(*this, around, 0.5f);
  } else {
    temperatureRule(engine);
    liquildPressRule(engine);
  }
  // Must follow the pressure step so that the next boiling test uses the pressure just computed.
  liquildPressBoilingPointRule();
}

void LiquidBlock::liquildPressRule(BlocksEngine& engine) { fluid::pressRule(engine, *this, 0.5f); }

void LiquidBlock::pressCalculateMethod(int dir) { fluid::pressCalculate(*this, getNeighborBlock(dir), 0.5f); }

void LiquidBlock::liquildPressBoilingPointRule() {
  // At pressure 100 the boiling point is the plain one. With a plain point of 100, pressure 300
  // gives 100 + 200 * 0.1245 = 124.9 and pressure 0 gives 87.55. Only the upper end is capped.
  dynamicBoilingPoint = boilingPoint + (press - 100.0f) * 0.1245f;
  if (dynamicBoilingPoint > maxDynamicBoilingPoint) dynamicBoilingPoint = maxDynamicBoilingPoint;
}

// ---- texts ------------------------------------------------------------------------------

std::string LiquidBlock::getBasicInformation() const {
  return Block::getBasicInformation() + "," + ILang::get("boiling point", "menu") + ":" +
         floatText(boilingPoint) + "," + ILang::get("freezing point", "menu") + ":" +
         floatText(freezingPoint) + "," + ILang::get("Mass", "menu") + ":" + floatText(getMass());
}

}  // namespace game
