/*
 * Lays out a fixed pool of cells in a grid and reuses them for each new set of items. initialized
 * must run first, as it builds the cells through the caller's factory; setInformationAny then
 * fills or hides them. A click goes from the cell to the view, which resets the previously active
 * cell and tells its listeners.
 */
#include "game/Utils/IGridScrollView.h"

#include <algorithm>

#include "engine/scene/DocumentBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/Utils/IScrollView.h"
#include "game/Utils/Log/Log.h"

namespace game::Vornak {

IGridScrollViewCell::IGridScrollViewCell(IGridScrollViewInfo info) : gridScrollViewInfo(std::move(info)) {
  engine::Transform* parent = gridScrollViewInfo.parent.get();
  engine::GameObject* object =
      engine::instantiate(gridScrollViewInfo.cellTemplate, parent ? parent->gameObject() : nullptr);
  // The parameter has been moved from, so the body reads the member. If the template fails, the
  // cell still exists with empty handles, which the other methods check for.
  index = gridScrollViewInfo.index;
  if (!object) return;  // the builder logged the bad template
  cellObject = object;
  rectTransform = engine::ui::ensureRectTransform(object);
  rectTransform->setAnchoredPosition(gridScrollViewInfo.position);
  rectTransform->setLocalScale({1, 1, 1});
  cellImage = object->getComponent<engine::ui::Image>();
  // Keeps the template's own colour, which setUnClick puts back.
  if (auto* image = cellImage.get()) unclickColor = image->color();
  if (auto* button = object->getComponent<engine::ui::Button>())
    clickListener_ = button->onClick.addListener([this] { onCellClick(); });
}

// The button's listener captures a bare this, so it must be removed before the cell goes away.
IGridScrollViewCell::~IGridScrollViewCell() {
  if (engine::GameObject* object = cellObject.get())
    if (auto* button = object->getComponent<engine::ui::Button>())
      button->onClick.removeListener(clickListener_);
}

void IGridScrollViewCell::setInformation(const std::any&) {
  isClicking = false;
  if (auto* object = cellObject.get()) object->setActive(true);
}

void IGridScrollViewCell::clearInformation() {
  if (auto* object = cellObject.get()) object->setActive(false);
}

void IGridScrollViewCell::onCellClick() {
  // A cell already marked as clicked ignores further clicks, so the view's listeners are not told
  // again.
  if (isClicking) return;
  if (auto* image = cellImage.get()) image->setColor(gridScrollViewInfo.clickColor);
  if (auto* view = gridScrollViewInfo.gridScrollView.get()) view->onCellClick(this);
  isClicking = true;
}

void IGridScrollViewCell::setUnClick() {
  if (auto* image = cellImage.get()) image->setColor(unclickColor);
  isClicking = false;
}

void IGridScrollView::initialized(CreateCellsDelegate onCreateCells) {
  OnCreateCells = std::move(onCreateCells);
  rectTransform = engine::ui::ensureRectTransform(gameObject());
  // Kept because setInformationAny sets width and height together and must not change the width.
  rectTransformWith = rectTransform->width();
  scrollByRows(*gameObject(), cellHeight);
  activiteCell = nullptr;
  cellsArray.clear();
  if (colCount < 1) {
    Log::input().warn("IGridScrollView " + gameObject()->name() + ": colCount must be at least 1; using 1");
    colCount = 1;
  }
  cellsArray.resize(static_cast<size_t>(std::max(maxCellCount, 0)));
  for (int i = 0; i < maxCellCount; ++i) {
    // With 3 columns and cells of 100 by 100, cell 7 is in column 1 of row 2, at (100, -200).
    IGridScrollViewInfo info{.gridScrollView = this,
                             .position = {static_cast<float>(i % colCount) * cellWith,
                                          -static_cast<float>(i / colCount) * cellHeight},
                             .index = i,
                             .parent = rectTransform.get(),
                             .cellTemplate = cellTemplate,
                             .clickColor = clickColor};
    // Without a factory the slot stays null, and later loops skip it.
    if (OnCreateCells) cellsArray[i] = OnCreateCells(info);
  }
}

void IGridScrollView::setInformationAny(const std::vector<std::any>& infos) {
  const int n = static_cast<int>(infos.size());
  if (auto* rt = rectTransform.get())
    rt->setSizeDelta({rectTransformWith, cellHeight * static_cast<float>(n / std::max(colCount, 1) + 1)});
  for (size_t i = 0; i < cellsArray.size(); ++i) {
    IGridScrollViewCell* cell = cellsArray[i].get();
    if (!cell) continue;
    if (static_cast<int>(i) < n)
      cell->setInformation(infos[i]);
    else
      cell->clearInformation();
  }
}

void IGridScrollView::onCellClick(IGridScrollViewCell* cell) {
  if (activiteCell) activiteCell->setUnClick();
  activiteCell = cell;
  // Called last, so listeners already see the new activiteCell.
  OnCellClick.invoke(cell);
}

void IGridScrollView::setCellActivity(int index) {
  if (index < 0 || index >= static_cast<int>(cellsArray.size())) {
    Log::input().warn("IGridScrollView::setCellActivity: no cell " + std::to_string(index));
    return;
  }
  // Takes the same path as a pointer click, so OnCellClick fires here too.
  if (IGridScrollViewCell* cell = cellsArray[index].get()) cell->onCellClick();
}

}  // namespace game::Vornak
