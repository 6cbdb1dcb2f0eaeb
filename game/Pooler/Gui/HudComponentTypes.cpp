/*
 * Connects type names in scene documents to the HUD's component classes and to the functions that
 * fill their fields. registerHudComponentTypes makes one add call per type, directly or through
 * addBar, and publishes the HUD's drawn sprites along the way. Members that no reader names keep
 * their defaults until the component sets them itself.
 */
#include "game/Pooler/Gui/HudComponentTypes.h"

#include <functional>

#include "engine/scene/ComponentTypes.h"
#include "game/Pooler/Gui/AreaNameView.h"
#include "game/Pooler/Gui/BarHorizontal.h"
#include "game/Pooler/Gui/BarVertical.h"
#include "game/Pooler/Gui/BlockProgress.h"
#include "game/Pooler/Gui/CanvasPlatformChange.h"
#include "game/Pooler/Gui/CompassView.h"
#include "game/Pooler/Gui/Console.h"
#include "game/Pooler/Gui/DirectionBar.h"
#include "game/Pooler/Gui/HudSprites.h"
#include "game/Pooler/Gui/PitchBar.h"
#include "game/Pooler/Gui/PoolerAutoVisible.h"
#include "game/Pooler/Gui/PoolerCustomButton.h"
#include "game/Pooler/Gui/PoolerTureFalseSelector.h"
#include "game/Pooler/Gui/ScientificSelector.h"

namespace game {
namespace {

using engine::FieldReader;

// An empty read means the document supplies no fields for the type through this registration.
template <class T>
void add(const char* name, std::function<void(T&, FieldReader&)> read = {}) {
  engine::ComponentTypes::add<T>(name, std::move(read));
}

// Works for any Bar with a barRectTrans handle. The rest of a bar's state, such as DirectionBar's
// rect and startPos, is worked out in its start.
template <class Bar>
void addBar(const char* name) {
  add<Bar>(name, [](Bar& b, FieldReader& r) { r.ref("barRectTrans", b.barRectTrans); });
}

}  // namespace

void registerHudComponentTypes() {
  HudSprites::install();
  addBar<BarHorizontalLeft>("BarHorizontalLeft");
  addBar<BarHorizontalRight>("BarHorizontalRight");
  addBar<BarVertical>("BarVertical");
  addBar<PitchBar>("PitchBar");
  addBar<DirectionBar>("DirectionBar");
  add<PoolerAutoVisible>("PoolerAutoVisible", [](PoolerAutoVisible& v, FieldReader& r) {
    r.read("VisibleIn2D", v.VisibleIn2D);
    r.read("VisibleIn3D", v.VisibleIn3D);
    r.read("ManualUnvisible", v.ManualUnvisible);
  });
  add<CanvasPlatformChange>("CanvasPlatformChange");
  add<CompassView>("CompassView");
  add<Console>("Console");
  add<AreaNameView>("AreaNameView", [](AreaNameView& a, FieldReader& r) {
    r.ref("text", a.text);
    r.ref("icon", a.icon);
  });
  add<BlockProgress>("BlockProgress", [](BlockProgress& b, FieldReader& r) { r.ref("bar", b.bar); });
  add<PoolerTureFalseSelector>("PoolerTureFalseSelector");
  // The component's awake fills button1, deleteButton and cancelButton from children 0, 1 and 2
  // where these handles are still empty.
  add<PoolerCustomButton>("PoolerCustomButton", [](PoolerCustomButton& b, FieldReader& r) {
    r.ref("button1", b.button1);
    r.ref("button1Text", b.button1Text);
    r.ref("deleteButton", b.deleteButton);
    r.ref("cancelButton", b.cancelButton);
  });
  add<ScientificSelector>("ScientificSelector");
}

}  // namespace game
