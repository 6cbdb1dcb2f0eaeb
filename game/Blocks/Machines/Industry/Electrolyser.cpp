// Electrolyser: its table, batch and products.
#include "game/Blocks/Machines/Industry/Electrolyser.h"

#include "game/Blocks/ISeaServices.h"
#include "game/Blocks/Machines/Industry/ProcessingTables.h"
#include "game/Blocks/Machines/PoolGrant.h"

namespace game {

namespace {
// Below, left, right, above.
constexpr int kLookOrder[] = {Dir::down, Dir::left, Dir::right, Dir::up};
}  // namespace

std::vector<SyntInfo> Electrolyser::getSyntInfo(IBlockRegistry& manager) const {
  return SyntInfo::single(*this, manager, {{"copper", 1}, {"coal", 1}, {"circuitBoard", 2}, {"fineSteel", 4}},
                          1);
}

void Electrolyser::update(BlocksEngine& engine) {
  MachineType::update(engine);
  if (m_isNeedDelete) return;
  centrifugeRule(engine);
  setSpriteRect(isRun ? 1 : 0);
}

// Power is asked for before any input is looked for, so a switched-on machine draws it even when
// idle. A batch taken here also makes its first progress in the same tick.
void Electrolyser::centrifugeRule(BlocksEngine& engine) {
  if (!isWork || !PoolGrant::electricThreshold(sea(), *this, comsume)) {
    isRun = false;
    return;
  }
  if (targetBlockId < 0) compositeTableMethod(engine);
  // Looked up again each tick because the batch keeps just an id; if that type is gone, the id is
  // reset and the next working tick searches for input afresh.
  if (targetBlock())
    centrifugeMethod(engine);
  else
    targetBlockId = -1;
  // With 15 of 20 products left the bar shows 1 - 15 / 20 = 0.25. The total is 0 until a batch has
  // begun, hence the test before dividing.
  if (isSelecting && totalTargetCount > 0)
    sea().setBlockProgress(1.0f - static_cast<float>(targetCount) / static_cast<float>(totalTargetCount));
  isRun = true;
}

bool Electrolyser::compositeTableMethod(BlocksEngine& engine) {
  for (const ProcessingRow& row : ProcessingTables::electrolyser)
    if (compositeMethod(engine, row)) return true;
  return false;
}

bool Electrolyser::compositeMethod(BlocksEngine& engine, const ProcessingRow& row) {
  const Block* raw = registered(row.raw);
  const Block* product = registered(row.product);
  // Both types must exist before a neighbour is consumed, otherwise the input would be lost with
  // nothing to make from it.
  if (!raw || !product) return false;
  for (int dir : kLookOrder) {
    Block* n = getNeighborBlock(dir);
    if (!n || n->blockId != raw->blockId) continue;
    engine.removeBlock(n->getCoor());
    beginBatch(*product, row.count);
    totalTargetCount = row.count;
    productAir = row.productAir;
    return true;
  }
  return false;
}

// Progress runs 0.3, 0.6, 0.9, 1.2 over four ticks, and the fifth places the product. Air is
// charged first, so it flows on every working tick of such a batch, including those spent waiting
// for a free cell.
void Electrolyser::centrifugeMethod(BlocksEngine& engine) {
  if (productAir) sea().chargeAir(kAirPerTick);
  if (progress < 1.0f) {
    progress += speed;
    return;
  }
  Block* out = getAirBlockCoor();
  // Progress stays at 1 or more, so each later working tick comes straight back to this search.
  if (!out) return;  // the product waits for a free neighbour
  engine.createBlock(out->getCoor(), *targetBlock(), false);
  // A count of 1 means the product just placed was the last one.
  if (targetCount < 2) {
    endBatch();
  } else {
    --targetCount;
    progress = 0.0f;
  }
}

void Electrolyser::endBatch() {
  // The base method zeroes progress, so it is saved first and put back; beginBatch clears it when
  // the next batch starts.
  const float kept = progress;
  MachineType::endBatch();
  progress = kept;
  productAir = false;
}

Block* Electrolyser::getAirBlockCoor() const {
  for (int dir : kLookOrder)
    if (Block* n = getNeighborBlock(dir); n && n->isAir()) return n;
  return nullptr;
}

Block::JsonWriter& Electrolyser::onWorldModeSave(JsonWriter& writer) {
  MachineType::onWorldModeSave(writer);
  return IUtils::keyValue2Writer(writer, "pa", productAir);
}

// Data without the key loads as false, which means a batch that gives no air.
void Electrolyser::onWorldModeLoad(const JsonData& blockData, IPoint c) {
  MachineType::onWorldModeLoad(blockData, c);
  productAir = IUtils::getJsonValue2Bool(blockData, "pa", false);
}

}  // namespace game
