// Document readers of the run-scripts and markers; fields by the names the classes use.
#include "game/Dparts/RunScripts/RunScriptComponentTypes.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/lighting/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ComponentTypes.h"
#include "game/Dparts/RunScripts/AimRS.h"
#include "game/Dparts/RunScripts/AssemblerForceArrow.h"
#include "game/Dparts/RunScripts/AssemblerRudderCenter.h"
#include "game/Dparts/RunScripts/ClawRS.h"
#include "game/Dparts/RunScripts/DrillRS.h"
#include "game/Dparts/RunScripts/LightRS.h"
#include "game/Dparts/RunScripts/LinkRS.h"
#include "game/Dparts/RunScripts/MagneticConnector.h"
#include "game/Dparts/RunScripts/MagneticConnectorRS.h"
#include "game/Dparts/RunScripts/PropellerRS.h"
#include "game/Dparts/RunScripts/Rotation2RS.h"
#include "game/Dparts/RunScripts/Rotation3RS.h"
#include "game/Dparts/RunScripts/RotationRS.h"
#include "game/Dparts/RunScripts/RudderRS.h"
#include "game/Dparts/RunScripts/SelectorRS.h"
#include "game/Dparts/RunScripts/ShotShellRS.h"
#include "game/Dparts/RunScripts/TelescopicRS.h"
#include "game/Pooler/3D/Buoyancy.h"
#include "game/Pooler/3D/SubStabilization.h"

namespace game {

namespace {

// Ties the component names used in documents to functions that fill the matching class.
// registerRunScriptComponentTypes hands engine::ComponentTypes one reader per class through add,
// and each reader copies named fields into the public members of the component it is given. Joints
// share readPiece and the two turret kinds share readTurret, so their field names are spelled in
// one place. The readers only fill members; handles to sibling scripts, subscriptions and other
// run-time state are left to the components. T is written out at each call because it cannot be
// deduced from a lambda.
template <class T>
void add(const char* name, std::function<void(T&, engine::FieldReader&)> read) {
  // The function arrived by value and is not used again here, so it is moved on instead of copied.
  engine::ComponentTypes::add<T>(name, std::move(read));
}

// One turning piece of a joint: "<piece>Transform", "<piece>Speed", "<piece>Axis", "<piece>RotateLimit".
void readPiece(engine::FieldReader& r, const std::string& piece, engine::Handle<engine::Transform>& transform,
               float& speed, glm::vec3& axis, std::vector<float>& limit) {
  // The four targets are references into the component, so the values land there directly. The
  // prefix alone picks the fields: "head2" reads "head2Transform", "head2Speed", "head2Axis" and
  // "head2RotateLimit", and a changed prefix changes all four keys together.
  r.ref(piece + "Transform", transform);
  r.read(piece + "Speed", speed);
  r.read(piece + "Axis", axis);
  r.read(piece + "RotateLimit", limit);
}

// A turret's template data; the thrower has the same fields.
void readTurret(ShotShellRS& t, engine::FieldReader& r) {
  // Both strings are kept as names and looked up at each shot, so a wrong name does not show while
  // the document is read.
  r.read("shell", t.shell);
  r.read("fireEffect", t.fireEffect);
  // The order matters: the first point aims the impact prediction, and the first live one places
  // the muzzle effect. The length matters too, since start passes it to the core as the number of
  // shells per shot.
  r.refs("FirePoints", t.FirePoints);
  r.read("power", t.power);
  // Not timed by the turret itself: start hands it to the claimed core.
  r.read("readyingTime", t.readyingTime);
  // Multiplied by the part's tap box diagonal to get the launch speed, so the same rate gives a
  // larger part a faster shot, up to the cap.
  r.read("shotSpeedRate", t.shotSpeedRate);
  // An offset in degrees, added to the base angle that the aim assist sends to the joint.
  r.read("rotateCorrectionFactor", t.rotateCorrectionFactor);
}

}  // namespace

// The quoted strings are the contract with the documents. A class or member can be renamed freely,
// but a changed string no longer matches documents that use the old one. A document can fill these
// components only after this has run.
void registerRunScriptComponentTypes() {
  // Only the panel options come from the template. The part, the tap box, the list of equal parts
  // and the selection flags are set by SelectorRS while it runs.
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
    // The key and the member differ here: the document says "propellerTrans" while the member is
    // propellerTransName. The same holds for "backBubble" below and for the rudder's
    // "rudderTrans".
    r.read("propellerTrans", p.propellerTransName);
    r.read("backBubble", p.backBubbleName);
    r.read("isAirscrew", p.isAirscrew);
    r.read("forwardAxis", p.forwardAxis);
  });
  add<RudderRS>("RudderRS", [](RudderRS& p, engine::FieldReader& r) {
    r.read("rudderTrans", p.rudderTransName);
    r.read("rotateAxis", p.rotateAxis);
    r.read("forceAxis", p.forceAxis);
    r.read("isWing", p.isWing);
  });
  add<RotationRS>("RotationRS", [](RotationRS& j, engine::FieldReader& r) {
    readPiece(r, "base", j.baseTransform, j.baseSpeed, j.baseAxis, j.baseRotateLimit);
    readPiece(r, "head", j.headTransform, j.headSpeed, j.headAxis, j.headRotateLimit);
  });
  add<Rotation2RS>("Rotation2RS", [](Rotation2RS& j, engine::FieldReader& r) {
    // Each call must pass the members of its own prefix. The pieces have the same member types, so
    // a mixed-up pair would still compile and load one piece's data into another.
    readPiece(r, "base1", j.base1Transform, j.base1Speed, j.base1Axis, j.base1RotateLimit);
    readPiece(r, "head1", j.head1Transform, j.head1Speed, j.head1Axis, j.head1RotateLimit);
    readPiece(r, "base2", j.base2Transform, j.base2Speed, j.base2Axis, j.base2RotateLimit);
    readPiece(r, "head2", j.head2Transform, j.head2Speed, j.head2Axis, j.head2RotateLimit);
  });
  add<Rotation3RS>("Rotation3RS", [](Rotation3RS& j, engine::FieldReader& r) {
    readPiece(r, "base1", j.base1Transform, j.base1Speed, j.base1Axis, j.base1RotateLimit);
    readPiece(r, "head1", j.head1Transform, j.head1Speed, j.head1Axis, j.head1RotateLimit);
    readPiece(r, "base2", j.base2Transform, j.base2Speed, j.base2Axis, j.base2RotateLimit);
    readPiece(r, "head2", j.head2Transform, j.head2Speed, j.head2Axis, j.head2RotateLimit);
    readPiece(r, "base3", j.base3Transform, j.base3Speed, j.base3Axis, j.base3RotateLimit);
    readPiece(r, "head3", j.head3Transform, j.head3Speed, j.head3Axis, j.head3RotateLimit);
  });
  add<ClawRS>("ClawRS", [](ClawRS& c, engine::FieldReader& r) {
    readPiece(r, "base", c.baseTransform, c.baseSpeed, c.baseAxis, c.baseRotateLimit);
    readPiece(r, "head", c.headTransform, c.headSpeed, c.headAxis, c.headRotateLimit);
    // Unlike the base and head, this piece gets a transform only; no speed, axis or limit is read
    // for it.
    r.ref("head2Transform", c.head2Transform);
  });
  add<TelescopicRS>("TelescopicRS", [](TelescopicRS& t, engine::FieldReader& r) {
    r.ref("base1Transform", t.base1Transform);
    r.ref("base2Transform", t.base2Transform);
    r.read("speed", t.speed);
    // A limit works only with exactly two entries, [min, max]. With any other count MoveApply does
    // not clamp the piece and hands no motion on, so a first piece without a proper limit never
    // moves the second.
    r.read("base1MoveLimit", t.base1MoveLimit);
    r.read("base2MoveLimit", t.base2MoveLimit);
  });
  add<LinkRS>("LinkRS",
              [](LinkRS& l, engine::FieldReader& r) { r.read("startDelayFrames", l.startDelayFrames); });
  add<MagneticConnectorRS>("MagneticConnectorRS", [](MagneticConnectorRS& m, engine::FieldReader& r) {
    r.ref("magneticConnector", m.magneticConnector);
  });
  add<MagneticConnector>("MagneticConnector", [](MagneticConnector& m, engine::FieldReader& r) {
    r.read("attractionRadius", m.attractionRadius);
    r.read("magneticForce", m.magneticForce);
    r.read("snapDistance", m.snapDistance);
    r.read("targetLayer", m.targetLayer);
    r.read("disconnectCooldown", m.disconnectCooldown);
  });
  add<ShotShellRS>("ShotShellRS", readTurret);
  // The thrower derives from ShotShellRS, so readTurret fills its inherited fields. Its own
  // activityDeep is not read, because it is taken from the core at each shot.
  add<DepthChargeThrowerRS>("DepthChargeThrowerRS",
                            [](DepthChargeThrowerRS& t, engine::FieldReader& r) { readTurret(t, r); });
  add<AimRS>("AimRS", [](AimRS& a, engine::FieldReader& r) {
    r.ref("cameraPoint", a.cameraPoint);
    r.read("showAimMask", a.showAimMask);
  });
  add<DrillRS>("DrillRS", [](DrillRS& d, engine::FieldReader& r) {
    r.ref("drillPoint", d.drillPoint);
    r.ref("drillPointRS", d.drillPointRS);
    r.ref("drillHead", d.drillHead);
    r.read("axis", d.axis);
  });
  add<DrillPointRS>("DrillPointRS",
                    [](DrillPointRS& p, engine::FieldReader& r) { r.read("terrainTag", p.terrainTag); });
  add<PointLightRS>("PointLightRS",
                    [](PointLightRS& l, engine::FieldReader& r) { r.ref("pointLight", l.pointLight); });
  add<SpotLightRS>("SpotLightRS", [](SpotLightRS& l, engine::FieldReader& r) {
    r.ref("spotLight", l.spotLight);
    r.ref("lightBeam", l.lightBeam);
  });
  add<AssemblerForceArrow>("AssemblerForceArrow",
                           [](AssemblerForceArrow& a, engine::FieldReader& r) { r.read("axis", a.axis); });
  // Nothing is read for this type or for Buoyancy, yet the entry is needed: it is what ties the
  // name to the class.
  add<AssemblerRudderCenter>("AssemblerRudderCenter", [](AssemblerRudderCenter&, engine::FieldReader&) {});
  add<Buoyancy>("Buoyancy", [](Buoyancy&, engine::FieldReader&) {});
  add<SubStabilization>("SubStabilization", [](SubStabilization& s, engine::FieldReader& r) {
    r.read("openGravityStabilization", s.openGravityStabilization);
    r.read("lerpSpeed", s.lerpSpeed);
  });
}

}  // namespace game
