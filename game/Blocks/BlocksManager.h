// The block registry: one prototype per block type in the order of the block id table, the
// unlocked set, the store tags, the main station's stock and the units the ship being built
// uses, and the numbering of the sample-collecting types. Mods register after id 181.
#pragma once
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "game/Blocks/BlockIdTable.h"
#include "game/Blocks/IBlockRegistry.h"
#include "game/Pooler/Career/WorldRecords.h"

namespace game {

class BlocksManager final : public IBlockRegistry {
 public:
  static constexpr int MAX_BLOCK_ID = 5000;

  // The current registry: the last one built.
  static BlocksManager* instance;
  // The current registry, built on first use.
  static BlocksManager& get();
  // Builds a fresh registry and makes it current (mod reload). Earlier ones
  // live on while anyone shares them.
  static std::shared_ptr<BlocksManager> create(std::span<const BlockIdRow> table = blockIdTable());
  static std::shared_ptr<BlocksManager> shared();
  // Forgets the current registry (tests).
  static void reset();

  // Registers every row of the table whose class exists, then reads the career books.
  explicit BlocksManager(std::span<const BlockIdRow> table = blockIdTable());
  ~BlocksManager() override;
  BlocksManager(const BlocksManager&) = delete;
  BlocksManager& operator=(const BlocksManager&) = delete;

  // Registers a type from an instance built with its id: its row is completed from it and
  // the prototype is its clone (Block::makePrototype). Refused (null, logged) for an id
  // outside 0-4999. Later ids continue after the type's.
  Block* registerBlock(const Block& block);
  // The id a mod type must be built with; -1 (logged) once every id is taken.
  int getUnuserId();
  Block* getBlockById(int id) const override;
  Block* getBlockByName(std::string_view name) const override;
  Block* findBlockByName(std::string_view name) const override;
  void setBlocksOnRegister();

  bool getIsUnlock(int blockId) const override;
  bool getIsUnlock(const Block& block) const { return getIsUnlock(block.blockId); }
  const std::optional<std::vector<int>>& getUnlockData() const { return unlockData_; }
  void loadUnlockData();

  bool getCanStoreInSoild(int blockId) const { return storeTag(blockId) == 1; }
  bool getCanStoreInLiquid(int blockId) const { return storeTag(blockId) == 2; }

  int getMainStationCargoCount(const Block& block) const;
  void addConsumeCargoCount(const Block& block, int count) override;
  // The stock left after the ship's consumption (the main station's own array when saved).
  const std::vector<int>& getRemaindeCargoCounts() const { return *mainStationCargoCounts_; }
  const std::vector<int>& getConsumeCargoCounts() const { return consumeCargoCounts_; }

  int getCanCollectedScientificBlockCount() const { return csIdStack_; }
  // Number of the type among the sample-collecting types, -1 for others.
  int getCollectedScientificId(int blockId) const override;
  int getBlockCount() const { return blockCount_; }
  // One past the highest id in use: the bound of id loops (mod ids may leave empty ids).
  int getIdStack() const { return idStack_; }
  bool isRegisterEnd() const override { return isRegisterEnd_; }

  const std::optional<std::vector<StationInfo>>& getStationInfo() const { return stationInfo_; }
  int getMainStationIndex() const { return mainStationIndex_; }
  // Reads the station records and the main id again; the stock becomes the main station's (or
  // the starting stock) and the consumed counts are zeroed.
  void loadStationInfos();

 private:
  bool validId(int id, const char* what) const;
  int storeTag(int id) const;
  void growBooks(int id);

  std::span<const BlockIdRow> table_;
  int idStack_ = 0;
  int blockCount_ = 0;
  int csIdStack_ = 0;
  bool isRegisterEnd_ = false;
  std::vector<BlockPtr> blocksArr_;
  std::vector<bool> unlockArr_;
  std::optional<std::vector<int>> unlockData_;
  std::vector<int> canStoreIn_;
  std::optional<std::vector<StationInfo>> stationInfo_;
  int mainStationIndex_ = -1;
  std::vector<int> ownStock_;
  std::vector<int>* mainStationCargoCounts_ = &ownStock_;
  std::vector<int> consumeCargoCounts_;
  std::vector<int> collectedScientificIds_;
};

}  // namespace game
