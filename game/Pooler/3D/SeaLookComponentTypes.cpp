// Fields by the names the classes use; template fields are resource paths.
#include "game/Pooler/3D/SeaLookComponentTypes.h"

#include <functional>

#include "engine/scene/ComponentTypes.h"
#include "engine/scene/FieldReader.h"
#include "game/Pooler/3D/HideWhenOutOfCameraRange.h"
#include "game/Pooler/3D/SubFoam.h"
#include "game/Pooler/3D/Underwater.h"
#include "game/Pooler/3D/UnderwaterEffect.h"
#include "game/Pooler/Gui/Icon3D.h"
#include "game/Pooler/Gui/RadarPoint.h"

namespace game {

namespace {

using engine::FieldReader;

template <class T>
void add(const char* name, std::function<void(T&, FieldReader&)> read = {}) {
  engine::ComponentTypes::add<T>(name, std::move(read));
}

}  // namespace

void registerSeaLookComponentTypes() {
  add<Underwater>("Underwater");
  add<UnderwaterEffect>("UnderwaterEffect",
                        [](UnderwaterEffect& e, FieldReader& r) { r.read("colorMask", e.colorMask); });
  add<Icon3D>("Icon3D", [](Icon3D& i, FieldReader& r) {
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
  add<HideWhenOutOfCameraRange>("HideWhenOutOfCameraRange", [](HideWhenOutOfCameraRange& h, FieldReader& r) {
    r.read("distanceThreshold", h.distanceThreshold);
    int method = static_cast<int>(h.hideMethod);
    if (r.read("hideMethod", method))
      h.hideMethod = method == 1 ? HideMethod::SwitchLayer : HideMethod::DisableRenderer;
    r.read("hiddenLayer", h.hiddenLayer);
    r.read("useBoundsCenter", h.useBoundsCenter);
  });
}

}  // namespace game
