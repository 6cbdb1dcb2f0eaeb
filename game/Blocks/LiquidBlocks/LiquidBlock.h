// Base of every liquid: falls into gas, lets heavier liquids sink past it, spreads sideways
// with the ship's attitude, shares pressure, boils above a pressure-dependent boiling point,
// freezes below its freezing point and carries up to 50 compressed children.
#pragma once
#include <cfloat>
#include <string_view>

#include "game/Blocks/BasicBlocks/Block.h"
#include "game/Blocks/FluidBlocks/CompressChildren.h"
#include "game/Blocks/FluidBlocks/FluidRules.h"

namespace game {

// The constants and phase links of one liquid type (a material table row).
struct LiquidPhase {
  float boilingPoint = 100.0f;
  float maxDynamicBoilingPoint = FLT_MAX;
  float freezingPoint = 0.0f;
  const char* mushyBlockName = "null";
  const char* solidBlockName = "null";
  int gasChildCount = 1;
};

class LiquidBlock : public Block {
 public:
  static constexpr int MAX_COM_CHILDREN = CompressChildren::MAX_COM_CHILDREN;

  LiquidBlock(int id, BlocksEngine* parentObject, CellObjectId blockObject);
  ~LiquidBlock() override;

  // ---- virtual operations, after Block's ------------------------------------------------
  virtual void liquildCompressChildRealseRule(BlocksEngine& engine);
  virtual void liquildCompressChildRealseMethod(BlocksEngine& engine, int dir);
  // False when the child is marked deleted or 50 are held; else pressure + 100.
  bool addCompressChild(const BlockPtr& child) override;
  virtual bool liquildBoilRule(BlocksEngine& engine);
  virtual bool liquildFreezingRule(BlocksEngine& engine);
  virtual void liquildMoveRule(BlocksEngine& engine);

  void threadUpdate(BlocksEngine& engine) override;
  float getFreezingPoint() const override { return freezingPoint; }
  float getBoilingPoint() const override { return boilingPoint; }
  int getCompressChildrenCount() const override { return compressChildren.count(); }
  void update(BlocksEngine& engine) override;
  std::string getBasicInformation() const override;

  // ---- non-virtual ----------------------------------------------------------------------
  void initLiquidBlock(IBlockRegistry& manager, float boilingPoint, float freezingPoint,
                       std::string_view mushyBlockName, std::string_view solidBlockName, int gasChildCount);
  // The same from a type's row, with its cap of the dynamic boiling point.
  void initLiquidBlock(IBlockRegistry& manager, const LiquidPhase& phase);
  // The top child (heat-map view switched to the sea scene's), or null; pressure unchanged.
  BlockPtr popLastCompressChild();
  // Takes over another cell's children (phase hand-over).
  void setCompressChildren(CompressChildren& children) { compressChildren.takeFrom(children); }
  void setCompressChild(CompressChildren& children) { setCompressChildren(children); }
  // Pops and retires every child.
  void realseAllCompressChild();
  bool isHasCompressChildren() const { return !compressChildren.empty(); }
  void setFreezingPoint(float f) { freezingPoint = f; }
  virtual void setGasChildCount(int count) { gasChildCount = static_cast<int16_t>(count); }
  int getGasChildCount() const { return gasChildCount; }
  int getTotalGasChildCount() const { return totalGasChildCount; }
  void setLimitMoved(bool moved) { limitMoved = moved; }
  // Pressure spreading towards up, down, left, right (grid directions), half the difference.
  void liquildPressRule(BlocksEngine& engine);
  void pressCalculateMethod(int dir);
  void liquildPressBoilingPointRule();

  // Phase links: prototypes of the grid's registry (null without a grid or a link).
  Block* mushyBlockStatic() const { return mushyLink.get(*this); }
  Block* solidBlockStatic() const { return solidLink.get(*this); }

  // ---- state (moveTrend and limitMoved are Block's) ---------------------------------------
  // (The small fields first: they fill the tail of Block.)
  int16_t gasChildCount = 1;
  int16_t totalGasChildCount = 1;
  PhaseLink mushyLink;
  PhaseLink solidLink;
  CompressChildren compressChildren;
  float boilingPoint = 100.0f;
  float dynamicBoilingPoint = 100.0f;
  float maxDynamicBoilingPoint = FLT_MAX;
  float freezingPoint = 0.0f;

 protected:
  void moveLeft();
  void moveRight();
};

}  // namespace game
