// Battery store, play-start listing, level picture and the "se" key.
#include "game/Blocks/Machines/Power/Battery.h"

#include <algorithm>
#include <cmath>

#include "game/Blocks/BasicBlocks/StoreRule.h"
#include "game/Blocks/IBlockRegistry.h"
#include "game/Blocks/ISeaServices.h"
#include "game/Blocks/Machines/Power/ElectricPool.h"
#include "game/GameSetting.h"
#include "game/Utils/IUtils.h"

namespace game {

// Keeps a charge between 0 and the battery's capacity and makes it available to the sea's
// electricity pool. Play start lists the battery and sets its first charge; leaving the grid and
// destruction both unlist it, so the pool holds no pointer to a dead battery. Play start and
// leaving the grid also ask the sea to count the capacity again. The machine battery adds a
// refusal in front of the same store.
Battery::Battery(int id, BlocksEngine* parentObject, CellObjectId blockObject, const MachineSpec& spec,
                 float capacity)
    : MachineType(id, parentObject, blockObject, spec), m_MaxElectric(capacity) {}

Battery::~Battery() { unlist(); }

void Battery::unlist() {
  if (pool_) pool_->unlist(*this);
}

std::vector<SyntInfo> Battery::getSyntInfo(IBlockRegistry& manager) const {
  return SyntInfo::single(*this, manager, {{"steel", 1}, {"copper", 1}, {"sulphuricAcid", 1}, {"lead", 1}},
                          1);
}

void Battery::onPoolerModeInitFinish() {
  SolidBlock::onPoolerModeInitFinish();
  if (ElectricPool* pool = sea().electricPool()) pool->list(*this);
  // Replaces whatever was held: a career starts empty, other modes start full.
  setStoreElectric(GameSetting::isCareer ? 0.0f : m_MaxElectric);
  sea().requestMaxElectricRecount();
}

void Battery::onWorldModeDestroy() {
  SolidBlock::onWorldModeDestroy();
  m_isNeedDelete = true;
  unlist();
  sea().requestMaxElectricRecount();
}

float Battery::chargeElectric(Block* /*generator*/, float charge) {
  return store::fill(m_storeElectric, m_MaxElectric, charge);
}

float Battery::requireElectric(Block* /*taker*/, float require) {
  return store::draw(m_storeElectric, require);
}

float Battery::getStroreElectric() {
  // A capacity of 0 counts as empty instead of dividing by zero. At 1400 of 2800 the level is 0.5,
  // and 0.5 * 2.5 = 1.25 is cut to picture 1; a full battery gives 2.5 and picture 2.
  const float level = m_MaxElectric > 0.0f ? std::min(m_storeElectric / m_MaxElectric, 1.0f) : 0.0f;
  setSpriteRect(static_cast<int>(std::max(level, 0.0f) * 2.5f));
  return m_storeElectric;
}

void Battery::setStoreElectric(float charge) {
  // Finiteness is tested first because clamp would pass NaN through; NaN or infinity empties the
  // store.
  m_storeElectric = std::isfinite(charge) ? std::clamp(charge, 0.0f, m_MaxElectric) : 0.0f;
}

Block::JsonWriter& Battery::onWorldModeSave(JsonWriter& writer) {
  SolidBlock::onWorldModeSave(writer);
  return IUtils::keyValue2Writer(writer, "se", m_storeElectric);
}

void Battery::onWorldModeLoad(const JsonData& blockData, IPoint c) {
  SolidBlock::onWorldModeLoad(blockData, c);
  setStoreElectric(IUtils::getJsonValue2Float(blockData, "se", 0.0f));
}

std::vector<SyntInfo> MachineBattery::getSyntInfo(IBlockRegistry& manager) const {
  return SyntInfo::single(*this, manager, {{"battery", 1}, {"circuitBoard", 1}}, 1);
}

// Returning 0 does not end the pool's walk, so an ordinary battery later in the list can still
// serve the large engine. If the registry has no block of that name, no taker is refused by id.
float MachineBattery::requireElectric(Block* taker, float require) {
  if (!taker) return 0.0f;
  if (grid) {
    const Block* elector = grid->getBlocksManager().findBlockByName("electorEngine");
    if (elector && taker->getId() == elector->getId()) return 0.0f;
  }
  return Battery::requireElectric(taker, require);
}

}  // namespace game
