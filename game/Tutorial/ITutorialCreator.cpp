#include "game/Tutorial/ITutorialCreator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Resources.h"
#include "engine/scene/DocumentBuilder.h"
#include "game/Tutorial/ITutorial.h"
#include "game/Utils/AlertBox.h"
#include "game/Utils/IConfigBox.h"
#include "game/Utils/IToast.h"

namespace game {

namespace {

// The scene's menu, the assembler's hand-over panel and the message boxes stay in front of the
// overlay, so a step never covers the way out or the finish question; the HUD stays behind.
bool staysInFront(const engine::GameObject* o) {
  return o->name() == "menu" || o->name() == "Sence Selector" ||
         o->getComponentInChildren<Vornak::IConfigBox>(true) ||
         o->getComponentInChildren<Vornak::IToast>(true) || o->getComponentInChildren<AlertBox>(true);
}

}  // namespace

void ITutorialCreator::start() {
  if (ITutorial::tutorialStep == -1 || ITutorial::tutorialName.empty()) return;
  const std::string path = ITutorial::templatePath(ITutorial::tutorialName);
  if (engine::Resources::fileFor(path, engine::ResourceKind::Json).empty()) return;
  engine::GameObject* canvas = engine::Runtime::current().findObject("Canvas");
  if (!canvas) return;
  engine::GameObject* overlay = engine::instantiate(path, canvas);
  if (!overlay) return;
  for (int i = 0; i < canvas->childCount(); ++i)
    if (canvas->child(i) != overlay && staysInFront(canvas->child(i))) {
      overlay->setSiblingIndex(i);
      break;
    }
}

}  // namespace game
