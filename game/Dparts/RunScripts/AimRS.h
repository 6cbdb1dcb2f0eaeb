// AimRS: a sight part. Its custom button switches the sea camera into an aim view from the
// part's eye and back; the panel's cancel button leaves the aim view. Sea scene only.
#pragma once
#include "engine/core/Handle.h"
#include "game/Dparts/RunScripts/RunScript.h"

namespace engine {
class Transform;
}

namespace game {

class SelectorRS;

class AimRS : public RunScript {
 public:
  engine::Handle<engine::Transform> cameraPoint;  // the eye of the aim view, template
  bool showAimMask = false;                       // template
  engine::Handle<SelectorRS> selectorRS;

  void start() override;
  void onDestroy() override;

  void onCustom1ButtonClick();
  void onCancelButtonClick();

 private:
  bool started_ = false;
  int custom1Sub_ = 0, cancelSub_ = 0;
};

}  // namespace game
