// AreaDetectorActive: an area that watches the player's submarine. Its first state is taken at
// start without events; after every frame's updates a crossing raises onEnter (or onExit) and
// then the virtual OnEnterArea (OnExitArea), which subclasses override.
#pragma once
#include "engine/ui/UiEvent.h"
#include "game/Pooler/3D/AreaDetector.h"

namespace game {

class AreaDetectorActive : public AreaDetector {
 public:
  engine::ui::UiEvent<> onEnter;
  engine::ui::UiEvent<> onExit;
  bool isInside = false;  // the submarine was inside at the last test

  virtual void OnEnterArea() {}
  virtual void OnExitArea() {}

  void start() override;
  void lateUpdate() override;
};

// Darkens the underwater look while the submarine is inside.
class LightZeroArea : public AreaDetectorActive {
 public:
  void OnEnterArea() override;
  void OnExitArea() override;
};

}  // namespace game
