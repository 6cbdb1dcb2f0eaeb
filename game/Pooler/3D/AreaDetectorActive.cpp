// The submarine's crossings of an active area, and the light-zero area.
#include "game/Pooler/3D/AreaDetectorActive.h"

#include "engine/core/Transform.h"
#include "game/Pooler/3D/MainSubmarine.h"
#include "game/Pooler/3D/Underwater.h"

namespace game {

void AreaDetectorActive::start() {
  // Without a submarine yet, isInside keeps its value, false by default, so one first seen inside
  // later raises the enter events.
  if (const MainSubmarine* sub = MainSubmarine::instance.get())
    isInside = IsPointInArea(sub->transform()->position());
}

void AreaDetectorActive::lateUpdate() {
  const MainSubmarine* sub = MainSubmarine::instance.get();
  if (!sub) return;
  const bool inside = IsPointInArea(sub->transform()->position());
  if (inside && !isInside) {
    // The flag changes before the events, so listeners already read the new state.
    isInside = true;
    onEnter.invoke();
    OnEnterArea();
  } else if (!inside && isInside) {
    isInside = false;
    onExit.invoke();
    OnExitArea();
  }
}

void LightZeroArea::OnEnterArea() { Underwater::run().maxLight = 0; }

// Sets full light outright; the value from before entry is not kept.
void LightZeroArea::OnExitArea() { Underwater::run().maxLight = 1; }

}  // namespace game
