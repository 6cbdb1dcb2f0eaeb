// Scroll views: the list's content height, the grid's cell positions and heights, and the
// one-highlighted-cell rule.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/Utils/IGridScrollView.h"
#include "game/Utils/IScrollView.h"
#include "tests/game/Utils/Widgets/WidgetFixture.h"

using namespace game::Vornak;

namespace {

class NamedCell : public IGridScrollViewCellOf<std::string> {
 public:
  using IGridScrollViewCellOf::IGridScrollViewCellOf;
  // Keeps the item in `shown` so that a test can read what the cell was given. The label is set
  // only when the cell object has a Text below it.
  void fill(const std::string& item) override {
    shown = item;
    if (auto* t = cellObject->getComponentInChildren<engine::ui::Text>()) t->setText(item);
  }
  std::string shown;
};

class ScrollViewTest : public widget_test::WidgetTest {
 protected:
  // The sizes are set before initialized(), which makes the pool of cells through the factory:
  // with maxCells 9, cellsArray holds nine cells afterwards. Each one is a NamedCell, and the
  // static_cast in the four-column test relies on that.
  IGridScrollView* grid(int maxCells, int cols, float w, float h) {
    engine::GameObject* g = build("Prefabs/UI/GridScrollView");
    auto* view = g->getComponentInChildren<IGridScrollView>();
    view->maxCellCount = maxCells;
    view->colCount = cols;
    view->cellWith = w;
    view->cellHeight = h;
    view->initialized([](const IGridScrollViewInfo& info) { return std::make_unique<NamedCell>(info); });
    return view;
  }
};

TEST_F(ScrollViewTest, ListContentGrowsByRowsIncludingFractionalOnes) {
  struct Case {
    int perRow;
    int cells;
    float height;
  };
  // A row is 32 high and rows are not rounded up: 3 cells at 2 per row are 1.5 rows, so 48, and 1
  // cell at 3 per row is a third of a row.
  for (Case c : {Case{1, 3, 96}, Case{2, 3, 48}, Case{3, 1, 32.0f / 3.0f}}) {
    engine::GameObject* g = build("Prefabs/UI/ScrollView");
    auto* view = g->getComponent<IScrollView>();
    view->perRowCellCount = c.perRow;
    for (int i = 0; i < c.cells; ++i) view->addCell(build("Prefabs/UI/ListCell")->transform());
    EXPECT_FLOAT_EQ(view->contentRectTransform->sizeDelta().y, c.height)
        << c.perRow << " per row, " << c.cells;
    EXPECT_EQ(view->contentTransform->gameObject()->childCount(), c.cells);
  }
}

TEST_F(ScrollViewTest, RemovingCellsDestroysThemAtTheFrameEndAndKeepsTheHeight) {
  engine::GameObject* g = build("Prefabs/UI/ScrollView");
  auto* view = g->getComponent<IScrollView>();
  view->removeAllCell();  // never had a cell: nothing happens
  for (int i = 0; i < 3; ++i) view->addCell(build("Prefabs/UI/ListCell")->transform());
  view->removeCell(0);
  // The removed cell is still a child until the frame ends, so the count drops from 3 to 2 only
  // after the step.
  EXPECT_EQ(view->contentTransform->gameObject()->childCount(), 3);
  step();
  EXPECT_EQ(view->contentTransform->gameObject()->childCount(), 2);
  view->removeAllCell();
  step();
  EXPECT_EQ(view->contentTransform->gameObject()->childCount(), 0);
  // Removal leaves the content height alone: it is still the 3 * 32 = 96 reached by adding,
  // although no cell is left.
  EXPECT_FLOAT_EQ(view->contentRectTransform->sizeDelta().y, 96.0f);
}

TEST_F(ScrollViewTest, GridCellsSitOnTheirPitchAndTheContentCountsRows) {
  IGridScrollView* view = grid(9, 3, 100, 50);
  ASSERT_EQ(view->cellsArray.size(), 9u);
  // Index 4 in three columns is row 1, column 1, so it sits at x = 1 * 100 and y = -1 * 50. Rows
  // run downwards, hence the negative y. Index 8 is row 2, column 2.
  EXPECT_EQ(view->cellsArray[4]->rectTransform->anchoredPosition(), glm::vec2(100, -50));
  EXPECT_EQ(view->cellsArray[8]->rectTransform->anchoredPosition(), glm::vec2(200, -100));
  struct Case {
    int items;
    float height;
  };
  // The height is (items / 3 + 1) * 50 with whole-number division. 2 items give one row, but 3
  // items already give two, since a full row opens another. 14 items give 4 + 1 = 5 rows, so 250:
  // the height counts all items, even though the pool has only nine cells to show them.
  for (Case c : {Case{0, 50}, Case{2, 50}, Case{3, 100}, Case{6, 150}, Case{14, 250}}) {
    view->setInformation(std::vector<std::string>(c.items, "ship"));
    EXPECT_FLOAT_EQ(view->rectTransform->sizeDelta().y, c.height) << c.items << " items";
    EXPECT_FLOAT_EQ(view->rectTransform->sizeDelta().x, view->rectTransformWith);
    for (int i = 0; i < 9; ++i)
      EXPECT_EQ(view->cellsArray[i]->cellObject->activeSelf(), i < c.items)
          << "cell " << i << ", " << c.items << " items";
  }
}

TEST_F(ScrollViewTest, FourItemsInFourColumnsTakeTwoRows) {
  IGridScrollView* view = grid(8, 4, 100, 100);
  view->setInformation(std::vector<std::string>{"a", "b", "c", "d"});
  // 4 / 4 + 1 = 2 rows of 100, the same extra row after a full one as in the three-column grid.
  EXPECT_FLOAT_EQ(view->rectTransform->sizeDelta().y, 200.0f);
  EXPECT_EQ(static_cast<NamedCell*>(view->cellsArray[3].get())->shown, "d");
}

TEST_F(ScrollViewTest, OneCellAtATimeIsHighlightedAndEachNewClickIsRaisedOnce) {
  IGridScrollView* view = grid(6, 3, 100, 100);
  view->setInformation(std::vector<std::string>(6, "x"));
  std::vector<int> raised;
  view->OnCellClick.addListener([&](IGridScrollViewCell* c) { raised.push_back(c->getIndex()); });
  // Taken before the click, because the cell has to return to this colour once another one is
  // highlighted.
  const glm::vec4 own = view->cellsArray[2]->unclickColor;
  step();
  ui.click(centre(view->cellsArray[2]->cellObject.get()));
  EXPECT_EQ(view->cellsArray[2]->cellImage->color(), view->clickColor);
  view->setCellActivity(5);
  EXPECT_EQ(view->cellsArray[2]->cellImage->color(), own);
  EXPECT_FALSE(view->cellsArray[2]->isClicking);
  EXPECT_EQ(view->cellsArray[5]->cellImage->color(), view->clickColor);
  // Cell 5 is already the active one, so this raises nothing and the list below stays at one entry
  // for each change.
  view->setCellActivity(5);
  EXPECT_EQ(raised, (std::vector<int>{2, 5}));
  EXPECT_EQ(view->activiteCell, view->cellsArray[5].get());
  view->setCellActivity(40);  // outside the pool: a log line, nothing else
  EXPECT_EQ(raised.size(), 2u);
}

}  // namespace
