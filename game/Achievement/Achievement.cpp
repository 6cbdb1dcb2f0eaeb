/*
 * Fills the achievement screen once at start: it makes a manager, hooks up the back button, then
 * turns each registered goal into a cell and stacks the cells downwards in the scroll view.
 * Without a scroll view the button still works.
 */
#include "game/Achievement/Achievement.h"

#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace game {

Achievement::Achievement() = default;
Achievement::~Achievement() = default;

void Achievement::start() {
  // The cells point at goals owned by this manager, so it has to live as long as they do.
  achManager = std::make_unique<ACManager>();
  if (engine::GameObject* back = engine::Runtime::current().findObject("Canvas/Back"))
    if (auto* button = back->getComponent<engine::ui::Button>())
      button->onClick.addListener([] { engine::SceneManager::get().loadScene("menu"); });
  Vornak::IScrollView* list = iScrollView.get();
  if (!list) return;
  list->setPerCellHeight(kCellHeight);
  cells.reserve(static_cast<size_t>(achManager->getAchievementCount()));
  for (int id = 0; id < achManager->getAchievementCount(); ++id) {
    const ACBasic* goal = achManager->getAchievementById(id);
    if (!goal) continue;
    ACCell& cell = cells.emplace_back(*goal);
    engine::GameObject* o = cell.cellObject.get();
    if (!o) continue;
    list->addCell(o->transform());
    // The offset counts cells, not ids, so skipped ids leave no gap: the third cell sits at y =
    // -440.
    if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(o->transform()))
      rect->setAnchoredPosition({0.0f, -static_cast<float>(cells.size() - 1) * kCellHeight});
  }
}

}  // namespace game
