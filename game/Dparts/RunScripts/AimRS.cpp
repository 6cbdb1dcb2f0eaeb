// The sight's aim view toggle.
#include "game/Dparts/RunScripts/AimRS.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/Dparts/RunScripts/PartPanel.h"
#include "game/Dparts/RunScripts/SelectorRS.h"
#include "game/Pooler/3D/SubCamera.h"
#include "game/Utils/Lang/ILang.h"

namespace game {

// Subscribes only in play. started_ records that this happened, so onDestroy removes handlers only
// where they were added. The two returned ids are the only way to take the lambdas off the panel
// again, and each lambda holds a raw this.
void AimRS::start() {
  if (!inPlay()) return;
  started_ = true;
  if (PartPanel* panel = PartPanel::instance) {
    custom1Sub_ = panel->OnCustom1ButtonClick.add([this] { onCustom1ButtonClick(); });
    cancelSub_ = panel->OnCancelButtonClick.add([this] { onCancelButtonClick(); });
  }
  // Without a SelectorRS on the same object the handle stays empty, and onCustom1ButtonClick
  // ignores presses.
  if (auto* s = gameObject()->getComponent<SelectorRS>()) selectorRS = s;
  // A mirrored partner's eye turns over with it, so it still looks out of the window.
  if (engine::Transform* eye = cameraPoint.get(); eye && transform()->localScale().z < 0)
    eye->setLocalRotation(eye->localRotation() * engine::Transform::eulerToQuat({180, 0, 180}));
}

void AimRS::onDestroy() {
  if (!started_) return;
  if (PartPanel* panel = PartPanel::instance) {
    panel->OnCustom1ButtonClick.remove(custom1Sub_);
    panel->OnCancelButtonClick.remove(cancelSub_);
  }
}

// The panel's event reaches each subscribed part, so a press counts only for the part that is the
// main selection. The label is chosen after setAimMode has run, so it is read from the camera's
// resulting state.
void AimRS::onCustom1ButtonClick() {
  const SelectorRS* s = selectorRS.get();
  SubCamera* camera = SubCamera::instance.get();
  if (!s || !s->isMainSelecting || !camera) return;
  camera->setAimMode(!SubCamera::run().isAimMode, cameraPoint.get(), glm::vec3(0.0f), showAimMask);
  if (PartPanel* panel = PartPanel::instance)
    panel->setCustom1ButtonText(ILang::get(SubCamera::run().isAimMode ? "Cancel" : "Watch", "menu"));
}

// No selection check here: a cancel press leaves the aim view whichever part is selected.
void AimRS::onCancelButtonClick() {
  if (SubCamera* camera = SubCamera::instance.get())
    camera->setAimMode(false, cameraPoint.get(), glm::vec3(0.0f), false);
}

}  // namespace game
