/*
 * Fills the content object of a scroll list with cells built elsewhere. The first addCell looks up
 * the content and keeps handles to it; every addCell then reparents its cell and derives the
 * content's height from the number of children. The remove methods go through the same handle, so
 * they do nothing until the content has been found.
 */
#include "game/Utils/IScrollView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/ScrollRect.h"
#include "game/Utils/Log/Log.h"

namespace game::Vornak {

void scrollByRows(engine::GameObject& list, float rowHeight) {
  if (auto* scroll = list.getComponentInParent<engine::ui::ScrollRect>(true))
    scroll->setScrollSensitivity(rowHeight);
}

void IScrollView::setPerCellHeight(float h) {
  // The wheel step changes at once, but the content takes its new height only at the next addCell.
  perCellHeight = h;
  scrollByRows(*gameObject(), h);
}

void IScrollView::addCell(engine::Transform* cell) {
  if (!cell) return;
  if (!contentTransform) {
    engine::GameObject* viewport = gameObject()->child(0);
    engine::GameObject* content = viewport ? viewport->child(0) : nullptr;
    if (!content) {
      Log::input().warn("IScrollView " + gameObject()->name() + ": no content object (child 0 of child 0)");
      return;
    }
    contentTransform = content->transform();
    contentRectTransform = dynamic_cast<engine::ui::RectTransform*>(content->transform());
    scrollByRows(*gameObject(), perCellHeight);
  }
  engine::Transform* content = contentTransform.get();
  cell->gameObject()->setParent(content->gameObject(), true);
  // Set after the reparenting, so the scale of 1 is relative to the content.
  cell->setLocalScale({1, 1, 1});
  if (engine::ui::RectTransform* rt = contentRectTransform.get()) {
    // The new cell is already counted, as it was reparented above. Five cells at two per row make
    // 2.5 rows, 80 units at a height of 32. The max guards against dividing by 0.
    const float rows = static_cast<float>(content->gameObject()->childCount()) /
                       static_cast<float>(std::max(perRowCellCount, 1));
    rt->setSizeDelta({rt->sizeDelta().x, perCellHeight * rows});
  }
}

void IScrollView::removeCell(int index) {
  engine::Transform* content = contentTransform.get();
  if (!content) return;
  if (engine::GameObject* c = content->gameObject()->child(index)) engine::Runtime::current().destroy(c);
}

void IScrollView::removeAllCell() {
  engine::Transform* content = contentTransform.get();
  if (!content) return;
  engine::GameObject* parent = content->gameObject();
  // Relies on destruction waiting for the frame's end: if children left the list at once, the
  // indices would shift and every second cell would be skipped.
  for (int i = 0; i < parent->childCount(); ++i) engine::Runtime::current().destroy(parent->child(i));
}

}  // namespace game::Vornak
