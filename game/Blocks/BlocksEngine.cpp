// The block grid: cells, creation and removal with heat and air hand-over, the cell-object
// pool, the two passes and the delivery of We and Me.
#include "game/Blocks/BlocksEngine.h"

#include <utility>

#include "game/Blocks/HeadlessCellLayer.h"
#include "game/Blocks/IBlockRegistry.h"
#include "game/Blocks/IRandomSource.h"
#include "game/Blocks/ISeaServices.h"
#include "game/Utils/Log/Log.h"

namespace game {

// Keeps one owning block reference per grid cell and controls how cells change hands. New blocks
// are clones of prototypes: createBlock and removeBlock go through createBlockBase, which retires
// the occupant, takes a cell object from the pool, stores the clone and passes on the stored air;
// the callers then settle heat and pressure. updata runs the blocks' own rules, which may call
// back into these methods, so references dropped meanwhile wait in leftDuringPass_ until the
// outermost pass ends. threadUpdata holds nothing back and relies on its blocks leaving the cells
// in place.
BlocksEngine* BlocksEngine::instance = nullptr;

BlocksEngine::BlocksEngine(const BlocksEngineSetup& setup)
    : mapSize_(setup.mapSize),
      registry_(setup.registry),
      cells_(setup.cells),
      sea_(setup.sea),
      random_(setup.random),
      builder_(setup.builder) {
  // A negative side collapses the grid to 0 x 0, so every coordinate is out of range and the
  // resize below cannot be asked for a huge size.
  if (mapSize_.x < 0 || mapSize_.y < 0) mapSize_ = {0, 0};
  // Each of the four services left null is replaced by one the engine owns. The rest of the code
  // uses only the raw pointers, which are therefore set from here on; the registry gets no
  // default.
  if (!cells_) {
    ownCells_ = std::make_unique<HeadlessCellLayer>();
    cells_ = ownCells_.get();
  }
  if (!sea_) {
    ownSea_ = std::make_unique<ISeaServices>();
    sea_ = ownSea_.get();
  }
  if (!random_) {
    ownRandom_ = std::make_unique<SeededRandom>();
    random_ = ownRandom_.get();
  }
  if (!builder_) {
    ownBuilder_ = std::make_unique<IBuilderServices>();
    builder_ = ownBuilder_.get();
  }
  // Widened before multiplying so that a large map cannot overflow int. The default 200 x 200
  // gives 40000 cells, all empty at first.
  blocksMap_.resize(static_cast<size_t>(mapSize_.x) * mapSize_.y);
  instance = this;
}

BlocksEngine::~BlocksEngine() {
  // Blocks held elsewhere outlive the grid; they must not reach back into it.
  for (BlockPtr& b : blocksMap_)
    if (b && b.use_count() > 1) b->grid = nullptr;
  // A newer engine may already have taken the slot; clearing it then would cut off the current
  // scene.
  if (instance == this) instance = nullptr;
}

// ---- cells ------------------------------------------------------------------------------

bool BlocksEngine::isOutRang(int x, int y) const {
  if (x >= 0 && y >= 0 && x < mapSize_.x && y < mapSize_.y) return false;
  Log::input().info("out rang:(" + std::to_string(x) + "," + std::to_string(y) + ")");
  return true;
}

BlockPtr BlocksEngine::getBlockRef(IPoint c) const {
  if (isOutRang(c)) return nullptr;
  return blocksMap_[indexOf(c)];
}

Block* BlocksEngine::getBlockWithCheck(const IPoint* c) const {
  if (isOutRang(c)) return nullptr;
  return blocksMap_[indexOf(*c)].get();
}

void BlocksEngine::setBlock(IPoint c, BlockPtr block) {
  if (isOutRang(c)) return;
  // The cell holds the new block before the old reference is dealt with. Outside a pass, old is
  // released on return, which destroys the block if nobody else shares it.
  BlockPtr old = std::exchange(blocksMap_[indexOf(c)], std::move(block));
  if (old) dropDuringPass(std::move(old));
}

void BlocksEngine::dropDuringPass(BlockPtr&& old) {
  // A rule may replace the very block that is running; it lives on until the pass ends.
  if (passDepth_ > 0) leftDuringPass_.push_back(std::move(old));
}

const Block* BlocksEngine::airPrototype() const {
  const Block* air = registry_ ? registry_->getBlockById(0) : nullptr;
  if (!air) Log::input().info("no air prototype (id 0) in the block registry");
  return air;
}

// ---- creation and removal ---------------------------------------------------------------

Block* BlocksEngine::createBlock(IPoint c, const Block& prototype, bool autoAdjustHeatCapacity) {
  if (isOutRang(c)) return nullptr;
  // This extra reference keeps the old block readable after createBlockBase has taken it out of
  // the cell.
  BlockPtr old = blocksMap_[indexOf(c)];
  Block* fresh = createBlockBase(c, prototype, true);
  if (!old) return fresh;
  fresh->heatQuantity = old->heatQuantity;
  const float capacity = fresh->density * fresh->heatCapacity;
  // Heat is carried over, not temperature: 600 units of heat in a block of density 2 and heat
  // capacity 3 give 600 / 6 = 100. A zero capacity would divide by zero, so the clone then keeps
  // its own temperature.
  if (capacity > 0) fresh->temperature = old->heatQuantity / capacity;
  // Only the capacity follows the old block: the next exchange brings its temperature back.
  if (autoAdjustHeatCapacity && fresh->density > 0)
    fresh->heatCapacity = old->density * old->heatCapacity / fresh->density;
  return fresh;
}

Block* BlocksEngine::createBlock(IPoint c, const Block& prototype, float press, bool autoAdjustHeatCapacity) {
  Block* fresh = createBlock(c, prototype, autoAdjustHeatCapacity);
  if (fresh) fresh->press = press;
  return fresh;
}

Block* BlocksEngine::createBlockBase(IPoint c, const Block& prototype, bool clearUp) {
  if (isOutRang(c)) return nullptr;
  BlockPtr old = blocksMap_[indexOf(c)];
  if (old) {
    // Retiring comes before the pool is asked for an object, so the new block can reuse the one
    // its predecessor has just parked. A block that is only hidden keeps its object.
    if (clearUp)
      addBlockToUnusedPool(*old);
    else
      old->setBlockVisible(false);
  }
  const CellObjectId obj = getUnusedBlockObject();
  BlockPtr fresh = prototype.clone(this, *registry_, obj, c, mapSize_);
  Block* raw = fresh.get();
  setBlock(c, std::move(fresh));
  // The clone is already in the grid, so raw stays valid after the move above; old is still held
  // here for its air.
  if (old) raw->inheritAir(old->storeAir);
  return raw;
}

Block* BlocksEngine::removeBlock(IPoint c, bool clearUp, float press) {
  if (isOutRang(c)) return nullptr;
  // Looked up before anything changes: without an air prototype the cell keeps its occupant and
  // the caller gets null.
  const Block* airProto = airPrototype();
  if (!airProto) return nullptr;
  BlockPtr old = blocksMap_[indexOf(c)];
  Block* air = createBlockBase(c, *airProto, clearUp);
  // Here the temperature is kept and the heat recomputed for air, the reverse of createBlock. At
  // temperature 300, air of density 1 and heat capacity 2 gets 600 units, whatever the old block
  // held. An empty cell uses the clone's own temperature.
  const float t = old ? old->temperature : air->temperature;
  air->temperature = t;
  air->heatQuantity = t * air->density * air->heatCapacity;
  air->press = press;
  return air;
}

void BlocksEngine::placeBlock(IPoint c, BlockPtr block) {
  if (isOutRang(c) || !block) return;
  // Putting a block back into the cell it already occupies must not retire it, hence the identity
  // test.
  if (Block* old = blocksMap_[indexOf(c)].get(); old && old != block.get()) addBlockToUnusedPool(*old);
  block->grid = this;
  block->setBlockVisible(true);
  block->setPosition(c);
  setBlock(c, std::move(block));
}

BlockPtr BlocksEngine::createBlockWithNotPlace(const Block& prototype, Block& creator) {
  const CellObjectId obj = getUnusedBlockObject();
  BlockPtr fresh = prototype.clone(this, *registry_, obj, creator.coor, mapSize_);
  // The creator's cell is used only as a position; the grid is not written, so the returned
  // reference is what keeps the clone alive.
  PreBlockTemperature::SeparationTemperatureCalculation(creator, *fresh);
  fresh->press = creator.getPress();
  fresh->setBlockVisible(false);
  return fresh;
}

BlockPtr BlocksEngine::createCompressBlock(const Block& prototype, Block& toBlock) {
  if (!toBlock.m_isFluid) return nullptr;
  BlockPtr child = createBlockWithNotPlace(prototype, toBlock);
  toBlock.addCompressChild(child);
  return child;
}

// ---- cell-object pool -------------------------------------------------------------------

void BlocksEngine::addBlockToUnusedPool(Block& block) {
  if (sea_->isFreedomMode()) block.onWorldModeDestroy();
  if (!cells_->isAlive(block.blockObject)) return;
  // With 10000 objects parked, the next one is destroyed with its block instead of being moved out
  // of view and kept.
  if (unUsedObjectStack_ >= MAX_RELEASE_BLOCK_COUNT) {
    block.clear(true);
    return;
  }
  cells_->setPosition(block.blockObject, unVisVertor);
  // The stack grows as objects are parked (up to 10000 slots) instead of being made whole.
  unUsedObjectArr_.push_back(block.blockObject);
  unUsedObjectStack_ = static_cast<int>(unUsedObjectArr_.size());
  block.clear(false);
}

CellObjectId BlocksEngine::getUnusedBlockObject() {
  if (unUsedObjectArr_.empty()) return {};
  // Last parked, first reused. A dead object is dropped and an empty id returned without trying
  // the next one, so each call removes at most one entry.
  const CellObjectId obj = unUsedObjectArr_.back();
  unUsedObjectArr_.pop_back();
  unUsedObjectStack_ = static_cast<int>(unUsedObjectArr_.size());
  return cells_->isAlive(obj) ? obj : CellObjectId{};
}

void BlocksEngine::clearUnusedBlocksPool() {
  for (CellObjectId obj : unUsedObjectArr_) cells_->destroyCellObject(obj);
  unUsedObjectArr_.clear();
  unUsedObjectStack_ = 0;
}

// ---- passes -----------------------------------------------------------------------------

void BlocksEngine::prefetchAhead(int x, int y) const {
  // The passes are bound by fetching block objects, which lie scattered on the heap: ask for
  // the cells a few rows ahead in this column and in the next (the right neighbours now,
  // the left neighbours of the next visited column), so their lines arrive in time.
  constexpr int kAhead = 6;
  // Cells of a column are adjacent in the array, so y + 6 stays in this column only below the map
  // height; beyond that the index would run into the next column.
  const int ya = y + kAhead;
  if (ya >= mapSize_.y) return;
  const size_t i = static_cast<size_t>(x) * mapSize_.y + ya;
  auto touch = [](const Block* b) {
    if (!b) return;
    const char* p = reinterpret_cast<const char*>(b);
    __builtin_prefetch(p);
    __builtin_prefetch(p + 64);
  };
  touch(blocksMap_[i].get());
  if (x + 1 < mapSize_.x) touch(blocksMap_[i + mapSize_.y].get());
}

float BlocksEngine::updata(const IRect& rect) {
  // Clipping first keeps the unchecked indexing below in bounds: x = -3 with width 10 visits
  // columns 0 to 6.
  const int x0 = std::max(rect.x, 0), x1 = std::min(rect.x + rect.with, mapSize_.x);
  const int y0 = std::max(rect.y, 0), y1 = std::min(rect.y + rect.height, mapSize_.y);
  float mass = 0.0f;
  // Read before passDepth_ rises, because heatMapMode() answers from this copy as soon as a pass
  // is running.
  passHeatMapMode_ = sea_->heatMapMode();
  ++passDepth_;
  for (int x = x0; x < x1; ++x) {
    // With parity 0 this pass takes columns 0, 2, 4 and the next one 1, 3, 5.
    if ((x & 1) != updataLimitX_) continue;
    for (int y = y0; y < y1; ++y) {
      prefetchAhead(x, y);
      Block* b = blocksMap_[static_cast<size_t>(x) * mapSize_.y + y].get();
      if (!b) continue;
      // The update may replace b in its own cell. b can still be asked for its mass because
      // setBlock parks the dropped reference while passDepth_ is above 0.
      b->update(*this);
      mass += b->getMass();
    }
  }
  // Only the outermost pass lets go, since an outer update may still be running on a parked block.
  if (--passDepth_ == 0) leftDuringPass_.clear();
  updataLimitX_ = 1 - updataLimitX_;
  return mass;
}

void BlocksEngine::threadUpdata(const IRect& rect) {
  const int x0 = std::max(rect.x, 0), x1 = std::min(rect.x + rect.with, mapSize_.x);
  const int y0 = std::max(rect.y, 0), y1 = std::min(rect.y + rect.height, mapSize_.y);
  // Fetched once before the flag is set; heatCoefficient() returns this copy while inThreadPass_
  // is true.
  passHeatCoefficient_ = sea_->temperatureDiff();
  inThreadPass_ = true;
  for (int x = x0; x < x1; ++x) {
    if ((x & 1) != threadUpdataLimitX_) continue;
    for (int y = y0; y < y1; ++y) {
      prefetchAhead(x, y);
      if (Block* b = blocksMap_[static_cast<size_t>(x) * mapSize_.y + y].get()) b->threadUpdate(*this);
    }
  }
  inThreadPass_ = false;
  threadUpdataLimitX_ = 1 - threadUpdataLimitX_;
}

// ---- delivery ---------------------------------------------------------------------------

void BlocksEngine::putMe(Block* putter, IPoint to, float me) {
  // A target outside the grid is logged by getBlock and the value is dropped. For a putter at
  // (5,6) and a target at (5,5) the receiver is told direction 0, up.
  Block* target = getBlock(to);
  if (!target || !putter) return;
  target->onReciverMe(me, to.relativeDir(putter->coor), putter);
}

void BlocksEngine::putWe(Block* putter, IPoint to, float voltage) {
  Block* target = getBlock(to);
  if (!target || !putter) return;
  target->onReciverWe(voltage, to.relativeDir(putter->coor), putter);
}

void BlocksEngine::ShuffleTotalBlockCoors() {
  // Swaps each entry, from the last down, with one drawn by index. The size is cast before
  // subtracting, so an empty list starts at -1 and the loop does not run.
  for (int i = static_cast<int>(totalBlockCoors.size()) - 1; i >= 1; --i)
    std::swap(totalBlockCoors[i], totalBlockCoors[random_->range(0, i)]);
}

size_t BlocksEngine::memoryBytes() const {
  size_t n = sizeof(*this) + blocksMap_.capacity() * sizeof(BlockPtr) +
             unUsedObjectArr_.capacity() * sizeof(CellObjectId) +
             leftDuringPass_.capacity() * sizeof(BlockPtr);
  // Counts only a layer the engine owns; for one passed in, ownCells_ is null and the cast gives
  // null.
  if (auto* own = dynamic_cast<const HeadlessCellLayer*>(ownCells_.get())) n += own->memoryBytes();
  return n;
}

}  // namespace game
