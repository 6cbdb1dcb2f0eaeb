// Multi-cell machines: tiles, the origin's shared state, builder placement and deletion,
// lost cells in the sea and the large-block keys of the block save record.
#include "game/Blocks/SolidBlocks/LargeBlock.h"

#include <algorithm>
#include <vector>

#include "game/Blocks/BlocksEngine.h"
#include "game/Blocks/IBlockRegistry.h"
#include "game/Blocks/IBuilderServices.h"
#include "game/Utils/IUtils.h"
#include "game/Utils/Lang/ILang.h"
#include "game/Utils/Log/Log.h"

namespace game {

// Runs a machine made of one block per cell, tied together by offsets: a cell subtracts its offset
// from its coordinate to reach the origin cell, where the shared state lives. The origin is looked
// up in the grid each time and not kept as a pointer, so a lost origin shows up as null.
// initLargeBlock must set the size before tiles, placement, loading or counts are used. The
// builder creates and deletes the whole rectangle, whereas at sea one lost cell marks the origin
// broken, which stops the other cells from reading the shared values.
LargeBlock::LargeBlock(int id, BlocksEngine* parentObject, CellObjectId blockObject)
    : SolidBlock(id, parentObject, blockObject) {
  m_isLargeBlock = true;
  isCanChangeRedAndCrackTexture = false;
}

// The cap of 100 keeps each side within int8_t and the product, at most 10000, within int16_t.
void LargeBlock::initLargeBlock(IPoint size) {
  w_ = static_cast<int8_t>(std::clamp(size.x, 1, 100));
  h_ = static_cast<int8_t>(std::clamp(size.y, 1, 100));
  blockCount = static_cast<int16_t>(w_ * h_);
}

void LargeBlock::setOffset(IPoint offset) {
  ox_ = static_cast<int8_t>(offset.x);
  oy_ = static_cast<int8_t>(offset.y);
  setTextureRect(offset);
}

// For a 3 x 2 machine, offset (0, 0) gives tile 0 + 3 * (2 - 1 - 0) = 3 and offset (2, 1) gives
// tile 2.
void LargeBlock::setTextureRect(IPoint offset) { setSpriteRect(tileIndex(offset)); }

// ---- finding the origin -----------------------------------------------------------------

bool LargeBlock::insideGrid(IPoint c) const {
  if (!grid) return false;
  const IPoint size = grid->getMapSize();
  return c.x >= 0 && c.y >= 0 && c.x < size.x && c.y < size.y;
}

// A match proves only the type: the cell may belong to a neighbouring machine of the same type,
// which is why the recount also compares offsets.
LargeBlock* LargeBlock::sameTypeAt(IPoint c) const {
  if (!insideGrid(c)) return nullptr;
  Block* b = grid->getBlock(c);
  if (!b || b->blockId != blockId || !b->isLargerBlock()) return nullptr;
  return dynamic_cast<LargeBlock*>(b);
}

// An intact machine needs one hop: the cell at (7, 5) with offset (2, 1) goes to (5, 4). Null
// means that a cell on the way is gone, of another type or outside the grid.
LargeBlock* LargeBlock::findOrigin() const {
  const LargeBlock* cur = this;
  // Offsets are never negative, so each step moves down or left: the walk ends.
  while (!cur->isOrigin()) {
    LargeBlock* next = sameTypeAt(cur->getOriginPoint());
    if (!next || next == cur) return nullptr;
    cur = next;
  }
  return const_cast<LargeBlock*>(cur);
}

bool LargeBlock::getIsBroken() const {
  const LargeBlock* origin = findOrigin();
  return origin ? origin->m_isBroken : true;
}

void LargeBlock::setIsBroken(bool broken) {
  if (LargeBlock* origin = findOrigin()) origin->m_isBroken = broken;
}

LargeBlock* LargeBlock::getOrgBlock() const {
  if (getIsBroken()) return nullptr;
  if (isOrigin()) return const_cast<LargeBlock*>(this);
  return sameTypeAt(getOriginPoint());
}

int LargeBlock::getBlockCount() const {
  const LargeBlock* origin = findOrigin();
  return origin ? origin->blockCount : 0;
}

void LargeBlock::decBlockCount() {
  if (LargeBlock* origin = findOrigin()) --origin->blockCount;
}

// A 3 x 2 machine with 5 cells counted gives 5 / 6, about 0.83; a lost origin gives 0. The sides
// are at least 1, so the divisor is never 0.
float LargeBlock::getEfficiency() const {
  return static_cast<float>(getBlockCount()) / static_cast<float>(w_ * h_);
}

void LargeBlock::reCalculateBlocksCount() {
  if (!isOrigin()) return;
  int n = 0;
  for (int i = 0; i < w_; ++i)
    for (int j = 0; j < h_; ++j) {
      if (i == 0 && j == 0) {
        ++n;
        continue;
      }
      const LargeBlock* b = sameTypeAt(coor + IPoint{i, j});
      if (b && b->getOffset() == IPoint{i, j}) ++n;
    }
  blockCount = static_cast<int16_t>(n);
}

// ---- shared state -----------------------------------------------------------------------

// Reading goes through the intact machine's origin; a broken machine's cells read 0.
const LargeBlock* LargeBlock::sharedReader() const { return isOrigin() ? this : getOrgBlock(); }

// Writing reaches the block in the origin cell when it is this type, broken or not.
LargeBlock* LargeBlock::sharedWriter() { return isOrigin() ? this : sameTypeAt(getOriginPoint()); }

int LargeBlock::getCurrentBindId() const {
  const LargeBlock* origin = sharedReader();
  return origin ? origin->currentBindId : 0;
}

int LargeBlock::getCurrentSettingValue() const {
  const LargeBlock* origin = sharedReader();
  return origin ? origin->currentSettingValue : 0;
}

void LargeBlock::setBindId(int id) {
  // The qualified call skips virtual dispatch; a plain one would come back to this override and
  // recurse without end, since the origin is its own writer.
  if (LargeBlock* origin = sharedWriter()) origin->SolidBlock::setBindId(id);
}

void LargeBlock::setSettingValue(int v) {
  if (LargeBlock* origin = sharedWriter()) origin->SolidBlock::setSettingValue(v);
}

// ---- builder ----------------------------------------------------------------------------

void LargeBlock::onBuilderModeCreated() {
  Block::onBuilderModeCreated();
  if (!grid) return;
  BlocksEngine& engine = *grid;
  IBuilderServices& builder = engine.builder();
  const IPoint at = coor;
  const IPoint size = getSize();
  // The origin's own cell gets a fresh clone below, which retires this block.
  const BlockPtr self = engine.getBlockRef(at);
  bool fits = insideGrid(at + IPoint{size.x - 1, size.y - 1});
  if (fits && !builder.isCanCover())
    for (int i = 0; i < size.x && fits; ++i)
      for (int j = 0; j < size.y && fits; ++j)
        if ((i != 0 || j != 0) && engine.getBlock(at + IPoint{i, j})) fits = false;
  if (!fits) {
    // Set before the deletion, whose hook reads it and then leaves the neighbours alone.
    isRollBackRemove = true;
    builder.delBlock(engine, at);
    return;
  }
  m_isOrigin = true;
  setIsBroken(false);
  setOffset({0, 0});
  IBlockRegistry& registry = engine.getBlocksManager();
  for (int i = 0; i < size.x; ++i)
    for (int j = 0; j < size.y; ++j) {
      const IPoint p{i, j};
      const bool origin = i == 0 && j == 0;
      if (!origin && engine.getBlock(at + p)) builder.delBlock(engine, at + p);
      auto* cell = dynamic_cast<LargeBlock*>(engine.createBlock(at + p, *this, false));
      if (!cell) continue;
      cell->setOffset(p);
      cell->onLargeBlockInitFinish();
      // Needs the offset set above, since the flag goes to the origin found through it; the loop
      // makes the origin cell first, so it is there to be found.
      cell->setIsBroken(false);
      if (!origin) registry.addConsumeCargoCount(*cell, 1);
    }
}

void LargeBlock::onBuilderModeDeleted() {
  Block::onBuilderModeDeleted();
  if (removeTag || isRollBackRemove || !grid) return;
  BlocksEngine& engine = *grid;
  const IPoint origin = getOriginPoint();
  const IPoint own = getOffset();
  for (int i = 0; i < w_; ++i)
    for (int j = 0; j < h_; ++j) {
      if (IPoint{i, j} == own) continue;
      if (LargeBlock* sibling = sameTypeAt(origin + IPoint{i, j})) {
        // Tagged before its deletion, so that its own hook stops at the removeTag test instead of
        // deleting the siblings again.
        sibling->setRemoveTag(true);
        engine.builder().delBlock(engine, origin + IPoint{i, j});
      }
    }
}

// ---- sea scene --------------------------------------------------------------------------

void LargeBlock::onPoolerModeInitFinish() {
  SolidBlock::onPoolerModeInitFinish();
  if (isOrigin()) reCalculateBlocksCount();
}

void LargeBlock::onWorldModeDestroy() {
  // The air recount of the base hook is not run for large blocks.
  if (LargeBlock* origin = getOrgBlock()) {
    // getOrgBlock gives null once the flag is set, so only the first loss is counted here: 6
    // becomes 5.
    --origin->blockCount;
    origin->m_isBroken = true;
  }
}

// ---- save record ------------------------------------------------------------------------

Block::JsonWriter& LargeBlock::onWorldModeSave(JsonWriter& writer) {
  SolidBlock::onWorldModeSave(writer);
  IUtils::keyValue2Writer(writer, "ib", getIsBroken());
  IUtils::keyValue2Writer(writer, "io", isOrigin());
  IUtils::keyValue2Writer(writer, "ox", static_cast<int>(ox_));
  return IUtils::keyValue2Writer(writer, "oy", static_cast<int>(oy_));
}

void LargeBlock::onWorldModeLoad(const JsonData& blockData, IPoint c) {
  // Runs while the offset is still (0, 0), so the setting value it restores lands on this cell.
  SolidBlock::onWorldModeLoad(blockData, c);
  m_isOrigin = IUtils::getJsonValue2Bool(blockData, "io");
  // Still at offset (0, 0): this sets the cell's own flag.
  setIsBroken(IUtils::getJsonValue2Bool(blockData, "ib"));
  if (getIsBroken()) return;  // a broken cell stays a stand-alone piece
  const IPoint offset{std::clamp(IUtils::getJsonValue2Int(blockData, "ox"), 0, w_ - 1),
                      std::clamp(IUtils::getJsonValue2Int(blockData, "oy"), 0, h_ - 1)};
  if (grid && !insideGrid(c - offset)) {
    Log::input().info("large block at " + c.toString() +
                      ": origin outside the grid, loaded as a broken piece");
    m_isBroken = true;
    return;
  }
  setOffset(offset);
  onLargeBlockInitFinish();
  // Assumes a complete machine until reCalculateBlocksCount, run from onPoolerModeInitFinish, puts
  // the counted number on the origin.
  blockCount = static_cast<int16_t>(w_ * h_);
}

int LargeBlock::settleBrokenCells(BlocksEngine& grid) {
  // Found first and changed after: a walk from any cell then ends where it ended before.
  std::vector<LargeBlock*> broken;
  const IPoint size = grid.getMapSize();
  for (int x = 0; x < size.x; ++x)
    for (int y = 0; y < size.y; ++y) {
      Block* b = grid.getBlock(x, y);
      auto* cell = b && b->isLargerBlock() ? dynamic_cast<LargeBlock*>(b) : nullptr;
      if (cell && !cell->isOrigin() && cell->getIsBroken()) broken.push_back(cell);
    }
  for (LargeBlock* cell : broken) {
    // Offset (0, 0) makes the cell its own origin; from then on its own flag is the one
    // getIsBroken reads, so that has to be set as well.
    cell->setOffset({0, 0});
    cell->m_isBroken = true;
  }
  return static_cast<int>(broken.size());
}

// ---- info text --------------------------------------------------------------------------

std::string LargeBlock::getBasicInformation() const {
  // SolidBlock leaves the mass out for large blocks; here it covers the counted cells, so mass 2
  // and blockCount 6 give 12.
  return SolidBlock::getBasicInformation() + "," + ILang::get("Mass", "menu") + ":" +
         floatText(getMass() * static_cast<float>(blockCount));
}

}  // namespace game
