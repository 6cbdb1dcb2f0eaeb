// Solid phase: melting, breaking, wall pressure, glow and crack sprites, corrosion, falling,
// samples and the solid keys of the block save record.
#include "game/Blocks/SolidBlocks/SolidBlock.h"

#include <algorithm>
#include <cmath>

#include "game/Blocks/BlocksEngine.h"
#include "game/Blocks/IBlockRegistry.h"
#include "game/Blocks/ISeaServices.h"
#include "game/Utils/IUtils.h"
#include "game/Utils/Lang/ILang.h"

namespace game {

// Gives a cell its solid behaviour in two passes. The thread pass exchanges heat and computes
// press and outsidePress from the neighbours without moving a block; the main pass acts on
// temperature and press, melting or breaking the block or changing its sprite. Melting and
// breaking take this block out of its cell, so update stops right after either. Corrosion eats a
// stock that onPoolerModeInitFinish fills, and the save and load methods keep the optional values
// under matching keys.
SolidBlock::SolidBlock(int id, BlocksEngine* parentObject, CellObjectId blockObject)
    : Block(id, parentObject, blockObject) {
  pState = PState::solid;
  max_storeAir = 300.0f;
  canStoreInTag = 1;
  penetrationRate = 0.9f;
}

SolidBlock::~SolidBlock() = default;

// The name "null" means no liquid form: such a block melts into air, block id 0.
void SolidBlock::initSolidBlock(IBlockRegistry& manager, std::string_view liquidBlockName) {
  liquidBlockStatic = liquidBlockName == "null" ? nullptr : manager.getBlockByName(liquidBlockName);
}

// ---- thread pass ------------------------------------------------------------------------

void SolidBlock::threadUpdate(BlocksEngine& engine) {
  // One fetch of the four neighbours for heat and pressure: the thread pass moves no block.
  Block* around[4];
  // Where this succeeds, one fetch serves both rules; otherwise each rule looks up its own
  // neighbours. Both ways end in soildPressAcross, so the pressure formula is the same.
  if (!engine.interiorNeighbours(coor, around)) {
    temperatureRule(engine);
    soildPressRule(engine);
    return;
  }
  exchangeHeatAround(*this, around, engine.heatCoefficient());
  soildPressAcross(around[Dir::right], around[Dir::left], around[Dir::up], around[Dir::down]);
}

namespace {
// One pair of opposite neighbours: the pressure across the solid (a) and the pressure it
// passes on (o).
struct PairPress {
  float a = 0.0f;
  float o = 0.0f;
};

PairPress pairPress(const Block* p, const Block* q, float maxPress) {
  if (!p || !q) return {};
  const bool ps = p->pState == PState::solid, qs = q->pState == PState::solid;
  // Stays below the 0.9 at which solidCrackRule acts, so a pair of solids alone neither cracks nor
  // breaks the block.
  const float cap = 0.8f * maxPress;
  if (ps && qs) {
    const float po = p->getOusidePress(), qo = q->getOusidePress();
    // With outside pressures 500 and 100 and maxPress 200, half the difference is 200, capped to
    // 160, and 0.8 * 500 = 400 is passed on.
    return {std::min(std::fabs(po - qo) * 0.5f, cap), 0.8f * std::max(po, qo)};
  }
  if (ps || qs) {
    const Block* solid = ps ? p : q;
    const Block* other = ps ? q : p;
    float a = std::fabs(p->getOusidePress() - q->getOusidePress()) * 0.5f;
    // The cap holds only while the solid side's getTiPress is larger than a. With maxPress 200 and
    // a = 300, a value of 400 there gives 160, but 250 leaves 300, enough to break the block.
    if (a > cap && a < solid->getTiPress()) a = cap;
    return {a, other->getOusidePress()};
  }
  return {std::fabs(p->getTiPress() - q->getTiPress()), 0.0f};
}
}  // namespace

void SolidBlock::soildPressRule(BlocksEngine& engine) {
  // The lookups in this order: on the grid's edge each one outside logs.
  const Block* right = engine.getBlock(coor.getDirPoint(Dir::right));
  const Block* left = engine.getBlock(coor.getDirPoint(Dir::left));
  const Block* up = engine.getBlock(coor.getDirPoint(Dir::up));
  const Block* down = engine.getBlock(coor.getDirPoint(Dir::down));
  soildPressAcross(right, left, up, down);
}

void SolidBlock::soildPressAcross(const Block* right, const Block* left, const Block* up, const Block* down) {
  const float maxPress = getType().maxPress;
  const PairPress h = pairPress(right, left, maxPress);
  const PairPress v = pairPress(up, down, maxPress);
  outsidePress = std::max(h.o, v.o);
  press = std::max(h.a, v.a);
}

// ---- main pass --------------------------------------------------------------------------

void SolidBlock::update(BlocksEngine& engine) {
  Block::update(engine);
  if (solidMeltRule(engine)) return;
  if (solidBreakRule(engine)) return;
  // Large blocks clear this flag: their sprite index picks a machine tile, which the red and crack
  // sprites would overwrite.
  if (!isCanChangeRedAndCrackTexture) return;
  solidRedRule();
  solidCrackRule();
}

bool SolidBlock::solidMeltRule(BlocksEngine& engine) {
  if (!(temperature > getType().meltingPoint)) return false;
  // The cell's new block replaces this one: take what is needed first.
  const IPoint c = coor;
  const float p = press;
  Block* fresh = nullptr;
  if (liquidBlockStatic) {
    fresh = engine.createBlock(c, *liquidBlockStatic, true);
  } else if (const Block* air = engine.getBlocksManager().getBlockById(0)) {
    fresh = engine.createBlock(c, *air, false);
  }
  if (!fresh) return false;
  fresh->press = p;
  return true;
}

bool SolidBlock::solidBreakRule(BlocksEngine& engine) {
  if (!(press > getType().maxPress)) return false;
  return engine.removeBlock(coor) != nullptr;
}

// With melting point 1000 the block turns red above 900 and back below 900; exactly 900 changes
// nothing.
void SolidBlock::solidRedRule() {
  const float limit = 0.9f * getType().meltingPoint;
  if (isTurnRed) {
    if (temperature < limit) {
      // Cleared first, because changeToCrackTexture picks the red crack sprite while it is set.
      isTurnRed = false;
      if (isCrack)
        changeToCrackTexture();
      else
        changeToNormalTexture();
    }
  } else if (temperature > limit) {
    changeToRedTexture();
  }
}

// With maxPress 200 cracks appear above 180, and the break rule takes over above 200. Neither this
// rule nor the red rule clears isCrack once set, so cracks outlast the pressure.
void SolidBlock::solidCrackRule() {
  if (!(press > 0.9f * getType().maxPress)) return;
  // Must precede changeToCrackTexture, which sets isCrack; in this order the sound plays at the
  // first crack only.
  if (!isCrack) sea().playMatelCrashSound();
  changeToCrackTexture();
  isCrack = true;
}

void SolidBlock::changeToCrackTexture() {
  setSpriteRect(isTurnRed ? kSpriteRedCrack : kSpriteCrack);
  isCrack = true;
}

void SolidBlock::changeToNormalTexture() {
  setSpriteRect(kSpriteNormal);
  isTurnRed = false;
  isCrack = false;
}

void SolidBlock::changeToRedTexture() {
  setSpriteRect(isCrack ? kSpriteRedCrack : kSpriteRed);
  isTurnRed = true;
}

// ---- corrosion and falling --------------------------------------------------------------

bool SolidBlock::onCorrosion(Block& corrosiveSolution, const Block& product, float corrosive) {
  if (!isCanbeCorrosion || !grid) return false;
  // Works as a stock: 1.0 eaten at 0.25 a call reaches 0 on the fourth call, and the fifth
  // replaces the block.
  corrosion -= corrosive;
  if (!(corrosion < 0)) return false;
  BlocksEngine& engine = *grid;
  const IPoint fluidCell = corrosiveSolution.coor;
  engine.createBlock(coor, product, false);  // this block is retired here
  engine.removeBlock(fluidCell);
  return true;
}

void SolidBlock::dinasMoveRule(BlocksEngine& engine) {
  const IPoint below = coor.getDirPoint(Dir::down);
  const Block* b = engine.getBlock(below);
  if (b && (b->m_isFluid || b->isAir())) moveTo(below);
}

// ---- setting value, samples -------------------------------------------------------------

void SolidBlock::setSettingValue(int v) {
  currentSettingValue = v;
  onSettingValueChange();
}

void SolidBlock::onCollectScientific(std::unique_ptr<CollectedScientificInfo> csInfo) {
  // The old sample is taken off the count before the new one overwrites its name and layer.
  if (m_csInfo)
    sea().decCollectedScientificLayeredByName(m_csInfo->name, m_csInfo->layered, getCollectedScientificId());
  m_csInfo = std::move(csInfo);
}

void SolidBlock::resetCollectedScientific() {
  collectedScientific = 0.0f;
  m_csInfo.reset();
}

// Asks the registered block of this id, so instances in a grid agree; the own value serves only
// outside a grid, and a non-solid entry gives 0.
int SolidBlock::getCollectedScientificId() const {
  if (!grid) return collectedScientificId;
  const auto* proto = dynamic_cast<const SolidBlock*>(grid->getBlocksManager().getBlockById(blockId));
  return proto ? proto->collectedScientificId : 0;
}

void SolidBlock::onPoolerModeInitFinish() {
  Block::onPoolerModeInitFinish();
  corrosion = getType().maxCorrosion;
}

// ---- save record ------------------------------------------------------------------------

Block::JsonWriter& SolidBlock::onWorldModeSave(JsonWriter& writer) {
  Block::onWorldModeSave(writer);
  // onWorldModeLoad repeats these three conditions, so a change on one side needs the same on the
  // other.
  if (isCanBind()) IUtils::keyValue2Writer(writer, "b", static_cast<int>(currentBindId));
  if (isCanSettingValue() != -1) IUtils::keyValue2Writer(writer, "s", currentSettingValue);
  if (isCanCollectScientific()) {
    IUtils::keyValue2Writer(writer, "cs", collectedScientific);
    IUtils::keyValue2Writer(writer, "hci", m_csInfo != nullptr);
    if (m_csInfo) m_csInfo->onSave(writer);
  }
  return writer;
}

void SolidBlock::onWorldModeLoad(const JsonData& blockData, IPoint c) {
  Block::onWorldModeLoad(blockData, c);
  if (isCanBind())
    currentBindId = static_cast<int8_t>(
        std::clamp(IUtils::getJsonValue2Int(blockData, "b"), BindId::None, BindId::OnAtStart));
  if (isCanSettingValue() != -1) {
    const auto [lowest, highest] = getSettingValueRank();
    // std::clamp needs a lower bound that is not above the upper one; a range of 1 to 0 becomes 1
    // to 1.
    setSettingValue(std::clamp(IUtils::getJsonValue2Int(blockData, "s"), lowest, std::max(lowest, highest)));
  }
  if (isCanCollectScientific()) {
    const float cs = IUtils::getJsonValue2Float(blockData, "cs");
    collectedScientific = std::isfinite(cs) ? cs : 0.0f;
    if (IUtils::getJsonValue2Bool(blockData, "hci")) m_csInfo = CollectedScientificInfo::onLoad(blockData);
  }
}

// ---- info text --------------------------------------------------------------------------

std::string SolidBlock::getBasicInformation() const {
  std::string text = Block::getBasicInformation();
  text += ',';
  text += ILang::get("melting point", "menu");
  text += ':';
  text += floatText(getType().meltingPoint);
  text += ',';
  text += ILang::get("max press", "menu");
  text += ':';
  text += floatText(getType().maxPress);
  if (!m_isLargeBlock) {
    text += ',';
    text += ILang::get("Mass", "menu");
    text += ':';
    text += floatText(getMass());
  }
  return text;
}

}  // namespace game
