// Gas rules: condensing, moving, pressure, the release of compressed children and the list
// of fuel gases.
#include "game/Blocks/GasBlocks/GasBlock.h"

#include <algorithm>

#include "game/Blocks/BlocksEngine.h"
#include "game/Blocks/FluidBlocks/FluidRules.h"
#include "game/Blocks/IBlockRegistry.h"
#include "game/Blocks/IRandomSource.h"
#include "game/Blocks/ISeaServices.h"
#include "game/Blocks/LiquidBlocks/MushyBlock.h"
#include "game/Utils/IUtils.h"

namespace game {

// Runs a gas cell's tick: condensing is tried first and ends the update when it succeeds;
// otherwise the gas moves, spreads pressure and releases held children into adjacent air. The
// thread pass repeats only heat and pressure and moves nothing. Each held child accounts for 100
// of the cell's pressure, so pushing and releasing adjust both together. Fuel gases sit in one
// shared list of raw pointers, mirrored by a flag in each gas.
GasBlock::GasBlock(int id, BlocksEngine* parentObject, CellObjectId blockObject)
    : Block(id, parentObject, blockObject) {
  m_isFluid = true;
  canStoreInTag = 0;
  pState = PState::gas;
  penetrationRate = 0.98f;
}

GasBlock::~GasBlock() {
  // The fuel list doesn't own its gases, so one being freed has to leave it or getGasFuel could
  // return a dangling pointer.
  if (listedAsFuel) removeGasFuel(this);
  compressChildren.retireAll(grid != nullptr);
}

void GasBlock::initGasBlock(IBlockRegistry& manager, float boiling, std::string_view liquidName) {
  boilingPoint = boiling;
  liquidLink.set(fluid::resolveLink(manager, liquidName));
}

void GasBlock::initGasBlock(IBlockRegistry& manager, const GasPhase& phase) {
  initGasBlock(manager, phase.boilingPoint, phase.liquidBlockName);
}

// ---- fuel list --------------------------------------------------------------------------

std::vector<GasBlock*>& GasBlock::gasFuel() {
  static std::vector<GasBlock*> list;
  return list;
}

void GasBlock::onRegister() {
  // Flags are cleared along with the list, because addGasFuel skips a gas still flagged as listed
  // and it could not be added again.
  for (GasBlock* g : gasFuel()) g->listedAsFuel = false;
  gasFuel().clear();
}

GasBlock* GasBlock::getGasFuel() { return gasFuel().empty() ? nullptr : gasFuel().back(); }

void GasBlock::addGasFuel(GasBlock* gas) {
  if (!gas || gas->listedAsFuel) return;
  gas->listedAsFuel = true;
  gasFuel().push_back(gas);
}

void GasBlock::removeGasFuel(GasBlock* gas) {
  if (!gas || !gas->listedAsFuel) return;
  gas->listedAsFuel = false;
  auto& list = gasFuel();
  list.erase(std::remove(list.begin(), list.end(), gas), list.end());
}

// ---- main pass --------------------------------------------------------------------------

void GasBlock::update(BlocksEngine& engine) {
  Block::update(engine);
  if (gasLiquefyingRule(engine)) return;
  gasMoveRule(engine);
  gasPressRule(engine);
  gasCompressChildRealseRule(engine);
}

// Needs a link to a liquid prototype, a temperature below boilingPoint and a cooler neighbour up,
// right or left; the one below isn't asked. A false result lets update go on with the other rules.
bool GasBlock::gasLiquefyingRule(BlocksEngine& engine) {
  if (!liquidLink || !(temperature < boilingPoint)) return false;
  // Only a liquid can take the calorific value and the children; any other link is unusable.
  auto* liquidProto = dynamic_cast<const LiquidBlock*>(liquidBlockStatic());
  if (!liquidProto) return false;
  bool cooler = false;
  for (int dir : {Dir::up, Dir::right, Dir::left}) {
    const Block* n = getNeighborBlock(dir);
    if (n && temperature > n->temperature) {
      cooler = true;
      break;
    }
  }
  if (!cooler) return false;
  // Without a given index one is drawn and truncated: with a child count of 4, a draw of 0.3 gives
  // 1 and makes the liquid, while 0.8 gives 3 and leaves air or a held child instead.
  if (!isInitChildrensIndex)
    setAtChildrensIndex(
        static_cast<int>(engine.random().value() * static_cast<float>(liquidProto->getTotalGasChildCount())));
  isInitChildrensIndex = false;  // drawn, not given: a later condensation draws again
  // Holds a reference to this gas while its cell is given to another block, since calorific and
  // compressChildren are still used afterwards.
  const BlockPtr self = selfRef();
  if (atChildrensIndex == 1) {
    Block* liquid = engine.createBlock(coor, *liquidProto, press, false);
    if (liquid) {
      liquid->calorific = calorific;
      handCompressChildren(*liquid, compressChildren);
    }
  } else if (compressChildren.empty()) {
    if (const Block* air = engine.getBlocksManager().getBlockById(0))
      engine.createBlock(coor, *air, press, false);
  } else {
    gasLiquefyingRealseChildrensMethod(engine);
  }
  return true;
}

void GasBlock::gasLiquefyingRealseChildrensMethod(BlocksEngine& engine) {
  BlockPtr child = popLastCompressChild();
  if (!child) return;
  press -= 100.0f;
  // The reference is taken before the move empties child; the children still held are then passed
  // on to the block placed here.
  Block& placed = *child;
  engine.placeBlock(coor, std::move(child));
  handCompressChildren(placed, compressChildren);
}

// Tries up, then down, then sideways, with up and down following the ship's inversion. Rising sets
// limitMoved, which makes the next call only clear the flag, so a gas rises on every second call
// at most.
void GasBlock::gasMoveRule(BlocksEngine& engine) {
  if (limitMoved) {
    limitMoved = false;
    return;
  }
  const ISeaServices& s = sea();
  const float inversion = s.inversion();
  const fluid::Neighbours around(*this);
  Block* u = around[fluid::upDir(inversion)];
  if (u && u->isAir()) {
    moveTo(u->coor);
    limitMoved = true;
    return;
  }
  Block* d = around[fluid::downDir(inversion)];
  // Sinks below a gas that holds fewer children, for example 3 above 1, or below any less dense
  // fluid. Equal counts or densities don't qualify, which keeps two like cells from trading places
  // endlessly.
  if (d && ((d->equalPState(PState::gas) && d->getCompressChildrenCount() < getCompressChildrenCount()) ||
            (d->isFluid() && d->getDensity() < getDensity()))) {
    moveTo(d->coor);
    return;
  }
  Block* l = around[Dir::left];
  Block* r = around[Dir::right];
  if (!l || !r) return;
  if ((l->isAir() && r->isAir()) || (l->isFluid() && r->isFluid())) {
    if (isAir()) {
      moveTrend = 0;
      return;
    }
    // With the same kind on both sides, moveTrend decides: 0 picks right if its pressure is lower,
    // otherwise left, and stores that direction so later calls keep to it. The value -1, set
    // beside a pump, costs one call of waiting before a new choice.
    switch (moveTrend) {
      case -1: moveTrend = 0; break;
      case 0: moveSideways(r->getPress() < press ? Dir::right : Dir::left); break;
      case Dir::right: moveToByDir(Dir::right); break;
      case Dir::left: moveToByDir(Dir::left); break;
      default: break;
    }
    return;
  }
  if (engine.random().value() > 0.9f) {
    moveTrend = 0;
    return;
  }
  const float pitch = s.pitch();
  // Close to level, left is tried before right and density plays no part.
  if (pitch >= -0.2f && pitch <= 0.2f) {
    if (l->isAir() || l->isFluid())
      moveSideways(Dir::left);
    else if (r->isAir() || r->isFluid())
      moveSideways(Dir::right);
    return;
  }
  if (l->isPump() || r->isPump()) {
    moveTrend = -1;
    return;
  }
  // Pitch is beyond 0.2 either way here, so its sign alone picks the side for air: at 0.5 only air
  // on the left is entered, at -0.5 only air on the right. Fluids are judged by density whatever
  // the pitch.
  if ((l->isAir() && pitch >= -0.2f) || (l->isFluid() && l->getDensity() < getDensity()))
    moveSideways(Dir::left);
  else if ((r->isAir() && pitch <= 0.2f) || (r->isFluid() && r->getDensity() < getDensity()))
    moveSideways(Dir::right);
}

// ---- pressure ---------------------------------------------------------------------------

void GasBlock::threadUpdate(BlocksEngine& engine) {
  // One fetch of the four neighbours for heat and pressure: the thread pass moves no block.
  Block* around[4];
  // A cell on the grid's edge lacks the direct fetch and takes the checked lookups, in the same
  // order of heat before pressure.
  if (!engine.interiorNeighbours(coor, around)) {
    temperatureRule(engine);
    gasPressRule(engine);
    return;
  }
  exchangeHeatAround(*this, around, engine.heatCoefficient());
  fluid::pressAround(*this, around, kPressShare);
}

void GasBlock::pressCalculateMethod(int dir) {
  fluid::pressCalculate(*this, getNeighborBlock(dir), kPressShare);
}

// ---- compressed children ----------------------------------------------------------------

bool GasBlock::addCompressChild(const BlockPtr& child) { return compressChildren.accept(*this, child); }

BlockPtr GasBlock::popLastCompressChild() { return compressChildren.popShown(sea().heatMapMode() > 0); }

void GasBlock::realseAllCompressChild() { compressChildren.retireAll(true); }

void GasBlock::gasCompressChildRealseRule(BlocksEngine& engine) {
  if (compressChildren.empty()) return;
  // Each direction can take one child, so a cell amid four air neighbours may lose four children
  // and 400 pressure in one call.
  for (int dir : {Dir::down, Dir::right, Dir::left, Dir::up}) gasCompressChildRealseMethod(engine, dir);
}

void GasBlock::gasCompressChildRealseMethod(BlocksEngine& engine, int dir) {
  compressChildren.releaseInto(engine, *this, dir, sea().heatMapMode() > 0);
}

// ---- save record ------------------------------------------------------------------------

Block::JsonWriter& GasBlock::onWorldModeSave(JsonWriter& writer) {
  Block::onWorldModeSave(writer);
  IUtils::keyValue2Writer(writer, "at", static_cast<int>(atChildrensIndex));
  IUtils::keyValue2Writer(writer, "boilingPoint", boilingPoint);
  IUtils::keyValue2Writer(writer, "liquidBlock", static_cast<int>(liquidLink.id));
  return writer;
}

void GasBlock::onWorldModeLoad(const JsonData& blockData, IPoint at) {
  Block::onWorldModeLoad(blockData, at);
  const int saved = IUtils::getJsonValue2Int(blockData, "at");
  // Clamped before narrowing to int8_t: a saved 300 becomes 127 instead of wrapping to 44.
  atChildrensIndex = static_cast<int8_t>(std::clamp(saved, -128, 127));
  boilingPoint = IUtils::getJsonValue2Float(blockData, "boilingPoint");
  liquidLink.setId(fluid::readLinkId(blockData, "liquidBlock"));
}

}  // namespace game
