// The large electric motor.
#include "game/Blocks/Machines/Engines/ElectorEngine.h"

namespace game {

// The draw of 78 holds only until applySettingValue() runs at the end of initialisation; the
// default setting of 11000 then makes it 110.
ElectorEngine::ElectorEngine(int id, BlocksEngine* parentObject, CellObjectId blockObject,
                             const MachineSpec& spec)
    : MachineType(id, parentObject, blockObject, spec, {5, 1}) {
  comsume = 78.0f;
  maxMeOutput = static_cast<float>(spec.settingValue);
}

std::vector<SyntInfo> ElectorEngine::getSyntInfo(IBlockRegistry& manager) const {
  return SyntInfo::single(*this, manager, {{"winding", 4}, {"steel", 15}, {"copper", 10}, {"shaft", 5}}, 15);
}

}  // namespace game
