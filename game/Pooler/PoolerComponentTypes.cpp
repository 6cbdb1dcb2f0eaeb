// Document readers of the sea scene's components; fields by the names the classes use.
#include "game/Pooler/PoolerComponentTypes.h"

#include <functional>

#include "engine/scene/ComponentTypes.h"
#include "game/Pooler/2D/PoolBlockParams.h"
#include "game/Pooler/2D/PoolerCamera2D.h"
#include "game/Pooler/2D/ShipGridView.h"
#include "game/Pooler/2D/WaterBackGround.h"
#include "game/Pooler/2D/WaveMono.h"
#include "game/Pooler/3D/FollowLight.h"
#include "game/Pooler/3D/FollowSub.h"
#include "game/Pooler/3D/MainSubmarine.h"
#include "game/Pooler/3D/PoolerEngineSoundPlayer.h"
#include "game/Pooler/3D/PoolerShotCamera.h"
#include "game/Pooler/3D/SeaLookComponentTypes.h"
#include "game/Pooler/3D/SeaWorldComponentTypes.h"
#include "game/Pooler/3D/SphereRangeConstraint3D.h"
#include "game/Pooler/3D/SubAchievement.h"
#include "game/Pooler/3D/SubCamera.h"
#include "game/Pooler/3D/WaterFollow.h"
#include "game/Pooler/Career/CareerComponentTypes.h"
#include "game/Pooler/Gui/HudComponentTypes.h"
#include "game/Pooler/Pooler.h"
#include "game/Pooler/PoolerInput.h"
#include "game/Pooler/PoolerItemSelector.h"
#include "game/Pooler/PoolerPCInput.h"
#include "game/Stations/StationComponentTypes.h"

namespace game {

// Five group registrars run first, then the scene's own types are added one by one. Each add ties
// a type name from the document to a C++ class, and where a reader is given it copies named fields
// into the new component: r.read for plain values, r.ref for links to other objects. The quoted
// strings are what documents are matched on, so a member can be renamed freely, but changing a
// string needs the documents changed with it.
void registerPoolerComponentTypes() {
  registerHudComponentTypes();
  registerSeaWorldComponentTypes();
  registerSeaLookComponentTypes();
  registerCareerComponentTypes();
  registerStationComponentTypes();
  // frameDebug is the one field taken from the document. blocksEngine, which PoolerInput reaches
  // through Pooler::instance, is not read here and has to be set by running code.
  engine::ComponentTypes::add<Pooler>(
      "Pooler", std::function<void(Pooler&, engine::FieldReader&)>(
                    [](Pooler& p, engine::FieldReader& r) { r.read("frameDebug", p.frameDebug); }));
  // The reader is empty, so the component is created by name and nothing from its document entry
  // is copied.
  engine::ComponentTypes::add<MainSubmarine>(
      "MainSubmarine",
      std::function<void(MainSubmarine&, engine::FieldReader&)>([](MainSubmarine&, engine::FieldReader&) {}));
  engine::ComponentTypes::add<WaterBackGround>("WaterBackGround",
                                               std::function<void(WaterBackGround&, engine::FieldReader&)>(
                                                   [](WaterBackGround&, engine::FieldReader&) {}));
  // The key has an underscore, unlike the camel-case keys around it, and must be written that way
  // in the document.
  engine::ComponentTypes::add<PoolBlockParams>("PoolBlockParams",
                                               std::function<void(PoolBlockParams&, engine::FieldReader&)>(
                                                   [](PoolBlockParams& p, engine::FieldReader& r) {
                                                     r.read("temperature_diff", p.temperature_diff);
                                                   }));
  // All three are links, hence ref and not read. camera3D is not among them, although PoolerInput
  // and PoolerItemSelector copy it from SubCamera in their start, so it cannot be set through this
  // reader.
  engine::ComponentTypes::add<SubCamera>("SubCamera", std::function<void(SubCamera&, engine::FieldReader&)>(
                                                          [](SubCamera& c, engine::FieldReader& r) {
                                                            r.ref("aimMask", c.aimMask);
                                                            r.ref("followButton", c.followButton);
                                                            r.ref("constraint", c.constraint);
                                                          }));
  engine::ComponentTypes::add<SphereRangeConstraint3D>(
      "SphereRangeConstraint3D", std::function<void(SphereRangeConstraint3D&, engine::FieldReader&)>(
                                     [](SphereRangeConstraint3D& c, engine::FieldReader& r) {
                                       r.read("constraintRadius", c.constraintRadius);
                                     }));
  // Added by name alone, without a reader: this function takes no document fields for these five
  // types. Giving one of them a setting means passing a reader as the neighbouring types do.
  engine::ComponentTypes::add<PoolerShotCamera>("PoolerShotCamera");
  engine::ComponentTypes::add<FollowSub>("FollowSub");
  engine::ComponentTypes::add<WaterFollow>("WaterFollow");
  engine::ComponentTypes::add<FollowLight>("FollowLight");
  engine::ComponentTypes::add<SubAchievement>("SubAchievement");
  // Both sources are links to audio components elsewhere in the scene. The key
  // electorEngineAudioSource has to match the document letter for letter, whatever the member is
  // called.
  engine::ComponentTypes::add<PoolerEngineSoundPlayer>(
      "PoolerEngineSoundPlayer", std::function<void(PoolerEngineSoundPlayer&, engine::FieldReader&)>(
                                     [](PoolerEngineSoundPlayer& p, engine::FieldReader& r) {
                                       r.ref("dieselEngineAudioSource", p.dieselEngineAudioSource);
                                       r.ref("electorEngineAudioSource", p.electorEngineAudioSource);
                                     }));
  // openDebug is separate from isDebugMode: PoolerInput::start resets isDebugMode and leaves
  // openDebug alone, so the document's value is still there when view2D tests the two with an or.
  engine::ComponentTypes::add<PoolerInput>(
      "PoolerInput", std::function<void(PoolerInput&, engine::FieldReader&)>(
                         [](PoolerInput& i, engine::FieldReader& r) { r.read("openDebug", i.openDebug); }));
  engine::ComponentTypes::add<PoolerPCInput>("PoolerPCInput");
  engine::ComponentTypes::add<ShipGridView>("ShipGridView");
  // text is a link to another object and speed a value held by the component itself, which is why
  // one uses ref and the other read.
  engine::ComponentTypes::add<WaveMono>("WaveMono", std::function<void(WaveMono&, engine::FieldReader&)>(
                                                        [](WaveMono& w, engine::FieldReader& r) {
                                                          r.ref("text", w.text);
                                                          r.read("speed", w.speed);
                                                        }));
  // The two ortho sizes are copied as written, with no ordering or clamping at this point, so the
  // document has to give them as a matching pair.
  engine::ComponentTypes::add<PoolerCamera2D>("PoolerCamera2D",
                                              std::function<void(PoolerCamera2D&, engine::FieldReader&)>(
                                                  [](PoolerCamera2D& c, engine::FieldReader& r) {
                                                    r.ref("mainCamera", c.mainCamera);
                                                    r.read("scrollSpeed", c.scrollSpeed);
                                                    r.read("minOrthoSize", c.minOrthoSize);
                                                    r.read("maxOrthoSize", c.maxOrthoSize);
                                                  }));
  // The three links may stay empty: showJoysticks skips a stick that is null. Camera3DWorld is not
  // read here; PoolerItemSelector::start fills it when it is still empty.
  engine::ComponentTypes::add<PoolerItemSelector>(
      "PoolerItemSelector", std::function<void(PoolerItemSelector&, engine::FieldReader&)>(
                                [](PoolerItemSelector& s, engine::FieldReader& r) {
                                  r.ref("joystick1", s.joystick1);
                                  r.ref("joystick2", s.joystick2);
                                  r.ref("joystick3", s.joystick3);
                                }));
}

}  // namespace game
