// Base of every gas: rises into air, sinks below lighter fluids, drifts sideways towards
// lower pressure, spreads its pressure strongly, holds up to 50 compressed children and
// condenses into its liquid when cooler than its condensation point and a neighbour.
#pragma once
#include <algorithm>
#include <string_view>
#include <vector>

#include "game/Blocks/BasicBlocks/Block.h"
#include "game/Blocks/FluidBlocks/CompressChildren.h"
#include "game/Blocks/FluidBlocks/FluidRules.h"

namespace game {

// The constants and phase link of one gas type.
struct GasPhase {
  float boilingPoint = 100.0f;
  const char* liquidBlockName = "null";
};

class GasBlock : public Block {
 public:
  static constexpr int MAX_COM_CHILDREN = CompressChildren::MAX_COM_CHILDREN;
  // A gas passes on nine tenths of a pressure difference (a liquid half).
  static constexpr float kPressShare = 0.9f;

  GasBlock(int id, BlocksEngine* parentObject, CellObjectId blockObject);
  ~GasBlock() override;

  // ---- virtual operations, after Block's ------------------------------------------------
  virtual void gasCompressChildRealseRule(BlocksEngine& engine);
  virtual void gasCompressChildRealseMethod(BlocksEngine& engine, int dir);
  virtual void gasMoveRule(BlocksEngine& engine);

  void threadUpdate(BlocksEngine& engine) override;
  void onRegister() override;
  int getCompressChildrenCount() const override { return compressChildren.count(); }
  void update(BlocksEngine& engine) override;
  JsonWriter& onWorldModeSave(JsonWriter& writer) override;
  void onWorldModeLoad(const JsonData& blockData, IPoint coor) override;
  // When fewer than 50 are held (a retired child too): pressure + 100.
  bool addCompressChild(const BlockPtr& child) override;

  // ---- non-virtual ----------------------------------------------------------------------
  void initGasBlock(IBlockRegistry& manager, float boilingPoint, std::string_view liquidBlockName);
  void initGasBlock(IBlockRegistry& manager, const GasPhase& phase);
  BlockPtr popLastCompressChild();
  void setCompressChildren(CompressChildren& children) { compressChildren.takeFrom(children); }
  void realseAllCompressChild();
  void setAtChildrensIndex(int index) {
    atChildrensIndex = static_cast<int8_t>(std::clamp(index, -128, 127));
    isInitChildrensIndex = true;
  }
  void setLimitMoved(bool moved) { limitMoved = moved; }
  // Condenses when cooler than the condensation point and warmer than the neighbour up,
  // right or left; true when the cell was replaced.
  bool gasLiquefyingRule(BlocksEngine& engine);
  void gasPressRule(BlocksEngine& engine) { fluid::pressRule(engine, *this, kPressShare); }
  void pressCalculateMethod(int dir);

  // Fuel gases present in the sea scene (main thread only). Cells list themselves and
  // leave the list when they leave the grid or are freed.
  static GasBlock* getGasFuel();
  static void addGasFuel(GasBlock* gas);
  static void removeGasFuel(GasBlock* gas);
  static size_t gasFuelCount() { return gasFuel().size(); }

  // The liquid it condenses into (a prototype of the grid's registry), or null.
  Block* liquidBlockStatic() const { return liquidLink.get(*this); }

  // ---- state (moveTrend, limitMoved, isInitChildrensIndex and listedAsFuel are Block's;
  // air is most of a ship: keep it small) --
  PhaseLink liquidLink;
  int8_t atChildrensIndex = 0;  // children are numbered N ... 1, N at most a few dozen
  CompressChildren compressChildren;
  float boilingPoint = 100.0f;

 private:
  static std::vector<GasBlock*>& gasFuel();
  void gasLiquefyingRealseChildrensMethod(BlocksEngine& engine);
  void moveSideways(int dir) {
    moveToByDir(dir);
    moveTrend = static_cast<int8_t>(dir);
  }
};

}  // namespace game
