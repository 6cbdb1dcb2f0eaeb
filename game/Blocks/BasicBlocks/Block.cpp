// Block base: construction defaults, appearance, stored air, moving and the info text.
#include "game/Blocks/BasicBlocks/Block.h"

#include <algorithm>
#include <charconv>

#include "engine/platform/DataFolder.h"
#include "game/Blocks/BasicBlocks/StoreRule.h"
#include "game/Blocks/BlocksEngine.h"
#include "game/Blocks/IBlockRegistry.h"
#include "game/Blocks/ISeaServices.h"
#include "game/Blocks/Materials/MaterialSprites.h"
#include "game/Blocks/ParticleBlocks/ParticleBlock.h"
#include "game/GamePath.h"
#include "game/Utils/IUtils.h"
#include "game/Utils/Lang/ILang.h"
#include "game/Utils/Log/Log.h"

namespace game {

namespace {
// One default service object shared by blocks without a grid, so sea() can return a reference in
// every case and its callers need no null test.
const ISeaServices& awayFromSea() {
  static const ISeaServices none;
  return none;
}
}  // namespace

// The shortest text of a float is far below 32 characters, so the conversion cannot run out of
// room and its error code is not read. The result is not null-terminated, hence the length taken
// from r.ptr.
std::string floatText(float v) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

// Stands in until initBlock binds a real row, so type_ is never null. makePrototype recognises it
// by address, so it has to stay a single object.
const BlockType& Block::untypedType() {
  static const BlockType t{.blockName = "null"};
  return t;
}

// Appearance is left to initBlock: createBlockObject is virtual, and a call from this constructor
// would not reach a subclass's override.
Block::Block(int id, BlocksEngine* parentObject, CellObjectId obj) : PreBlockParticle(id), blockObject(obj) {
  grid = parentObject;
  density = 1.0f;
  temperature = 25.0f;
  transmissivity = 3.2f;
  heatCapacity = 450.0f;
  penetrationRate = 0.95f;
  type_ = &untypedType();
  // Relaxed order is enough, as the counter is a tally and orders no other memory.
  liveCount_.fetch_add(1, std::memory_order_relaxed);
}

Block::~Block() {
  // The hosted particle goes with its host (taken out of the table first: it may be freed).
  if (hostsParticle_) std::shared_ptr<ParticleBlock> gone = setParticleBlockLayer(nullptr);
  liveCount_.fetch_sub(1, std::memory_order_relaxed);
}

IPoint Block::getMapSize() const { return grid ? grid->getMapSize() : IPoint{}; }

IBlockCellLayer* Block::cellLayer() const { return grid ? &grid->cells() : nullptr; }

ISeaServices& Block::sea() const { return grid ? grid->sea() : const_cast<ISeaServices&>(awayFromSea()); }

// The cell at coor may already hold another block, so the reference counts only if it points to
// this very object.
BlockPtr Block::selfRef() const {
  if (!grid) return nullptr;
  BlockPtr ref = grid->getBlockRef(coor);
  return ref.get() == this ? ref : nullptr;
}

// The row is filled before the clone is made, so the prototype is bound to finished constants.
// Having no grid, it has no cell layer, and the base createBlockObject returns without making a
// cell object.
BlockPtr Block::makePrototype(const Block& first, IBlockRegistry& registry) {
  // Every row but the untyped one is defined non-const (the id table's, a mod's or a test
  // type's own), and this is the one place that writes one.
  if (first.type_ != &untypedType()) first.describeType(const_cast<BlockType&>(*first.type_));
  return first.clone(nullptr, registry, {});
}

// The row's address is kept, so the row must outlive the block. It is bound before
// createBlockObject, which reads the sprites through it. A negative canStoreInTag in the row
// leaves the constructor's value in place.
void Block::initBlock(const BlockType& type) {
  type_ = &type;
  if (type.canStoreInTag >= 0) canStoreInTag = static_cast<int8_t>(type.canStoreInTag);
  createBlockObject();
}

// ---- appearance -------------------------------------------------------------------------

std::string Block::getSelfTexturePath() const {
  // A mod's path is a complete file name with ".png"; a built-in one is a resource name, to which
  // describeType adds the folder and extension.
  if (const char* mod = getModName()) return GamePath::modFolder + mod + "/res/" + getName() + ".png";
  return "blocks/" + getName();
}

// The path is stored first because the loading below builds on it. A built-in type without a drawn
// sheet falls through to its PNG file.
void Block::describeType(BlockType& type) const {
  type.texturePath = getSelfTexturePath();
  // Built-in types draw their sheet in code; a mod's comes from its PNG file.
  if (!isMod())
    if (std::shared_ptr<const BlockSpriteSheet> drawn = MaterialSprites::sheet(*this)) {
      type.sprites = std::move(drawn);
      return;
    }
  const std::string file =
      isMod() ? type.texturePath : (engine::platform::resourcesPath() / (type.texturePath + ".png")).string();
  type.sprites =
      std::make_shared<const BlockSpriteSheet>(BlockSpriteSheet::load(type.texturePath, file, isMod()));
}

// Reuses the given cell object while it is alive, otherwise makes one. Sprite, tint, material,
// rotation and visibility are all set again, since a reused object still carries the look of its
// previous block.
void Block::createBlockObject() {
  IBlockCellLayer* layer = cellLayer();
  if (!layer) return;
  if (!layer->isAlive(blockObject)) blockObject = layer->createCellObject();
  const bool heatView = sea().heatMapMode() > 0;
  layer->setSprite(blockObject, type_->sprites.get(), 0);
  layer->setTint(blockObject, heatView ? glm::vec4{0, 0, 1, 1} : glm::vec4{1, 1, 1, 1});
  heatMapShown = heatView;
  layer->setHeatMapMaterial(blockObject, heatView);
  layer->setRotation(blockObject, 0);
  layer->setVisible(blockObject, true);
}

void Block::setBuilderModeHightLight(bool /*isLight*/) {
  if (IBlockCellLayer* layer = cellLayer()) layer->setTint(blockObject, type_->normalColor);
}

glm::vec4 Block::getThumbnailColor(const JsonData& /*blockData*/) const { return type_->thumbnailColor; }

// A retired block has let go of its cell object, which another block may now be using.
void Block::setSpriteRect(int index) {
  if (m_isNeedDelete) return;
  if (IBlockCellLayer* layer = cellLayer()) layer->setSprite(blockObject, getSprites(), index);
}

// Centres the grid on the origin: with a 100 by 50 grid, cell (50, 25) lies at (0, 0) and cell (0,
// 0) at (-50, -25) cell sizes. The coordinate is stored even when there is no layer to draw on. A
// non-null layer implies a grid, so grid needs no test of its own.
void Block::setPosition(IPoint c) {
  coor = c;
  if (IBlockCellLayer* layer = cellLayer()) {
    const IPoint size = grid->getMapSize();
    const IPoint half{size.x / 2, size.y / 2};
    layer->setPosition(blockObject, glm::vec3{(c.x - half.x) * BlocksEngine::kCellSize,
                                              (c.y - half.y) * BlocksEngine::kCellSize, 0.0f});
  }
}

void Block::setBlockVisible(bool visible) {
  if (IBlockCellLayer* layer = cellLayer()) layer->setVisible(blockObject, visible);
}

// An index outside 0 to count - 1 logs the block's name and falls back to sprite 0. The sheet in
// the result can be null.
SpriteRef Block::getSyntIconSprite() const {
  const int index = getSyntIconSpriteIndex();
  const BlockSpriteSheet* sheet = getSprites();
  if (!sheet || index < 0 || index >= sheet->count()) {
    Log::input().info(getLangName());
    return {sheet, 0};
  }
  return {sheet, index};
}

// ---- clone chain ------------------------------------------------------------------------

BlockPtr Block::clone(BlocksEngine* parentObject, IBlockRegistry& /*manager*/, CellObjectId obj) const {
  // Makes a plain Block, so a subclass must override this form to keep its own class in clones.
  // Only the id and type row carry over; heat, pressure and stored air start from the
  // constructor's values.
  auto b = std::make_shared<Block>(blockId, parentObject, obj);
  b->initBlock(*type_);
  return b;
}

// The longer overloads are not virtual and build on the three-argument one, so overriding that one
// serves them all.
BlockPtr Block::clone(BlocksEngine* parentObject, IBlockRegistry& manager, CellObjectId obj,
                      IPoint size) const {
  BlockPtr b = clone(parentObject, manager, obj);
  b->setMapSize(size);
  return b;
}

BlockPtr Block::clone(BlocksEngine* parentObject, IBlockRegistry& manager, CellObjectId obj, IPoint c,
                      IPoint size) const {
  BlockPtr b = clone(parentObject, manager, obj, size);
  b->setPosition(c);
  return b;
}

// ---- main pass --------------------------------------------------------------------------

void Block::update(BlocksEngine& engine) {
  if (isContainParticleBlock()) PreBlockParticle::update(engine);
  heatMapRule();
}

void Block::heatMapRule() {
  if (!grid) return;
  const int mode = grid->heatMapMode();
  // With the mode off, a block still showing the heat material passes once more to have it
  // switched back; after that this test ends the step early.
  if (mode == 0 && !heatMapShown) return;
  IBlockCellLayer* layer = cellLayer();
  // Mode 1 colours by temperature, a higher mode by getTiPress(). Blocks with outside tag 3 stay
  // out of the heat view.
  const bool heatView = mode > 0 && getOutsideTag() != 3;
  if (heatView) layer->setTint(blockObject, sea().getHeatColor(mode == 1 ? temperature : getTiPress()));
  // The material changes rarely; tell the layer only when it does.
  if (heatView != heatMapShown) {
    heatMapShown = heatView;
    layer->setHeatMapMaterial(blockObject, heatView);
  }
}

// Records the view in heatMapShown, so heatMapRule does not send the same material again.
void Block::openHeatMapMode(bool open) {
  IBlockCellLayer* layer = cellLayer();
  if (!layer) return;
  heatMapShown = open;
  layer->setHeatMapMaterial(blockObject, open);
  layer->setTint(blockObject, open ? glm::vec4{0, 0, 1, 1} : type_->normalColor);
}

void Block::onWorldModeDestroy() { sea().requestMaxAirRecount(); }

// ---- block save record ------------------------------------------------------------------

Block::JsonWriter& Block::onWorldModeSave(JsonWriter& writer) {
  IUtils::keyValue2Writer(writer, "id", blockId);
  IUtils::keyValue2Writer(writer, "x", coor.x);
  IUtils::keyValue2Writer(writer, "y", coor.y);
  return IUtils::keyValue2Writer(writer, "sa", storeAir);
}

// The capacity must be set before this runs, because it caps the value: with a capacity of 100, a
// saved 250 becomes 100. Negative values and NaN fail the test against 0 and give 0.
void Block::onWorldModeLoad(const JsonData& blockData, IPoint c) {
  coor = c;
  const float sa = IUtils::getJsonValue2Float(blockData, "sa", 0.0f);
  // A design file may hold anything; the block keeps only what it can store.
  storeAir = sa > 0 ? std::min(sa, max_storeAir) : 0.0f;
}

// ---- builder hooks ----------------------------------------------------------------------

void Block::onBuilderModeCreated() {
  // Counts one more of this block's cargo as consumed; onBuilderModeDeleted takes it back, so the
  // two calls must come in pairs for the count to balance.
  if (grid) grid->getBlocksManager().addConsumeCargoCount(*this, 1);
}

void Block::onBuilderModeDeleted() {
  if (grid) grid->getBlocksManager().addConsumeCargoCount(*this, -1);
}

bool Block::getIsUnlock() const { return grid && grid->getBlocksManager().getIsUnlock(blockId); }

// ---- retiring ---------------------------------------------------------------------------

void Block::clear(bool destroy) {
  // From here on setSpriteRect and moveTo do nothing. The handle is emptied even when the cell
  // object is kept, so that object can pass to another block.
  m_isNeedDelete = true;
  if (destroy)
    if (IBlockCellLayer* layer = cellLayer()) layer->destroyCellObject(blockObject);
  blockObject = {};
  clearParticleBlockLayer();
}

// ---- air, tags, moving ------------------------------------------------------------------

float Block::chargeAir(float charge) { return store::fill(storeAir, max_storeAir, charge); }

float Block::requireAir(float require) { return store::draw(storeAir, require); }

// Replaces the stored amount instead of adding to it, and drops what exceeds the capacity.
void Block::inheritAir(float value) { storeAir = std::min(value, max_storeAir); }

// Takes the capacity along with the air, so the amount still fits whatever this block could hold
// before.
void Block::inheritAir(const Block& old) {
  max_storeAir = old.max_storeAir;
  storeAir = old.storeAir;
}

int Block::getOutsideTag() const { return sea().getOutsideAreaTag(coor); }
int Block::getCargoAreaTag() const { return sea().getCargoAreaTag(coor); }

void Block::moveTo(IPoint toCoor) {
  if (m_isNeedDelete || !grid) return;
  Block* other = grid->getBlock(toCoor);
  if (!other) return;  // outside the grid (logged) or an empty cell: nothing to swap with
  // Copied because setPosition overwrites coor. The grid entries are swapped first, then both
  // blocks take their new cells, so on return each block's coor matches its grid entry again.
  const IPoint from = coor;
  grid->swapBlocks(from, toCoor);
  other->setPosition(from);
  setPosition(toCoor);
}

void Block::moveToByDir(int dir) { moveTo(coor.getDirPoint(dir)); }

// ---- texts ------------------------------------------------------------------------------

std::string Block::getLangName() const {
  if (const char* mod = getModName()) return ILang::modGet(getName(), mod);
  return ILang::get(getName(), "main");
}

std::string Block::blockBasicInformation() const {
  return ILang::get("transmissivity", "menu") + ":" + floatText(transmissivity) + "," +
         ILang::get("Specific heat capacity", "menu") + ":" + floatText(heatCapacity);
}

std::string Block::getBasicInformation() const {
  const char* mod = getModName();
  const std::string key = mod ? getName() + ".info" : getName();
  const std::string info = mod ? ILang::modGet(key, mod) : ILang::get(key, "information");
  const std::string basic = blockBasicInformation();
  // A text equal to its key counts as no description, and that part is left out. For a mod block
  // named "pipe" the key compared is "pipe.info", for a built-in one just "pipe".
  if (info == key) return getLangName() + "," + basic;
  return getLangName() + "," + info + "," + basic;
}

}  // namespace game
