// A solid machine that covers w x h cells with one instance per cell. The lower-left cell is
// the origin and keeps what the whole machine shares: the intact cell count, the broken
// flag, the bind id and the setting value. Placing one cell builds the whole rectangle;
// deleting any cell deletes the machine.
#pragma once
#include "game/Blocks/SolidBlocks/SolidBlock.h"

namespace game {

class LargeBlock : public SolidBlock {
 public:
  LargeBlock(int id, BlocksEngine* parentObject, CellObjectId blockObject);

  // ---- overrides ----------------------------------------------------------------------
  int getTotalPrice() const override { return getPrice() * blockCount; }
  // A cell leaves the grid in the sea: the machine loses a cell and is broken for good.
  void onWorldModeDestroy() override;
  JsonWriter& onWorldModeSave(JsonWriter& writer) override;
  void onWorldModeLoad(const JsonData& blockData, IPoint coor) override;
  std::string getBasicInformation() const override;
  void onPoolerModeInitFinish() override;
  void onBuilderModeCreated() override;
  void onBuilderModeDeleted() override;
  int getCurrentBindId() const override;
  void setBindId(int id) override;
  void setSettingValue(int v) override;
  int getCurrentSettingValue() const override;
  // Once a cell knows its offset: after placement and after loading an intact cell.
  virtual void onLargeBlockInitFinish() {}

  // ---- non-virtual ------------------------------------------------------------------
  // Called by each large type's clone.
  void initLargeBlock(IPoint size);
  IPoint getSize() const { return {w_, h_}; }
  IPoint getOffset() const { return {ox_, oy_}; }
  // Shows this cell's tile.
  void setOffset(IPoint offset);
  bool isOrigin() const { return ox_ == 0 && oy_ == 0; }
  IPoint getOriginPoint() const { return coor - getOffset(); }
  // Where the machine finds a given cell of itself.
  IPoint getReviseBlockCoor(IPoint offset) const { return getOriginPoint() + offset; }
  // The tile of an offset: the sheet holds the tiles row by row from the top row.
  void setTextureRect(IPoint offset);
  int tileIndex(IPoint offset) const { return offset.x + w_ * (h_ - 1 - offset.y); }
  void setRemoveTag(bool tag) { removeTag = tag; }

  // The block in the origin cell when it is the same machine type; null when broken.
  LargeBlock* getOrgBlock() const;
  // The origin's flag, reached cell by cell; true when the way to the origin is lost.
  bool getIsBroken() const;
  void setIsBroken(bool broken);
  int getBlockCount() const;
  void decBlockCount();
  float getEfficiency() const;
  // On the origin: counts the cells of the rectangle that still hold this machine.
  void reCalculateBlocksCount();
  bool getIsOriginFlag() const { return m_isOrigin; }
  // After a whole design is placed: every cell whose machine is broken becomes the stand-alone
  // piece (offset (0, 0), broken) that its saved record loads as, so the grid saves the same
  // bytes on every later load. Answers of getIsBroken do not change. Returns the cells settled.
  static int settleBrokenCells(BlocksEngine& grid);

 protected:
  // The origin reached through the cells' offsets (whatever its broken flag), or null.
  LargeBlock* findOrigin() const;
  // The block in `cell` when it is a large block of this type (null outside the grid).
  LargeBlock* sameTypeAt(IPoint cell) const;
  bool insideGrid(IPoint cell) const;
  const LargeBlock* sharedReader() const;
  LargeBlock* sharedWriter();

 public:
  int16_t blockCount = 1;  // on the origin: intact cells
  bool m_isOrigin = false;
  bool m_isBroken = true;
  bool isRollBackRemove = false;  // the placement was refused: its deletion removes no siblings
  bool removeTag = false;         // deleted as a sibling: its deletion removes no further siblings

 private:
  int8_t ox_ = 0, oy_ = 0;  // offset from the origin, 0 ... w-1 and 0 ... h-1
  int8_t w_ = 1, h_ = 1;
};

}  // namespace game
