// Block registry: registration in table order, name lookup, unlocks and the career books.
#include "game/Blocks/BlocksManager.h"

#include <algorithm>
#include <climits>
#include <nlohmann/json.hpp>

#include "game/Blocks/Materials/MaterialRules.h"
#include "game/Blocks/SolidBlocks/SolidBlock.h"
#include "game/GameSetting.h"
#include "game/Pooler/Career/ISecretLoad.h"
#include "game/Utils/Log/Log.h"

namespace game {

// Builds the block prototypes from the id table and answers lookups by id or name from one array
// indexed by id. Construction runs in a fixed order: prototypes first, then root and researched
// unlocks, store tags, station stock and sample numbers, because each later step reads the
// prototypes or the final idStack_. Placing or removing parts of a ship then moves units between
// the consumed counts and the stock, which belongs either to the main station's record or to
// ownStock_. The static instance points at the current registry, while a shared slot owns the one
// made by create.
BlocksManager* BlocksManager::instance = nullptr;

namespace {
std::shared_ptr<BlocksManager>& currentSlot() {
  static std::shared_ptr<BlocksManager> slot;
  return slot;
}
}  // namespace

BlocksManager& BlocksManager::get() {
  if (!instance) create();
  return *instance;
}

std::shared_ptr<BlocksManager> BlocksManager::create(std::span<const BlockIdRow> table) {
  // The constructor points instance at the new registry before the slot releases the old one, so
  // the old destructor finds it is no longer current and leaves instance alone.
  currentSlot() = std::make_shared<BlocksManager>(table);
  instance = currentSlot().get();
  return currentSlot();
}

std::shared_ptr<BlocksManager> BlocksManager::shared() {
  get();
  return currentSlot();
}

void BlocksManager::reset() {
  // Others who share the registry keep it alive; only the current pointer is lost, and the next
  // get() builds a new one.
  currentSlot().reset();
  instance = nullptr;
}

BlocksManager::BlocksManager(std::span<const BlockIdRow> table)
    : table_(table), blocksArr_(MAX_BLOCK_ID), unlockArr_(MAX_BLOCK_ID, false) {
  // Set first so that code calling get() during construction reaches this object instead of
  // building another.
  instance = this;
  material::forgetMissingLinks();
  // Types construct in table order; a row whose class does not exist yet keeps its id empty.
  for (const BlockIdRow& row : table_) {
    // The id is taken even when the row yields no block, so later rows keep their ids: an empty
    // row 3 still leaves row 4 with id 4.
    const int id = idStack_++;
    if (!row.make) continue;
    if (BlockPtr first = row.make(id)) registerBlock(*first);
  }
  // Root types come first; the saved research then only adds to them.
  for (int id = 0; id < MAX_BLOCK_ID; ++id) unlockArr_[id] = blocksArr_[id] && blocksArr_[id]->isRootUnlock();
  loadUnlockData();

  canStoreIn_.resize(idStack_);
  for (int id = 0; id < idStack_; ++id) canStoreIn_[id] = blocksArr_[id] ? blocksArr_[id]->canStoreInTag : 0;

  loadStationInfos();

  collectedScientificIds_.assign(idStack_, -1);
  for (int id = 0; id < idStack_; ++id)
    if (blocksArr_[id] && id < static_cast<int>(table_.size()) && table_[id].collectsScience) {
      // Numbers run in id order without gaps: if only ids 4 and 9 collect samples, they get 0 and
      // 1. A type that is not a SolidBlock still takes a number in the table but is not told it.
      if (auto* solid = dynamic_cast<SolidBlock*>(blocksArr_[id].get()))
        solid->setCollectedScientificId(csIdStack_);
      collectedScientificIds_[id] = csIdStack_++;
    }

  if (!GameSetting::isAndroid && !GameSetting::isSteam) Log::input().warn("[Warning]Create block json!");
  // Set last, since lookups by name answer null until registration is complete.
  isRegisterEnd_ = true;
}

void BlocksManager::loadStationInfos() {
  mainStationIndex_ = -1;
  // The pointer may refer into the old stationInfo_, which the next assignment replaces, so it is
  // moved to ownStock_ first.
  mainStationCargoCounts_ = &ownStock_;
  stationInfo_ = ISecretLoad::loadStationsInfo(idStack_, this);
  if (stationInfo_) {
    for (size_t i = 0; i < stationInfo_->size(); ++i)
      if ((*stationInfo_)[i].m_isMainStation) {
        mainStationIndex_ = static_cast<int>(i);
        break;
      }
    if (mainStationIndex_ < 0)
      Log::input().warn("stations saved without a main station; starting stock used");
  }
  if (mainStationIndex_ >= 0) {
    // Points into stationInfo_ itself, so consumption changes the station's own record.
    mainStationCargoCounts_ = &(*stationInfo_)[mainStationIndex_].cargoCounts;
  } else {
    ownStock_.assign(idStack_, 0);
    for (int id = 0; id < static_cast<int>(table_.size()) && id < idStack_; ++id)
      ownStock_[id] = table_[id].startStock;
  }
  consumeCargoCounts_.assign(idStack_, 0);
}

BlocksManager::~BlocksManager() {
  if (instance == this) instance = nullptr;
}

bool BlocksManager::validId(int id, const char* what) const {
  if (id >= 0 && id < MAX_BLOCK_ID) return true;
  Log::input().warn(std::string(what) + ": block id " + std::to_string(id) + " is outside 0-" +
                    std::to_string(MAX_BLOCK_ID - 1));
  return false;
}

Block* BlocksManager::registerBlock(const Block& block) {
  if (!validId(block.blockId, "registerBlock")) return nullptr;
  // The prototype is a separate clone, so the caller's instance can go away afterwards.
  // Registering an id again replaces its prototype, which ends pointers to the former one, and
  // leaves blockCount_ unchanged.
  BlockPtr prototype = Block::makePrototype(block, *this);
  prototype->onRegister();
  // A mod type keeps its stored id, which may lie past the next free one.
  idStack_ = std::max(idStack_, prototype->blockId + 1);
  BlockPtr& slot = blocksArr_[prototype->blockId];
  if (!slot) ++blockCount_;
  slot = std::move(prototype);
  return slot.get();
}

int BlocksManager::getUnuserId() {
  if (idStack_ >= MAX_BLOCK_ID) {
    Log::input().warn("getUnuserId: every block id is taken");
    return -1;
  }
  // The id is reserved at once, so two calls give different ids even if nothing is registered in
  // between.
  return idStack_++;
}

Block* BlocksManager::getBlockById(int id) const {
  if (id < 0 || id >= MAX_BLOCK_ID) {
    validId(id, "getBlockById");
    return nullptr;
  }
  return blocksArr_[id].get();
}

Block* BlocksManager::getBlockByName(std::string_view name) const {
  if (!isRegisterEnd_ || name == "null") return nullptr;
  if (Block* b = findBlockByName(name)) return b;
  // An ordinary miss (mods, old files): a plain line, not an error for the crash file.
  Log::input().info("[Warning]can't find " + std::string(name));
  return nullptr;
}

Block* BlocksManager::findBlockByName(std::string_view name) const {
  if (!isRegisterEnd_ || name == "null") return nullptr;
  // Scans the slots in id order, so of two types with the same name the lower id wins. The cost
  // grows with the size of the array, not with the number of types.
  for (const BlockPtr& b : blocksArr_)
    if (b && b->getName() == name) return b.get();
  return nullptr;
}

void BlocksManager::setBlocksOnRegister() {
  // Calls onRegister again on each prototype; registerBlock has already called it once.
  for (int id = 0; id < idStack_ && id < MAX_BLOCK_ID; ++id)
    if (blocksArr_[id]) blocksArr_[id]->onRegister();
}

bool BlocksManager::getIsUnlock(int blockId) const {
  return blockId >= 0 && blockId < MAX_BLOCK_ID && unlockArr_[blockId];
}

void BlocksManager::loadUnlockData() {
  ISecretLoad::init();
  unlockData_ = ISecretLoad::loadResearch();
  if (!unlockData_) return;
  // Unlocks are only ever added here, so calling it again never locks a type. Ids outside the
  // array are logged and skipped.
  for (int id : *unlockData_)
    if (validId(id, "research")) unlockArr_[id] = true;
}

int BlocksManager::storeTag(int id) const {
  if (id >= 0 && id < static_cast<int>(canStoreIn_.size())) return canStoreIn_[id];
  // Types registered after construction (mods) answer from their prototype.
  const Block* b = id >= 0 && id < MAX_BLOCK_ID ? blocksArr_[id].get() : nullptr;
  return b ? b->canStoreInTag : 0;
}

int BlocksManager::getMainStationCargoCount(const Block& block) const {
  if (block.isCareerModeStoreUnlimit()) return INT_MAX;
  const int id = block.blockId;
  const std::vector<int>& stock = *mainStationCargoCounts_;
  // The stock may be shorter than the id range, for example after a late registration; a missing
  // entry counts as 0.
  return id >= 0 && id < static_cast<int>(stock.size()) ? stock[id] : 0;
}

void BlocksManager::growBooks(int id) {
  const size_t need = static_cast<size_t>(id) + 1;
  if (consumeCargoCounts_.size() < need) consumeCargoCounts_.resize(need, 0);
  // Both books only grow and keep their counts. The stock may be the main station's array, which
  // is then lengthened in place.
  if (mainStationCargoCounts_->size() < need) mainStationCargoCounts_->resize(need, 0);
}

namespace {
// Book arithmetic that stops at int's ends: stock read from a file may sit anywhere in range.
int saturatingAdd(int a, long long b) {
  // The sum is formed in long long, so it cannot wrap before the clamp: 2147483647 + 5 becomes
  // 2147483647.
  const long long sum = a + b;
  return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}
}  // namespace

void BlocksManager::addConsumeCargoCount(const Block& block, int count) {
  if (block.isCareerModeStoreUnlimit() || !validId(block.blockId, "addConsumeCargoCount")) return;
  // Must come before the two references below are taken, because a resize can move the arrays.
  growBooks(block.blockId);
  int& consumed = consumeCargoCounts_[block.blockId];
  int& stock = (*mainStationCargoCounts_)[block.blockId];
  consumed = saturatingAdd(consumed, count);
  // With 10 in stock and 0 consumed, a count of 3 leaves 7 and 3, and a count of -3 takes that
  // back. Widening before the negation keeps INT_MIN representable.
  stock = saturatingAdd(stock, -static_cast<long long>(count));
}

int BlocksManager::getCollectedScientificId(int blockId) const {
  return blockId >= 0 && blockId < static_cast<int>(collectedScientificIds_.size())
             ? collectedScientificIds_[blockId]
             : -1;
}

}  // namespace game
