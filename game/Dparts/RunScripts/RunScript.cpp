// The run-scripts' link to their part.
#include "game/Dparts/RunScripts/RunScript.h"

#include "engine/core/GameObject.h"
#include "game/Dparts/Dpart.h"
#include "game/Dparts/DpartParent.h"
#include "game/Utils/IJoystick.h"

namespace game {

// Finds the part a run-script belongs to through the DpartParent on the same object and passes on
// that part's grid cell. Nothing is cached, so a missing owner yields null or an empty optional on
// each call.
Dpart* RunScript::getRunScriptDpart() const {
  const DpartParent* owner = gameObject()->getComponent<DpartParent>();
  return owner ? owner->getDpart() : nullptr;
}

std::optional<IPoint> RunScript::get2DMapCoor() const {
  const Dpart* part = getRunScriptDpart();
  return part ? part->get2DMapCoor() : std::nullopt;
}

// A null stick counts as not held, so a caller may read the stick once this returns true.
bool RunScript::stickHeld(const Vornak::IJoystick* stick) {
  return stick && (stick->isPointed || stick->changing);
}

}  // namespace game
