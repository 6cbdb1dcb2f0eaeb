// The builder scene document driven by the mouse alone: the saved-ship browser from the top
// bar's load button to the grid, a folder of more designs than the browser's first room, and the
// zoom bar over the grid's camera.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/ui/ScrollRect.h"
#include "game/Builder/LoadSelector.h"
#include "game/Utils/IZoomBar.h"
#include "tests/game/Builder/BuilderSceneFixture.h"

namespace {

using builder_test::BuilderDocument;
using builder_test::kBattery;
using builder_test::kSteel;
using builder_test::Pointer;
using game::Builder;
using game::IPoint;

// Gives each test a loaded builder scene that has already run two frames, so that the pointer
// meets a scene in motion rather than one just created.
class ByPointer : public ::testing::Test {
 protected:
  ByPointer() : pointer(doc.runtime) {
    EXPECT_TRUE(doc.loaded);
    builder = Builder::instance.get();
    doc.runtime.runFrames(2, 0.02f);
  }
  game::BlocksEngine& grid() const { return *builder->blocksEngine; }
  // The grid written as design text, the same form that saving returns, so a loaded design can be
  // compared with a saved one as a string.
  std::string gridText() const { return game::ShipDesign::fromGrid(grid()).toText(); }
  void put(int id, IPoint at) const {
    grid().createBlock(at, *builder->blocksManager->getBlockById(id), false);
  }
  // Takes a point in screen coordinates and answers false when the object has no rectangle.
  static bool inside(const engine::GameObject* area, glm::vec2 screen) {
    auto* rect = dynamic_cast<const engine::ui::RectTransform*>(area->transform());
    return rect && rect->containsScreenPoint(screen);
  }

  // The order of these members matters: the pointer is built from the document's runtime, so the
  // document has to come first, and destruction runs the other way round.
  builder_test::ReferenceScreen screen;
  BuilderDocument doc;
  Pointer pointer;
  Builder* builder = nullptr;
};

TEST_F(ByPointer, TheLoadButtonADrawerAndConfirmPutTheDesignOnTheGrid) {
  put(kSteel, {50, 50});
  ASSERT_FALSE(builder->saveBlocks("alpha").empty());
  builder->clearMap();
  for (int x = 60; x < 64; ++x) put(kSteel, {x, 70});
  put(kBattery, {61, 71});
  const std::string beta = builder->saveBlocks("beta");
  ASSERT_FALSE(beta.empty());
  builder->clearMap();
  put(kBattery, {100, 100});  // what the player had: replaced by the load

  pointer.click("Canvas/bander/load");
  game::LoadSelector& browser = *builder->loadSelector;
  ASSERT_TRUE(browser.isShown());
  ASSERT_EQ(browser.drawers().size(), 2u);
  // "alpha" is listed first, so index 1 is "beta".
  pointer.click(browser.drawers()[1]->getDrawerObject());
  ASSERT_EQ(browser.getActivitedDrawer(), browser.drawers()[1].get());
  pointer.click("Canvas/load selector/confirm");

  EXPECT_FALSE(browser.isShown());
  // The battery put at (100, 100) would still show in this text if the load had added to the grid
  // instead of replacing it.
  EXPECT_EQ(gridText(), beta);
  EXPECT_EQ(builder->nameFieldText(), "beta");
  EXPECT_EQ(game::World::mapName, "beta");
}

TEST_F(ByPointer, EveryDesignOfALargeFolderIsListedAndTheLastOneCanBeChosen) {
  put(kSteel, {50, 50});
  // One design is saved through the builder, and its text is then written under 229 other names,
  // which makes 230.
  const std::string text = builder->saveBlocks("ship 000");
  builder->clearMap();
  constexpr int kDesigns = 230;  // more than the browser's first room of 200
  for (int i = 1; i < kDesigns; ++i) {
    const std::string n = std::to_string(i);
    // Numbers are padded to three digits, so 7 becomes "ship 007" and order by name equals order
    // by number. The temporary stream closes at the end of the statement, so each file is complete
    // before the browser opens.
    std::ofstream(
        game::ShipDesign::pathOf(game::GamePath::shipsFolder, "ship " + std::string(3 - n.size(), '0') + n))
        << text;
  }
  pointer.click("Canvas/bander/load");
  game::LoadSelector& browser = *builder->loadSelector;
  ASSERT_EQ(browser.drawers().size(), static_cast<size_t>(kDesigns));
  const game::LoadDrawer& last = *browser.drawers().back();
  EXPECT_EQ(last.getSubName(), "ship 229");

  const engine::GameObject* viewport = doc.runtime.findObject("Canvas/load selector/Scroll View/viewport");
  ASSERT_TRUE(viewport);
  // Shows that the scrolling below is really needed to reach the last drawer.
  EXPECT_FALSE(inside(viewport, Pointer::centre(last.getDrawerObject())))
      << "below the list's window at first";
  auto* scroll =
      doc.runtime.findObject("Canvas/load selector/Scroll View")->getComponent<engine::ui::ScrollRect>();
  ASSERT_TRUE(scroll);
  scroll->setVerticalNormalizedPosition(0.0f);  // scrolled to the end
  ASSERT_TRUE(inside(viewport, Pointer::centre(last.getDrawerObject())));
  pointer.click(last.getDrawerObject());
  EXPECT_EQ(browser.getActivitedDrawer(), &last);
}

TEST_F(ByPointer, ADragUpTheZoomBarZoomsTheGridCameraAndSetsViewMode) {
  const engine::GameObject* bar = doc.runtime.findObject("Canvas/zoom bar");
  ASSERT_TRUE(bar);
  engine::Camera* camera = engine::Camera::main();
  ASSERT_TRUE(camera);
  struct Case {
    float up, size;
  };
  // From size 5, a drag of 200 zooms to 4. At that rate 2000 would give -5, so the second case
  // shows the stop at 0.5.
  for (Case c : {Case{200, 4}, Case{2000, 0.5f}}) {
    SCOPED_TRACE(c.up);
    camera->orthographicSize = 5;
    // Starting from delete mode makes the switch to view mode visible in each case.
    Builder::changeMode(Builder::MODE_DELETE);
    const glm::vec2 from = Pointer::centre(bar);
    // The frames are hover, press, drag and release.
    pointer.frame(from, false);
    pointer.frame(from, true);
    pointer.frame(from + glm::vec2(0, c.up), true);
    pointer.frame(from + glm::vec2(0, c.up), false);
    EXPECT_NEAR(camera->orthographicSize, c.size, 1e-4f);
    EXPECT_EQ(Builder::BUILDER_MODE, Builder::MODE_VIEW);
  }

  // With a fragment being placed, the pointer over the bar keeps the fragment mode.
  put(kSteel, {50, 50});
  ASSERT_FALSE(builder->saveBlocks("frag").empty());
  builder->clearMap();
  ASSERT_TRUE(builder->loadParts("frag"));
  // Even after view mode is asked for, a hover without a press has to end in the mode that places
  // the fragment.
  Builder::changeMode(Builder::MODE_VIEW);
  pointer.frame(Pointer::centre(bar), false);
  EXPECT_EQ(Builder::BUILDER_MODE, Builder::MODE_MOVE_PARTS);
}

}  // namespace
