// The small electric motor.
#include "game/Blocks/Machines/Engines/SmallElectorEngine.h"

#include "game/Blocks/Machines/PoolerEngineSound.h"

namespace game {

SmallElectorEngine::SmallElectorEngine(int id, BlocksEngine* parentObject, CellObjectId blockObject,
                                       const MachineSpec& spec)
    : MachineType(id, parentObject, blockObject, spec, {3, 0}) {
  // Equals a hundredth of the default setting of 5600, the same ratio applySettingValue() keeps.
  comsume = 56.0f;
  maxMeOutput = static_cast<float>(spec.settingValue);
}

std::vector<SyntInfo> SmallElectorEngine::getSyntInfo(IBlockRegistry& manager) const {
  return SyntInfo::single(*this, manager, {{"winding", 2}, {"steel", 3}, {"copper", 1}, {"shaft", 3}}, 3);
}

void SmallElectorEngine::updateSpriteRule() {
  // Only the origin's flag is set by the motor rule, so the other cells copy it here before
  // choosing a frame.
  if (const auto* origin = dynamic_cast<const SmallElectorEngine*>(getOrgBlock())) isWork = origin->isWork;
  // The running frame lies one body size further on: with three cells, tile 1 becomes tile 4.
  setSpriteRect(startSprite + (isWork ? startBlockCount : 0));
}

// The small motor silences the diesel sound when it breaks, as when it is destroyed.
void SmallElectorEngine::onBrokenTick() { PoolerEngineSound::dieselEngineVolume = 0.0f; }

void SmallElectorEngine::onWorldModeDestroy() {
  MachineType::onWorldModeDestroy();
  PoolerEngineSound::dieselEngineVolume = 0.0f;
}

}  // namespace game
