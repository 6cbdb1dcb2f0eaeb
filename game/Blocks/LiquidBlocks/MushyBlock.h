// The boiling state of a liquid: flows like its liquid and, while hot, emits its gas in a
// fixed number of portions (gas children), each with an equal share of calorific value,
// density and heat. Cooled, it turns back into its liquid; spent, into its last child, a
// compressed child or air.
#pragma once
#include "game/Blocks/LiquidBlocks/LiquidBlock.h"

namespace game {

class GasBlock;

// The constants and phase links of one boiling type.
struct MushyPhase {
  float boilingPoint = 100.0f;
  const char* liquidBlockName = "null";
  const char* gasBlockName = "null";
};

class MushyBlock : public LiquidBlock {
 public:
  MushyBlock(int id, BlocksEngine* parentObject, CellObjectId blockObject);

  // ---- virtual operations, after LiquidBlock's -------------------------------------------
  virtual bool mushyLiquefyingRule(BlocksEngine& engine);
  virtual void mushyCreateGasRule(BlocksEngine& engine);
  // Emits one gas child into `coor` (or pressed into this cell) and returns it; null when
  // the gas link is not a gas.
  virtual GasBlock* createGasMethod(BlocksEngine& engine, IPoint coor, bool compressSelf);

  void update(BlocksEngine& engine) override;
  JsonWriter& onWorldModeSave(JsonWriter& writer) override;
  void onWorldModeLoad(const JsonData& blockData, IPoint coor) override;

  void initMushyBlock(IBlockRegistry& manager, float boilingPoint, std::string_view liquidBlockName,
                      std::string_view gasBlockName);
  void initMushyBlock(IBlockRegistry& manager, const MushyPhase& phase);
  // Sets the children still to emit and the number of portions.
  void setGasChildCount(int count) override;
  // The end of boiling.
  void mushyBolingRealseChildrensMethod(BlocksEngine& engine);

  Block* gasBlockStatic() const { return gasLink.get(*this); }
  Block* liquidBlockStatic() const { return liquidLink.get(*this); }

  PhaseLink gasLink;
  PhaseLink liquidLink;
};

// Hands the remaining children of a finished cell to the child that takes its place.
void handCompressChildren(Block& to, CompressChildren& children);

}  // namespace game
