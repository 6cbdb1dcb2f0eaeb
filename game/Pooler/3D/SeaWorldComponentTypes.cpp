// Fields by the names the classes use; template and effect fields are resource paths.
#include "game/Pooler/3D/SeaWorldComponentTypes.h"

#include <algorithm>
#include <array>
#include <functional>

#include "engine/scene/ComponentTypes.h"
#include "game/Pooler/2D/Torpedp2DMono.h"
#include "game/Pooler/3D/AISpawn.h"
#include "game/Pooler/3D/AISubMono.h"
#include "game/Pooler/3D/AreaDetectorActive.h"
#include "game/Pooler/3D/DepthCharge3DMono.h"
#include "game/Pooler/3D/EffectBurst.h"
#include "game/Pooler/3D/IPreload.h"
#include "game/Pooler/3D/SeabedTerrain.h"
#include "game/Pooler/3D/Shell.h"
#include "game/Pooler/3D/ShellTargetPlane.h"
#include "game/Pooler/3D/Torpedo3DMono.h"

namespace game {

namespace {

// T has to be named at each call, because a lambda gives the compiler nothing to deduce it from.
// The callback then receives its own class, with no cast in the reader.
template <class T>
void add(const char* name, std::function<void(T&, engine::FieldReader&)> read) {
  engine::ComponentTypes::add<T>(name, std::move(read));
}

// The strings are the spellings a document uses for areaType, so they must stay as they are even
// if the enumerators are renamed.
constexpr std::array<engine::EnumName<AreaType>, 2> kAreaTypes{
    {{"Cylinder", AreaType::Cylinder}, {"Cube", AreaType::Cube}}};

// Every area's volume; sizes below 0.1 are raised to it.
void readArea(AreaDetector& a, engine::FieldReader& r) {
  r.readEnum("areaType", a.areaType, kAreaTypes);
  r.read("limitHeight", a.limitHeight);
  r.read("showGizmo", a.showGizmo);
  // The first entry is spelled std::pair to fix the element type for the braced entries after it.
  // The clamp runs only when a read reports success, so a key the document leaves out keeps the
  // value the member already had. A radius of 0.05 becomes 0.1, while 3 stays 3.
  for (auto [key, field] : {std::pair{"cylinderRadius", &a.cylinderRadius},
                            {"cylinderHeight", &a.cylinderHeight},
                            {"cubeLength", &a.cubeLength},
                            {"cubeWidth", &a.cubeWidth},
                            {"cubeHeight", &a.cubeHeight}})
    if (r.read(key, *field)) *field = std::max(*field, AreaDetector::kMinSize);
}

// Shared by the weapons that fly a ComputedArc. Only g comes from the document; the start pose and
// speed are given at launch.
void readArc(ComputedArc& arc, engine::FieldReader& r) { r.read("g", arc.g); }

}  // namespace

// Gives other files the file-local reader, so an area type registered elsewhere takes the same
// keys with the same minimum size.
void readAreaDetector(AreaDetector& area, engine::FieldReader& r) { readArea(area, r); }

// Each string is the type name written in documents and each key a field name there, so renaming
// either breaks existing documents.
void registerSeaWorldComponentTypes() {
  add<AreaDetector>("AreaDetector", readArea);
  // The derived areas pass themselves as AreaDetector&, so they read the volume fields and nothing
  // of their own.
  add<AreaDetectorActive>("AreaDetectorActive",
                          [](AreaDetectorActive& a, engine::FieldReader& r) { readArea(a, r); });
  add<LightZeroArea>("LightZeroArea", [](LightZeroArea& a, engine::FieldReader& r) { readArea(a, r); });
  add<AISpawn>("AISpawn", [](AISpawn& a, engine::FieldReader& r) { readArea(a, r); });
  // "prefab" and "prefabPath" are separate keys filling separate members; setting one leaves the
  // other alone.
  add<IPreload>("IPreload", [](IPreload& p, engine::FieldReader& r) {
    r.read("prefab", p.prefab.path);
    r.read("distance", p.distance);
    r.read("prefabPath", p.prefabPath);
  });
  add<AISubMono>("AISubMono",
                 [](AISubMono& b, engine::FieldReader& r) { r.ref("backBubble", b.backBubble); });
  add<Torpedo3DMono>("Torpedo3DMono", [](Torpedo3DMono& t, engine::FieldReader& r) {
    r.read("explosion1", t.explosion1);
    r.read("explosion2", t.explosion2);
    r.read("torpedoMaxLifeTime", t.torpedoMaxLifeTime);
  });
  add<DepthCharge3DMono>("DepthCharge3DMono", [](DepthCharge3DMono& d, engine::FieldReader& r) {
    r.read("explosion1", d.explosion1);
    r.read("explosion2", d.explosion2);
    r.read("hitWaterExp", d.hitWaterExp);
    r.read("explosionRange", d.explosionRange);
    r.read("depthChargeMaxLifeTime", d.depthChargeMaxLifeTime);
    readArc(d.arc, r);
  });
  // The shell's power is not a document field. It arrives through Shell::initialized when the gun
  // fires.
  add<Shell>("Shell", [](Shell& s, engine::FieldReader& r) {
    r.read("hitWaterExp", s.hitWaterExp);
    r.read("hitTargetExp", s.hitTargetExp);
    readArc(s.arc, r);
  });
  add<ShellTargetPlane>("ShellTargetPlane", [](ShellTargetPlane& p, engine::FieldReader& r) {
    // ref fills a handle to another component, where read fills a plain value.
    r.ref("distanceTxt", p.distanceTxt);
    r.read("distanceTxtHeight", p.distanceTxtHeight);
  });
  add<Torpedp2DMono>("Torpedp2DMono",
                     [](Torpedp2DMono& t, engine::FieldReader& r) { r.read("speed", t.speed); });
  add<EffectBurst>("EffectBurst",
                   [](EffectBurst& e, engine::FieldReader& r) { r.read("duration", e.duration); });
  // Values are stored as written. SeabedTerrain limits cells when it builds the tile and
  // featureSize when it computes a height, and it builds once in start, so these must be read
  // before then.
  add<SeabedTerrain>("SeabedTerrain", [](SeabedTerrain& t, engine::FieldReader& r) {
    r.read("size", t.size);
    r.read("cells", t.cells);
    r.read("baseHeight", t.baseHeight);
    r.read("relief", t.relief);
    r.read("featureSize", t.featureSize);
    r.read("seed", t.seed);
    r.read("color", t.color);
  });
}

}  // namespace game
