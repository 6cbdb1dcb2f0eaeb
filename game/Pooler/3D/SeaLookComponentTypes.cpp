// Fields by the names the classes use; template fields are resource paths.
#include "game/Pooler/3D/SeaLookComponentTypes.h"

#include <functional>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/FieldReader.h"
#include "game/Pooler/3D/EarthCurvature.h"
#include "game/Pooler/3D/EntityFoam.h"
#include "game/Pooler/3D/HideWhenOutOfCameraRange.h"
#include "game/Pooler/3D/MainTreeSpawner.h"
#include "game/Pooler/3D/SeabedProp.h"
#include "game/Pooler/3D/SubFoam.h"
#include "game/Pooler/3D/TreeSpawnArea.h"
#include "game/Pooler/3D/TreeSpawner.h"
#include "game/Pooler/3D/Underwater.h"
#include "game/Pooler/3D/UnderwaterEffect.h"
#include "game/Pooler/Gui/Icon3D.h"
#include "game/Pooler/Gui/RadarPoint.h"

namespace game {

namespace {

using engine::FieldReader;

// Pairs a component type with the name documents use for it and the function that fills its
// fields. Callers spell out T because it cannot be deduced from a lambda; a type with nothing to
// read leaves the reader empty.
template <class T>
void add(const char* name, std::function<void(T&, FieldReader&)> read = {}) {
  engine::ComponentTypes::add<T>(name, std::move(read));
}

// Covers the seabed props, the tree areas and the earth curvature controllers; SeabedProp brings
// its own registration, the rest go through add.
void registerSeabedPropTypes() {
  SeabedProp::registerType();
  add<MainTreeSpawner>("MainTreeSpawner", [](MainTreeSpawner& s, FieldReader& r) {
    r.read("spawnRange", s.spawnRange);
    r.read("minDist", s.minDist);
    r.read("terrainLayer", s.terrainLayer);
    r.read("maxPerFrame", s.maxPerFrame);
    // May hold fewer than six values, since MainTreeSpawner::awake fills the rest with its default
    // target.
    r.read("targetPerLayer", s.targetPerLayer);
    r.read("objectScale", s.objectScale);
    r.read("distanceCheckInterval", s.distanceCheckInterval);
    // The position in the list is the band index, and awake accepts exactly six entries: with
    // five, it replaces them all by bands without prefabs. Entries are appended, so reading into a
    // component that already has six would give twelve, which awake discards as well.
    r.readEach("layers", [&](FieldReader& band) {
      MainTreeSpawner::LayerConfig config;
      band.read("depthRange", config.depthRange);
      // fillLoop picks by index, so each entry has the same share: a prefab listed twice among
      // four is drawn about half the time.
      band.readEach("prefabs", [&](FieldReader& e) {
        // A fresh entry for each element, so a scale given for one prefab does not carry over to
        // the next.
        MainTreeSpawner::PrefabEntry entry;
        e.read("prefab", entry.prefab);
        e.read("scale", entry.scale);
        config.prefabs.push_back(std::move(entry));
      });
      s.layers.push_back(std::move(config));
    });
  });
  add<TreeSpawner>("TreeSpawner", [](TreeSpawner& s, FieldReader& r) {
    r.read("terrainLayer", s.terrainLayer);
    r.read("treeTargetLayer", s.treeTargetLayer);
    r.read("baseSpawnRange", s.baseSpawnRange);
    r.read("maxTreesPerFrame", s.maxTreesPerFrame);
    r.read("waterTreeVisibleDistance", s.waterTreeVisibleDistance);
    r.read("groundTreeVisibleDistance", s.groundTreeVisibleDistance);
    r.read("distanceCheckInterval", s.distanceCheckInterval);
  });
  add<TreeSpawnArea>("TreeSpawnArea", [](TreeSpawnArea& a, FieldReader& r) {
    r.read("radius", a.radius);
    r.read("height", a.height);
    r.read("centerYOffset", a.centerYOffset);
    r.read("treePrefabs", a.treePrefabs);
    r.read("maxTreeCount", a.maxTreeCount);
    r.read("spawnDensity", a.spawnDensity);
    r.read("waterExtraRange", a.waterExtraRange);
    r.read("groundReduceRange", a.groundReduceRange);
    r.read("spawnScale", a.spawnScale);
  });
  // Links to other scene objects go through ref or refs, while plain values and template paths go
  // through read.
  add<TreeAreaMarker>("TreeAreaMarker",
                      [](TreeAreaMarker& m, FieldReader& r) { r.ref("associatedArea", m.associatedArea); });
  add<TreePoolData>("TreePoolData", [](TreePoolData& d, FieldReader& r) {
    r.ref("area", d.area);
    r.refs("objects", d.objects);
  });
  add<EarthCurvatureController>("EarthCurvatureController", [](EarthCurvatureController& c, FieldReader& r) {
    r.ref("player", c.player);
    r.read("globalPropertyName", c.globalPropertyName);
  });
  add<EarthCurvatureLightController>(
      "EarthCurvatureLightController",
      [](EarthCurvatureLightController& c, FieldReader& r) { r.read("maxDistance", c.maxDistance); });
  add<EarthCurvatureObjectController>("EarthCurvatureObjectController");
  add<EarthCurvatureWaterController>("EarthCurvatureWaterController",
                                     [](EarthCurvatureWaterController& c, FieldReader& r) {
                                       r.read("targetWaterShaderName", c.targetWaterShaderName);
                                     });
}

}  // namespace

// Has to run before a scene document that names these components is built. The strings are the
// keys looked up there, so changing one, even its spelling, means changing the documents too,
// whereas a C++ member can be renamed freely.
void registerSeaLookComponentTypes() {
  add<Underwater>("Underwater");
  add<UnderwaterEffect>("UnderwaterEffect",
                        [](UnderwaterEffect& e, FieldReader& r) { r.read("colorMask", e.colorMask); });
  add<Icon3D>("Icon3D", [](Icon3D& i, FieldReader& r) {
    // The key differs from the member here, as with pointObject below: both members hold the path
    // of a template, not an object in the scene.
    r.read("iconGameObject", i.iconTemplate);
    r.read("hasDistanceTxt", i.hasDistanceTxt);
    r.read("transparentWithDistance", i.transparentWithDistance);
    r.read("iconTag", i.iconTag);
  });
  add<RadarPoint>("RadarPoint", [](RadarPoint& p, FieldReader& r) {
    r.read("pointObject", p.pointTemplate);
    r.read("hasDeepTxt", p.hasDeepTxt);
    r.read("isShowBoradArrow", p.isShowBoradArrow);
  });
  add<RadarArrClear>("RadarArrClear");
  add<SubFoamSpawn>("SubFoamSpawn", [](SubFoamSpawn& s, FieldReader& r) {
    r.read("foam_normal", s.foam_normal);
    r.read("foam_wave", s.foam_wave);
    r.read("emission", s.emission);
    r.read("intervalTime", s.intervalTime);
  });
  add<SubFoam>("SubFoam");
  add<EntityFoamSpawn>("EntityFoamSpawn", [](EntityFoamSpawn& s, FieldReader& r) {
    r.read("foam", s.foam);
    r.ref("meshFilter", s.meshFilter);
    r.read("emission", s.emission);
    r.read("intervalTime", s.intervalTime);
    r.read("radius", s.radius);
    r.read("randomRange", s.randomRange);
    r.read("startSpawn", s.startSpawn);
    r.read("createMaxDeep", s.createMaxDeep);
    r.read("frontPoint", s.frontPoint);
    r.read("angle", s.angle);
  });
  add<EntityFoam>("EntityFoam");
  add<HideWhenOutOfCameraRange>("HideWhenOutOfCameraRange", [](HideWhenOutOfCameraRange& h, FieldReader& r) {
    r.read("distanceThreshold", h.distanceThreshold);
    // The enum is read by way of an int so that an unknown number cannot end up in it: 1 gives
    // SwitchLayer, and 0 or 7 gives DisableRenderer. When read reports no value, the component
    // keeps the method it was constructed with.
    int method = static_cast<int>(h.hideMethod);
    if (r.read("hideMethod", method))
      h.hideMethod = method == 1 ? HideMethod::SwitchLayer : HideMethod::DisableRenderer;
    r.read("hiddenLayer", h.hiddenLayer);
    r.read("useBoundsCenter", h.useBoundsCenter);
  });
  // Without this call the spawners, tree areas and curvature controllers would have no registered
  // names.
  registerSeabedPropTypes();
}

}  // namespace game
