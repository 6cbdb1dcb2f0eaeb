/*
 * On Android, sets the reference resolution of the object named "Canvas"; on other platforms, or
 * when the object or its scaler is absent, nothing changes.
 */
#include "game/Pooler/Gui/CanvasPlatformChange.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/CanvasScaler.h"
#include "game/GameSetting.h"

namespace game {

void CanvasPlatformChange::awake() {
  if (!GameSetting::isAndroid) return;
  engine::GameObject* canvas = engine::Runtime::current().findObject("Canvas");
  if (auto* scaler = canvas ? canvas->getComponent<engine::ui::CanvasScaler>() : nullptr)
    scaler->setReferenceResolution({kAndroidWidth, kAndroidHeight});
}

}  // namespace game
