// The solid phase and the base of every machine: melting, breaking, the pressure carried
// through walls of solids, glow and crack sprites, corrosion, falling of granular solids,
// and the player-facing slots (HUD binding, setting value, samples, progress, HUD input).
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/Blocks/BasicBlocks/Block.h"
#include "game/Pooler/CollectedScientificInfo.h"

namespace game {

// A block's HUD binding.
struct BindId {
  static constexpr int None = 0;
  static constexpr int Up = 1;
  static constexpr int Down = 2;
  static constexpr int PowerBar = 3;
  static constexpr int Custom1 = 4;
  static constexpr int Custom2 = 5;
  static constexpr int OnAtStart = 6;
};

class SolidBlock : public Block {
 public:
  // Sprite sheet of solids: 0 normal, 1 cracked, 2 glowing, 3 cracked and glowing.
  static constexpr int kSpriteNormal = 0;
  static constexpr int kSpriteCrack = 1;
  static constexpr int kSpriteRed = 2;
  static constexpr int kSpriteRedCrack = 3;

  SolidBlock(int id, BlocksEngine* parentObject, CellObjectId blockObject);
  ~SolidBlock() override;

  // ---- overrides of Block -----------------------------------------------------------
  // Heat exchange, then the solid pressure rule.
  void threadUpdate(BlocksEngine& engine) override;
  float getOusidePress() const override { return outsidePress; }
  float getMeltingPoint() const override { return getType().meltingPoint; }
  float getSolidMaxPress() const override { return getType().maxPress; }
  // Melt, else break, else the glow and crack sprites.
  void update(BlocksEngine& engine) override;
  JsonWriter& onWorldModeSave(JsonWriter& writer) override;
  void onWorldModeLoad(const JsonData& blockData, IPoint coor) override;
  std::string getBasicInformation() const override;
  void onPoolerModeInitFinish() override;
  bool isCollider() const override { return true; }

  // ---- solid slots ------------------------------------------------------------------
  // An acid or chlorine cell wears the solid down; true when the solid was consumed (the
  // solid's cell became `product`, the corrosive's cell air).
  virtual bool onCorrosion(Block& corrosiveSolution, const Block& product, float corrosive);
  // Granular solids fall into a fluid or air cell below.
  virtual void dinasMoveRule(BlocksEngine& engine);
  virtual bool solidBreakRule(BlocksEngine& engine);
  virtual void solidCrackRule();
  virtual void solidRedRule();
  virtual void changeToCrackTexture();
  virtual void changeToNormalTexture();
  virtual void changeToRedTexture();
  virtual int getCurrentBindId() const { return currentBindId; }
  virtual void setBindId(int id) { currentBindId = static_cast<int8_t>(id); }
  virtual void setSettingValue(int v);
  // The label key of the setting selector.
  virtual std::string getSettingValueName() const { return "setting value"; }
  // Lowest and highest value the selector allows.
  virtual std::array<int, 2> getSettingValueRank() const { return {-999999, 999999}; }
  virtual int getCurrentSettingValue() const { return currentSettingValue; }
  virtual void onSettingValueChange() {}
  // The BindIds the builder's bind selector cycles through (empty: none offered).
  virtual std::vector<int> getBindArr() const { return {}; }
  virtual bool isCanCollectScientific() const { return false; }
  // Work progress 0-1 of processing machines.
  virtual float getProgress() const { return 0.0f; }
  // Takes a new sample; a sample held before is given back to its area.
  virtual void onCollectScientific(std::unique_ptr<CollectedScientificInfo> csInfo);
  // HUD button bound as Up, Down, Custom1 or Custom2: pressed (true) or released (false).
  virtual void onPreesButtonClick(bool /*isClick*/) {}
  // HUD power bar 0-1 of a block bound as PowerBar.
  virtual void onPowerBarPush(float /*value*/) {}
  // HUD direction button of a block bound as PowerBar: +1 on, -1 off.
  virtual void onDirectionBarPush(int /*value*/) {}

  // ---- non-virtual ------------------------------------------------------------------
  // Called by each solid type's clone: the molten form by name (none for "null", during
  // registration or for an unknown name). The melting point and breaking pressure are the
  // row's (describeType).
  void initSolidBlock(IBlockRegistry& manager, std::string_view liquidBlockName);
  // Melts into the molten form (air when there is none) above the melting point.
  bool solidMeltRule(BlocksEngine& engine);
  // The pressure a solid carries (thread pass; writes only press and outsidePress).
  void soildPressRule(BlocksEngine& engine);
  // The same over the four neighbours given (null: none).
  void soildPressAcross(const Block* right, const Block* left, const Block* up, const Block* down);
  float getCollectedScientific() const { return collectedScientific; }
  void resetCollectedScientific();
  void setCollectedScientificId(int id) { collectedScientificId = static_cast<int16_t>(id); }
  // The registered prototype's number (0 when that prototype is not a solid).
  int getCollectedScientificId() const;
  const CollectedScientificInfo* getCollectedScientificInfo() const { return m_csInfo.get(); }
  void setIsSelecting(bool s) { isSelecting = s; }
  const Block* getLiquidBlockStatic() const { return liquidBlockStatic; }
  float getCorrosion() const { return corrosion; }
  bool getIsTurnRed() const { return isTurnRed; }
  bool getIsCrack() const { return isCrack; }

  // ---- state ------------------------------------------------------------------------
  // Melting point, breaking pressure and max_corrosion are type constants (BlockType).
  float outsidePress = 0.0f;
  float corrosion = 0.0f;
  int currentSettingValue = 0;
  float collectedScientific = 0.0f;

 protected:
  const Block* liquidBlockStatic = nullptr;  // prototype of the molten form (the registry's)
  std::unique_ptr<CollectedScientificInfo> m_csInfo;
  int16_t collectedScientificId = 0;

 public:
  int8_t currentBindId = 0;
  // One byte of flags: derived classes put their first fields in the tail that is left.
  bool isTurnRed : 1 = false;
  bool isCrack : 1 = false;
  bool isCanChangeRedAndCrackTexture : 1 = true;
  bool isCanbeCorrosion : 1 = true;
  bool isSelecting : 1 = false;
};

}  // namespace game
