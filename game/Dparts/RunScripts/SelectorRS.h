// SelectorRS: makes a part of the main submarine tappable in play. It registers while the
// submarine loads, gives the part an invisible tap box on layer 16 and holds the selection
// state; in Global mode a selection spreads to every part of the same catalogue kind.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "game/Dparts/RunScripts/RunScript.h"
#include "game/Pooler/SeaRun.h"

namespace engine {
class BoxCollider;
}

namespace game {

class SelectorRS : public RunScript {
 public:
  static constexpr int SELECTOR_COLLIDER_LAYER = 16;
  // The selection in the current run: every selector, the main one, the Local/Global toggle.
  static SelectorRSRun& run() { return SeaRun::current().selectors; }

  bool hasCustomButton1 = false;
  std::string custom1ButtonName;
  bool hasCustomButton2 = false;
  std::string custom2ButtonName;
  bool hasJoystick1 = false, hasJoystick2 = false, hasJoystick3 = false;
  std::vector<engine::Handle<SelectorRS>> sameRSList;
  bool isInitSameRSList = false;
  bool m_isInitGlobalRSList = false;
  Dpart* dpart = nullptr;
  bool isSelecting = false;
  bool isMainSelecting = false;
  engine::Handle<engine::BoxCollider> boxCollider;

  void awake() override;
  void start() override;
  void lateUpdate() override;

  void onRaycastHit();
  void setMainSelecting(bool s);
  void setSelecting(bool s);
  void cancel() { setMainSelecting(false); }
  void onCustom1ButtonClick() {}
  void onLocalButtonClick();
  float getBoundSize() const;
  Dpart* getDpart() const { return dpart; }

 private:
  void outline(bool on) const;
};

}  // namespace game
