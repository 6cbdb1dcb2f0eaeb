// Base of every grid cell: appearance, economy, pressure, stored air and the virtual
// operations through which the grid, the sea scene, the builder and the career screens
// talk to any block. Virtual operations are declared in their fixed order.
#pragma once
#include <atomic>
#include <cstdint>
#include <glm/vec4.hpp>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "game/Blocks/BasicBlocks/PreBlockParticle.h"
#include "game/Blocks/BlockType.h"
#include "game/Blocks/BlockTypes.h"
#include "game/Blocks/IBlockCellLayer.h"
#include "game/Blocks/SyntInfo.h"

namespace game {

class IBlockRegistry;
class ISeaServices;

// One sprite of a sheet.
struct SpriteRef {
  const BlockSpriteSheet* sheet = nullptr;
  int index = 0;
};

class Block : public PreBlockParticle {
 public:
  using JsonWriter = nlohmann::ordered_json;
  using JsonData = nlohmann::ordered_json;

  // id, the grid (parent of the cell object; null for a prototype) and the cell object to
  // reuse (null: a placed block makes a fresh one).
  Block(int id, BlocksEngine* parentObject, CellObjectId blockObject);
  ~Block() override;

  // ---- virtual operations, in order ---------------------------------------------------
  // (getDensity, threadUpdate, temperatureRule, update, onParticleCollide: the pre-bases)
  virtual void createBlockObject();
  virtual const char* getModName() const { return nullptr; }
  virtual std::string getSelfTexturePath() const;
  virtual void setBuilderModeHightLight(bool isLight);
  virtual bool isRootUnlock() const { return type_->rootUnlock; }
  virtual glm::vec4 getThumbnailColor(const JsonData& blockData) const;
  virtual int getTotalPrice() const { return getPrice(); }
  virtual void setSpriteRect(int index);
  virtual void onRegister() {}
  // A fresh block of this type with its constructor values and resolved phase links.
  virtual BlockPtr clone(BlocksEngine* parentObject, IBlockRegistry& manager, CellObjectId blockObject) const;
  BlockPtr clone(BlocksEngine* parentObject, IBlockRegistry& manager, CellObjectId blockObject,
                 IPoint mapSize) const;
  BlockPtr clone(BlocksEngine* parentObject, IBlockRegistry& manager, CellObjectId blockObject, IPoint coor,
                 IPoint mapSize) const;
  virtual void setPosition(IPoint coor);
  virtual void setBlockVisible(bool visible);
  virtual int getSyntIconSpriteIndex() const { return 0; }
  virtual SpriteRef getSyntIconSprite() const;
  float getDensity() const override { return density; }
  virtual float getPress() const { return press; }
  virtual float getTiPress() const { return press; }
  virtual float getOusidePress() const { return press; }
  virtual float getBurningPoint() const { return 0; }
  virtual float getMeltingPoint() const { return 0; }
  virtual float getSolidMaxPress() const { return 0; }
  virtual float getFreezingPoint() const { return 0; }
  virtual float getBoilingPoint() const { return 0; }
  virtual float getSignalId() const { return 0; }
  virtual float getMass() const { return density; }
  virtual float getForce() const { return 0; }
  virtual float getSideForce() const { return 0; }
  virtual int getCompressChildrenCount() const { return 0; }
  // Main-pass step: hosted particle, then the heat-map colour. Overrides call it first.
  void update(BlocksEngine& engine) override;
  virtual void heatMapRule();
  virtual bool frameUpdate() { return false; }
  virtual void onWorldModeDestroy();
  // The block save record: "id", "x", "y", "sa"; subclasses write their base's keys first.
  virtual JsonWriter& onWorldModeSave(JsonWriter& writer);
  // coor = the given cell; stored air from "sa" (0 when absent), held within the capacity.
  virtual void onWorldModeLoad(const JsonData& blockData, IPoint coor);
  // The type's crafting recipes; empty when it cannot be crafted. Ingredient ids come from
  // the registry given.
  virtual std::vector<SyntInfo> getSyntInfo(IBlockRegistry& /*manager*/) const { return {}; }
  virtual void onReciverMe(float /*me*/, int /*putterDir*/, Block* /*putter*/) {}
  virtual void onReciverWe(float /*voltage*/, int /*putterDir*/, Block* /*putter*/) {}
  virtual bool giveOneTorpedp(Block* /*taker*/) { return false; }
  virtual bool giveOneShell(BlocksEngine& /*engine*/, Block* /*taker*/) { return false; }
  virtual bool giveOneDepthCharge(BlocksEngine& /*engine*/, Block* /*taker*/) { return false; }
  virtual int isWeSystem() const { return 0; }
  virtual float getRomaoteMe() const { return 0; }
  virtual bool isCanReceiveMe(Block* /*putter*/) const { return false; }
  virtual bool isCanSendWifi() const { return false; }
  virtual bool isCanBind() const { return false; }
  virtual int isCanSettingValue() const { return -1; }
  virtual float getMaxStoreElectric() const { return 0; }
  virtual bool isCargohold() const { return false; }
  virtual bool isCareerModeStoreUnlimit() const { return type_->storeUnlimit; }
  virtual std::string getBasicInformation() const;
  virtual void onBuilderModeClick() {}
  virtual void onWorldModeClick() {}
  virtual void onPoolerModeInitFinish() {}
  virtual void onBuilderModeCreated();
  virtual void onBuilderModeDeleted();
  virtual void onRotateButtonClick() {}
  virtual bool onFireButtonClicked() { return false; }
  virtual bool isCanRotate() const { return false; }
  virtual bool isCollider() const { return false; }
  // Retires the block: marks it deleted, destroys (destroy) or lets go of its cell object,
  // and retires a hosted particle with its object destroyed.
  virtual void clear(bool destroy);

  // Fluid cells take a compressed child (at most 50); false when refused or not a fluid.
  virtual bool addCompressChild(const BlockPtr& /*child*/) { return false; }
  // Pumps answer true: gas beside a pump in a tilted ship holds still.
  virtual bool isPump() const { return false; }

  // ---- non-virtual ------------------------------------------------------------------
  // Registration: completes the type's row from `first` (describeType) and returns the
  // prototype, first's clone without a grid. The only writer of a row; registries call it
  // once per type they register, and a row is read-only between registrations.
  static BlockPtr makePrototype(const Block& first, IBlockRegistry& registry);
  // Binds the type's constants and sets up the appearance (createBlockObject).
  void initBlock(const BlockType& type);
  int getId() const { return blockId; }
  const std::string& getName() const { return type_->blockName; }
  std::string getLangName() const;
  int getPrice() const { return type_->price; }
  int getQuality() const { return type_->quality; }
  bool getIsUnlock() const;
  const std::string& getTexturePath() const { return type_->texturePath; }
  SpriteRef getSprite() const { return {getSprites(), 0}; }
  const BlockSpriteSheet* getSprites() const { return type_->sprites.get(); }
  CellObjectId getBlockObject() const { return blockObject; }
  const std::string& getAttributeCardName() const { return type_->attributeCardName; }
  const BlockType& getType() const { return *type_; }
  bool isMod() const { return getModName() != nullptr; }
  IPoint getCoor() const { return coor; }
  void setCoor(IPoint c) { coor = c; }
  // A block lives in its grid and takes the grid's size (none without a grid); the size a
  // clone is given is always its grid's, so it is not kept per cell.
  IPoint getMapSize() const;
  void setMapSize(IPoint /*size*/) {}
  bool isFluid() const { return m_isFluid; }
  bool isLargerBlock() const { return m_isLargeBlock; }
  bool isNeedDelete() const { return m_isNeedDelete; }
  int getPState() const { return pState; }
  bool equalPState(int p) const { return pState == p; }
  bool equalPState(const Block& b) const { return pState == b.pState; }
  bool equalBlock(const Block& b) const { return blockId == b.blockId; }
  bool isLiquidOrMushy() const { return pState == PState::liquild || pState == PState::mushy; }
  bool isAir() const { return blockId == 0; }
  bool isBorder() const { return blockId == 1; }
  bool isWater() const { return blockId == 5; }
  bool isFire() const { return blockId == 14; }
  bool isWaterGas() const { return blockId == 6 || blockId == 7 || blockId == 120 || blockId == 121; }
  void setPress(float p) { press = p; }
  void addPress(float p) { press += p; }
  void decPress(float p) { press -= p; }
  float getCalorific() const { return calorific; }
  void setCalorific(float c) { calorific = c; }
  void addCalorific(float c) { calorific += c; }
  void decCalorific(float c) { calorific -= c; }
  void setHeatCapacity(float c) { heatCapacity = c; }
  float getCanStoreAir() const { return max_storeAir; }
  float getStoreAir() const { return storeAir; }
  float getPenetrationRate() const { return penetrationRate; }
  // Stores what fits and returns the excess (all of it when full or without capacity); only a
  // positive charge is taken (StoreRule.h).
  float chargeAir(float charge);
  // Gives min(stored, require) and keeps the rest; a request of 0 or less gets 0.
  float requireAir(float require);
  void inheritAir(float value);
  void inheritAir(const Block& old);
  int isCanStoreInWarehouse() const { return canStoreInTag; }
  int getOutsideTag() const;
  int getCargoAreaTag() const;
  // Swaps this block with the one in toCoor (position and grid entry); nothing when retired.
  void moveTo(IPoint toCoor);
  void moveToByDir(int dir);
  // Switches this block's view at once: heat-map material with tint (0, 0, 1, 1), or the
  // normal material with normalColor.
  void openHeatMapMode(bool open);
  // "transmissivity:<v>,Specific heat capacity:<v>" in the player's language.
  std::string blockBasicInformation() const;

  // Blocks alive in the process (placed, detached, retired but still referenced, prototypes).
  static long liveCount() { return liveCount_.load(std::memory_order_relaxed); }

  // ---- state ------------------------------------------------------------------------
  // Most of a ship is air and water: the small fields come first, where they fill the
  // base's tail, and the flags share one byte, so an air cell is 104 bytes and a liquid
  // cell 120 (each one allocation size class smaller).
  int8_t pState = PState::special;
  int8_t canStoreInTag = 0;
  // Move state of fluids and particles (0 none, 1 right, 3 left, -1 held; moved last update).
  int8_t moveTrend = 0;
  bool m_isFluid : 1 = false;
  bool m_isLargeBlock : 1 = false;
  bool m_isNeedDelete : 1 = false;
  bool heatMapShown : 1 = false;  // the cell object shows the heat-map material
  bool limitMoved : 1 = false;
  // Gas cells' flags (GasBlock): the child number was given; listed as a fuel gas.
  bool isInitChildrensIndex : 1 = false;
  bool listedAsFuel : 1 = false;

 private:
  friend class PreBlockParticle;
  bool hostsParticle_ : 1 = false;  // a particle is hosted (PreBlockParticle's table has it)

 public:
  // Next to the heat fields: the neighbour tests of the heat and pressure rules read one line.
  float press = 100.0f;
  CellObjectId blockObject;
  float calorific = 0.0f;
  float max_storeAir = 0.0f;
  float storeAir = 0.0f;

 protected:
  // The constants this class knows of its type, written into the type's row at registration:
  // the texture path and sprite sheet here; overrides add colours, melting point, price.
  // Overrides call their base first.
  virtual void describeType(BlockType& type) const;
  IBlockCellLayer* cellLayer() const;
  ISeaServices& sea() const;
  // The grid's owning reference to this block (null when it is not in its cell): rules that
  // replace their own cell hold it so the block outlives the replacement.
  BlockPtr selfRef() const;

 private:
  static const BlockType& untypedType();
  static inline std::atomic<long> liveCount_{0};
  const BlockType* type_;
};

inline bool PreBlockParticle::isContainParticleBlock() const {
  return static_cast<const Block&>(*this).hostsParticle_;
}

// The runtime's default float text: shortest form that reads back ("3.2", "450").
std::string floatText(float v);

}  // namespace game
