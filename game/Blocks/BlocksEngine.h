// The cell grid of the current editor or sea scene: cell access, creation with the heat
// hand-over, removal, detached blocks, the cell-object pool, the two update passes and the
// delivery of signal values (We) and shaft power (Me) between cells.
//
// The two passes
//   updata        main thread: per-cell rules that replace, move and retire blocks.
//   threadUpdata  worker thread: heat exchange and pressure; never adds, removes or moves.
// Each visits every other column of the rectangle and flips its own parity afterwards, so
// one cell gets one tick per two passes. They never run at the same time: the sea scene
// hands the thread pass to its worker and waits for it (GridWorker), so each pass sees and
// leaves whole cells.
#pragma once
#include <memory>
#include <vector>

#include "game/Blocks/BasicBlocks/Block.h"
#include "game/Blocks/IBlockCellLayer.h"
#include "game/Blocks/IBuilderServices.h"
#include "game/Blocks/ISeaServices.h"
#include "game/Utils/IPoint.h"
#include "game/Utils/IRect.h"

namespace game {

class IBlockRegistry;
class ISeaServices;
class IRandomSource;

struct BlocksEngineSetup {
  IPoint mapSize{200, 200};
  IBlockRegistry* registry = nullptr;   // must be set: the air prototype is id 0
  IBlockCellLayer* cells = nullptr;     // null: the engine keeps its own headless layer
  ISeaServices* sea = nullptr;          // null: the answers away from the sea
  IRandomSource* random = nullptr;      // null: the engine's own seeded source
  IBuilderServices* builder = nullptr;  // null: no builder scene (cover mode off)
};

class BlocksEngine {
 public:
  static constexpr int MAX_RELEASE_BLOCK_COUNT = 10000;
  static constexpr float kCellSize = 0.16f;
  // Where parked cell objects stand.
  static inline const glm::vec3 unVisVertor{0, 9999, 0};

  explicit BlocksEngine(const BlocksEngineSetup& setup);
  ~BlocksEngine();
  BlocksEngine(const BlocksEngine&) = delete;
  BlocksEngine& operator=(const BlocksEngine&) = delete;

  // The engine of the current scene: the last one built, until it is destroyed.
  static BlocksEngine* instance;

  IPoint getMapSize() const { return mapSize_; }
  IBlockRegistry& getBlocksManager() const { return *registry_; }
  IBlockCellLayer& cells() const { return *cells_; }
  ISeaServices& sea() const { return *sea_; }
  IRandomSource& random() const { return *random_; }
  IBuilderServices& builder() const { return *builder_; }

  // ---- cells ----------------------------------------------------------------------------
  // Null for an empty cell; outside the grid logs "out rang:(x,y)" and gives null.
  Block* getBlock(IPoint coor) const {
    if (inside(coor)) [[likely]]
      return blocksMap_[indexOf(coor)].get();
    isOutRang(coor);
    return nullptr;
  }
  Block* getBlock(int x, int y) const { return getBlock(IPoint{x, y}); }
  // The four neighbours of a cell that is not on the grid's edge, in grid directions 0-3
  // (up, right, down, left), straight from the cell array; false (nothing written) for a cell
  // on the edge or outside, whose callers take the checked, logging lookups instead.
  bool interiorNeighbours(IPoint c, Block* (&out)[4]) const {
    if (c.x <= 0 || c.y <= 0 || c.x >= mapSize_.x - 1 || c.y >= mapSize_.y - 1) [[unlikely]]
      return false;
    const BlockPtr* at = blocksMap_.data() + indexOf(c);
    out[0] = at[1].get();
    out[1] = at[mapSize_.y].get();
    out[2] = at[-1].get();
    out[3] = at[-mapSize_.y].get();
    return true;
  }
  // The owning reference of the cell (empty outside the grid or for an empty cell).
  BlockPtr getBlockRef(IPoint coor) const;
  Block* getBlockWithCheck(const IPoint* coor) const;
  // False inside the grid; outside logs "out rang:(x,y)" and answers true. A null point is
  // out of range without a log.
  bool isOutRang(int x, int y) const;
  bool isOutRang(IPoint p) const { return isOutRang(p.x, p.y); }
  bool isOutRang(const IPoint* p) const { return p == nullptr || isOutRang(*p); }
  // Stores the reference; nothing else. Refused (logged) outside the grid.
  void setBlock(IPoint coor, BlockPtr block);
  // Exchanges the two cells' references (used by moveTo). Refused (logged) outside the grid.
  void swapBlocks(IPoint a, IPoint b) {
    if (inside(a) && inside(b)) [[likely]] {
      blocksMap_[indexOf(a)].swap(blocksMap_[indexOf(b)]);
      return;
    }
    if (!isOutRang(a)) isOutRang(b);
  }

  // ---- creation and removal -----------------------------------------------------------
  // Clone of the prototype in the cell with the old occupant's heat. Null outside the grid.
  Block* createBlock(IPoint coor, const Block& prototype, bool autoAdjustHeatCapacity);
  Block* createBlock(IPoint coor, const Block& prototype, float press, bool autoAdjustHeatCapacity);
  // Clone placed in the cell; the old occupant is pooled (clearUp) or only hidden. Stored
  // air is inherited; no heat hand-over.
  Block* createBlockBase(IPoint coor, const Block& prototype, bool clearUp);
  // The cell becomes air at the old temperature with the given pressure.
  Block* removeBlock(IPoint coor) { return removeBlock(coor, true, 0.0f); }
  Block* removeBlock(IPoint coor, bool clearUp) { return removeBlock(coor, clearUp, 0.0f); }
  Block* removeBlock(IPoint coor, bool clearUp, float press);
  // Puts a live block held outside the grid back into a cell; the occupant is pooled.
  void placeBlock(IPoint coor, BlockPtr block);
  // A detached, hidden clone at the creator's cell that takes its share of the creator's heat.
  BlockPtr createBlockWithNotPlace(const Block& prototype, Block& creator);
  // A detached clone handed to the fluid cell `toBlock` as a compressed child; null when
  // toBlock is not a fluid.
  BlockPtr createCompressBlock(const Block& prototype, Block& toBlock);

  // ---- cell-object pool -----------------------------------------------------------------
  // Retires a block leaving the grid and parks or destroys its cell object.
  void addBlockToUnusedPool(Block& block);
  // Pops a parked cell object; null when empty or when the popped object is gone.
  CellObjectId getUnusedBlockObject();
  void clearUnusedBlocksPool();
  int unusedObjectCount() const { return unUsedObjectStack_; }

  // ---- passes ---------------------------------------------------------------------------
  // One main pass over rect (x in [x, x+with), y in [y, y+height), clipped to the grid).
  // Returns the summed mass of the blocks it updated (each asked after its update, of the
  // object that was in the cell when the pass reached it).
  float updata(const IRect& rect);
  // One thread pass: threadUpdate of every visited block.
  void threadUpdata(const IRect& rect);

  int getUpdataLimitX() const { return updataLimitX_; }
  // The sea scene's heat-map mode and heat coefficient, read once per pass (cheap to ask
  // for every cell).
  int heatMapMode() const { return passDepth_ > 0 ? passHeatMapMode_ : sea_->heatMapMode(); }
  float heatCoefficient() const { return inThreadPass_ ? passHeatCoefficient_ : sea_->temperatureDiff(); }
  int getThreadUpdataLimitX() const { return threadUpdataLimitX_; }

  // ---- delivery between cells -----------------------------------------------------------
  // The receiver gets the grid direction from itself to the putter (-1: the same cell).
  void putMe(Block* putter, IPoint putToCoor, float me);
  void putWe(Block* putter, IPoint putToCoor, float voltage);
  // Electricity is a ship-wide pool of the sea scene, not a cell channel.
  void chargeElectric(Block* /*generator*/, float /*charge*/) {}
  float requireElectric(Block* /*taker*/, float /*require*/) { return 0.0f; }

  std::vector<IPoint> totalBlockCoors;
  void ShuffleTotalBlockCoors();

  // Bytes held by the grid, its pool and its own cell layer (not the blocks themselves).
  size_t memoryBytes() const;

 private:
  size_t indexOf(IPoint c) const { return static_cast<size_t>(c.x) * mapSize_.y + c.y; }
  bool inside(IPoint c) const { return c.x >= 0 && c.y >= 0 && c.x < mapSize_.x && c.y < mapSize_.y; }
  const Block* airPrototype() const;
  // Hints the memory of the cells the pass reaches soon (no effect on results).
  void prefetchAhead(int x, int y) const;
  // Keeps a block that leaves the grid during a pass alive until the pass ends.
  void dropDuringPass(BlockPtr&& old);

  IPoint mapSize_;
  IBlockRegistry* registry_;
  std::unique_ptr<IBlockCellLayer> ownCells_;
  IBlockCellLayer* cells_;
  std::unique_ptr<ISeaServices> ownSea_;
  ISeaServices* sea_;
  std::unique_ptr<IRandomSource> ownRandom_;
  IRandomSource* random_;
  std::unique_ptr<IBuilderServices> ownBuilder_;
  IBuilderServices* builder_;

  std::vector<BlockPtr> blocksMap_;  // [x * height + y]
  std::vector<CellObjectId> unUsedObjectArr_;
  int unUsedObjectStack_ = 0;
  int updataLimitX_ = 0;
  int threadUpdataLimitX_ = 0;
  int passDepth_ = 0;
  int passHeatMapMode_ = 0;
  bool inThreadPass_ = false;
  float passHeatCoefficient_ = 5.0f;
  std::vector<BlockPtr> leftDuringPass_;
};

}  // namespace game
