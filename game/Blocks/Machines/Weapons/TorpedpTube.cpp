// The torpedo tube.
#include "game/Blocks/Machines/Weapons/TorpedpTube.h"

#include <cmath>

#include "game/Blocks/BlocksEngine.h"
#include "game/Blocks/ISeaServices.h"
#include "game/Utils/IUtils.h"

namespace game {

// Runs the tube's cycle of firing and reloading, driven from the origin cell. A signal on any cell
// stores the launch angle on the origin; the fire button then uses that angle, takes a torpedo and
// clears the ready flag, and update counts until the tube is ready again. The lamp cell shows
// which state it is in.
std::vector<SyntInfo> TorpedpTube::getSyntInfo(IBlockRegistry& manager) const {
  return SyntInfo::single(*this, manager, {{"fineSteel", 21}}, 21);
}

Block::JsonWriter& TorpedpTube::onWorldModeSave(JsonWriter& writer) {
  MachineType::onWorldModeSave(writer);
  return IUtils::keyValue2Writer(writer, "s", getCurrentSettingValue());
}

void TorpedpTube::update(BlocksEngine& engine) {
  MachineType::update(engine);
  if (m_isNeedDelete || m_isReady) return;
  // With readyCycle at 20, twenty updates count up and the twenty-first makes the tube ready.
  if (readyingTick < readyCycle) {
    ++readyingTick;
    return;
  }
  setIsReady(true);
  readyingTick = 0;
}

void TorpedpTube::setIsReady(bool ready) {
  // Set before the lamp is looked up, so a tube whose lamp cell is gone still reloads.
  m_isReady = ready;
  if (!grid) return;
  const IPoint lamp = coor + kLamp;
  if (grid->isOutRang(lamp)) return;
  // The offset must match too, since the cell there may belong to another tube.
  if (auto* cell = dynamic_cast<TorpedpTube*>(grid->getBlock(lamp));
      cell && cell->getOffset() == getOffset() + kLamp)
    cell->setSpriteRect(ready ? kReadySprite : kReloadingSprite);
}

void TorpedpTube::onReciverWe(float voltage, int /*putterDir*/, Block* /*putter*/) {
  auto* origin = dynamic_cast<TorpedpTube*>(getOrgBlock());
  if (!origin) return;
  origin->predictorData = std::trunc(voltage);
  // A signal of 4567.8 becomes 4567, then 45 + 0.5 = 45.5. The added half keeps the result from
  // being 0, which stands for the scene's fire angle.
  origin->targetAngle = std::trunc(origin->predictorData / 100.0f) + 0.5f;
}

bool TorpedpTube::onFireButtonClicked() {
  if (!isOrigin() || !grid) return false;
  ISeaServices& s = grid->sea();
  // The torpedo is taken last, so a shot refused by the earlier checks costs none.
  if (s.fireWeapon() != 0 || !m_isReady || !s.takeOneTorpedp(*this)) return false;
  // The origin cell's local position, as its cell object stands.
  const IPoint half{getMapSize().x / 2, getMapSize().y / 2};
  const float px = static_cast<float>(coor.x - half.x) * BlocksEngine::kCellSize;
  const float py = static_cast<float>(coor.y - half.y) * BlocksEngine::kCellSize;
  const float depth = targetDeep < 0.0f ? s.mainSubmarineDeep() : targetDeep;
  // Depth is passed negated and divided by ten: 300 becomes -30.
  s.fireOneTorpedp(*this, targetAngle, px - 0.32f, py + 0.16f, 0.0f, depth / -10.0f);
  setIsReady(false);
  // The angle serves one shot; without a new signal the next uses the scene's angle.
  targetAngle = 0.0f;
  return true;
}

}  // namespace game
