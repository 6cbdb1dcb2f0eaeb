// Diesel generator: charging from the eased output, lamp, on-at-start and press buttons.
#include "game/Blocks/Machines/Power/DieselGenerator.h"

#include <cmath>

#include "game/Blocks/ISeaServices.h"
#include "game/Blocks/Machines/PoolGrant.h"

namespace game {

namespace {
constexpr float kChargePerOutput = 0.009f;
constexpr float kFuelPerOutput = 0.002f;
}  // namespace

DieselGenerator::DieselGenerator(int id, BlocksEngine* parentObject, CellObjectId blockObject)
    : MachineType(id, parentObject, blockObject, kSpec) {
  maxMeOutput = 2200.0f;
  comsumeAir = 700.0f;
}

std::vector<SyntInfo> DieselGenerator::getSyntInfo(IBlockRegistry& manager) const {
  return SyntInfo::single(*this, manager, {{"steel", 4}, {"fineSteel", 1}, {"shaft", 2}}, 4);
}

glm::vec4 DieselGenerator::getThumbnailColor(const JsonData& blockData) const {
  if (auto offset = savedOffset(blockData); offset && *offset == IPoint{0, 0})
    return {0.647f, 0.647f, 0.647f, 1};
  return getType().thumbnailColor;
}

void DieselGenerator::update(BlocksEngine& engine) {
  ThrottleEngine::update(engine);  // the solid rules
  if (m_isNeedDelete) return;
  // It has no shaft output, so a broken generator puts no power anywhere; it still charges
  // once per tick, an intact one twice.
  if (!getIsBroken() && !putMeRule()) absorbRule(engine);
  if (!putMeRule()) absorbRule(engine);
}

bool DieselGenerator::putMeRule() {
  if (!isOrigin()) return false;
  if (storeFuel <= 0.0f) {
    eased.idle();
    setDiseselTexture(false);
    return false;
  }
  if (!PoolGrant::airThreshold(sea(), comsumeAir * powerBarValue)) {
    eased.idle();
    setDiseselTexture(false);
    return true;
  }
  const float out = eased.step(powerBarValue, maxMeOutput, powerDirection);
  // Turning backwards still generates: charge and fuel follow the size of the output.
  sea().chargeElectric(*this, std::fabs(out) * getEfficiency() * kChargePerOutput);
  storeFuel -= std::fabs(out) * kFuelPerOutput;
  setDiseselTexture(powerBarValue != 0.0f && powerDirection != 0);
  return true;
}

void DieselGenerator::setDiseselTexture(bool lit) {
  if (auto* lamp = dynamic_cast<DieselGenerator*>(sameTypeAt(getReviseBlockCoor(kLampCell))))
    lamp->setSpriteRect(lit ? kLampLit : lamp->tileIndex(lamp->getOffset()));
}

void DieselGenerator::onPoolerModeInitFinish() {
  MachineType::onPoolerModeInitFinish();
  if (isOrigin() && getCurrentBindId() == BindId::OnAtStart) powerBarValue = 1.0f;
}

void DieselGenerator::onPreesButtonClick(bool pressed) {
  if (!pressed) return;
  onWorldModeClick();
  onWorldModeClick();
}

}  // namespace game
