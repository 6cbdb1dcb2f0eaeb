// Document readers of the run-scripts and markers; fields by the names the classes use.
#include "game/Dparts/RunScripts/RunScriptComponentTypes.h"

#include <functional>

#include "engine/scene/ComponentTypes.h"
#include "game/Dparts/RunScripts/AssemblerForceArrow.h"
#include "game/Dparts/RunScripts/AssemblerRudderCenter.h"
#include "game/Dparts/RunScripts/PropellerRS.h"
#include "game/Dparts/RunScripts/RudderRS.h"
#include "game/Dparts/RunScripts/SelectorRS.h"
#include "game/Pooler/3D/Buoyancy.h"
#include "game/Pooler/3D/SubStabilization.h"

namespace game {

namespace {

template <class T>
void add(const char* name, std::function<void(T&, engine::FieldReader&)> read) {
  engine::ComponentTypes::add<T>(name, std::move(read));
}

}  // namespace

void registerRunScriptComponentTypes() {
  add<SelectorRS>("SelectorRS", [](SelectorRS& s, engine::FieldReader& r) {
    r.read("hasCustomButton1", s.hasCustomButton1);
    r.read("custom1ButtonName", s.custom1ButtonName);
    r.read("hasCustomButton2", s.hasCustomButton2);
    r.read("custom2ButtonName", s.custom2ButtonName);
    r.read("hasJoystick1", s.hasJoystick1);
    r.read("hasJoystick2", s.hasJoystick2);
    r.read("hasJoystick3", s.hasJoystick3);
  });
  add<PropellerRS>("PropellerRS", [](PropellerRS& p, engine::FieldReader& r) {
    r.read("propellerTrans", p.propellerTransName);
    r.read("isAirscrew", p.isAirscrew);
    r.read("forwardAxis", p.forwardAxis);
  });
  add<RudderRS>("RudderRS", [](RudderRS& p, engine::FieldReader& r) {
    r.read("rudderTrans", p.rudderTransName);
    r.read("rotateAxis", p.rotateAxis);
    r.read("forceAxis", p.forceAxis);
    r.read("isWing", p.isWing);
  });
  add<AssemblerForceArrow>("AssemblerForceArrow",
                           [](AssemblerForceArrow& a, engine::FieldReader& r) { r.read("axis", a.axis); });
  add<AssemblerRudderCenter>("AssemblerRudderCenter", [](AssemblerRudderCenter&, engine::FieldReader&) {});
  add<Buoyancy>("Buoyancy", [](Buoyancy&, engine::FieldReader&) {});
  add<SubStabilization>("SubStabilization", [](SubStabilization& s, engine::FieldReader& r) {
    r.read("openGravityStabilization", s.openGravityStabilization);
    r.read("lerpSpeed", s.lerpSpeed);
  });
}

}  // namespace game
