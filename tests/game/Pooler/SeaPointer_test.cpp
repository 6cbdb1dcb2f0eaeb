// The sea scene document after a launch, played through a real (hidden) window with SDL's own
// mouse and key events: Escape pauses and the app goes on, a press in the 2D view selects a
// block and opens its panels, and a 3D tap reaches a station only where it should.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/input/KeyBindings.h"
#include "engine/physics/ShapeColliders.h"
#include "game/Blocks/BlocksEngine.h"
#include "game/Blocks/Machines/Heat/ElectorHeater.h"
#include "game/Blocks/Machines/Signal/Instruments.h"
#include "game/Pooler/3D/MainSubmarine.h"
#include "game/Pooler/3D/SubCamera.h"
#include "game/Pooler/Career/ScienceAreas.h"
#include "game/Pooler/Gui/BarVertical.h"
#include "game/Pooler/Gui/PoolerCustomButton.h"
#include "game/Pooler/Gui/PoolerMenu.h"
#include "game/Pooler/Gui/PoolerSVSelector.h"
#include "game/Pooler/Gui/PoolerTureFalseSelector.h"
#include "game/Pooler/Gui/ScientificSelector.h"
#include "game/Pooler/Pooler.h"
#include "game/Pooler/PoolerClickTarget.h"
#include "game/Pooler/PoolerInput.h"
#include "game/Pooler/PoolerUI.h"
#include "game/World.h"
#include "tests/support/DesktopPointer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SeaLaunchKit.h"

namespace {

using game::IPoint;
using testing_support::DesktopWindow;

// A steel box with a heater (a setting; a tap switches it) and a thermometer (collects science).
std::string panelHull() {
  // Builds the box on a kit grid and returns it as ship design text, the form that the launch
  // takes.
  testing_support::PowerGrid g;
  // A box of 20 by 10 cells: the rim, at x 0 and 19 and y 0 and 9, is steel and the inside is air.
  for (int x = 0; x < 20; ++x)
    for (int y = 0; y < 10; ++y) g.put({x, y}, x == 0 || y == 0 || x == 19 || y == 9 ? "steel" : "air");
  g.place<game::ElectorHeater>({6, 4}, "electorHeater");
  g.put({12, 4}, "thermometer");
  const IPoint size = g.engine.getMapSize();
  // The kit's map may be larger than the box. Cells outside it are emptied, so that the design
  // holds the hull and nothing around it.
  for (int x = 0; x < size.x; ++x)
    for (int y = 0; y < size.y; ++y)
      if (x >= 20 || y >= 10) g.engine.setBlock({x, y}, nullptr);
  return game::ShipDesign::fromGrid(g.engine).toText();
}

// The fixture launches a design, ties the runtime to a real window and turns grid cells into
// screen points. Tests can then press where a player would and read the result from the game's own
// objects.
class SeaPointer : public ::testing::Test {
 protected:
  void launch(const std::string& design) {
    if (!window.ok()) GTEST_SKIP() << "no OpenGL context here";
    ASSERT_TRUE(sea.launch(design));
    // The window is attached once the scene exists, and one frame runs before the HUD and input
    // instances are read.
    window.attach(*sea.runtime);
    window.frame();
    hud = game::PoolerUI::instance;
    input = game::PoolerInput::instance.get();
    ASSERT_TRUE(hud && input && game::Pooler::instance);
  }
  // Valid only after a launch, when the Pooler instance exists.
  game::BlocksEngine& grid() const { return *game::Pooler::instance->blocksEngine; }
  // The first cell of the ship holding a block of that name.
  IPoint find(const std::string& name) const {
    // Scans column by column and leaves out the rectangle's maximum edges. Cells with no block are
    // skipped before their name is read.
    const game::IRect r = game::Pooler::instance->shipRect2;
    for (int x = r.getMinX(); x < r.getMaxX(); ++x)
      for (int y = r.getMinY(); y < r.getMaxY(); ++y)
        if (const game::Block* b = grid().getBlock(x, y); b && b->getName() == name) return {x, y};
    ADD_FAILURE() << "no " << name;
    return {-1, -1};
  }
  // Where the middle of a cell shows in the 2D view.
  glm::vec2 onScreen(IPoint cell) const {
    // The cell's position is its corner. Half a cell, 0.08 of a 0.16 wide cell, is added so that
    // the press lands in the middle and not on a border shared with a neighbour.
    const glm::vec3 corner = game::Pooler::instance->cellWorldPosition(cell);
    return glm::vec2(hud->Camera2DWorld->worldToScreenPoint(corner + glm::vec3(0.08f, 0.08f, 0)));
  }
  // Holds the keys for n frames.
  void hold(std::initializer_list<const char*> keys, int n) {
    // Key events are sent first and read by the frames after them. The extra frame at the end lets
    // the release arrive before the caller checks anything.
    for (const char* k : keys) window.key(k, true);
    for (int i = 0; i < n; ++i) window.frame();
    for (const char* k : keys) window.key(k, false);
    window.frame();
  }

  DesktopWindow window{1280, 720};  // outlives the runtime
  testing_support::SeaLaunch sea;
  game::PoolerUI* hud = nullptr;
  game::PoolerInput* input = nullptr;
};

TEST_F(SeaPointer, EscapeOpensThePauseMenuAndTheAppGoesOn) {
  launch(testing_support::poweredHullDesign());
  ASSERT_TRUE(game::PoolerMenu::instance);
  hold({"Escape"}, 1);
  EXPECT_TRUE(game::PoolerMenu::instance->isShown());
  EXPECT_FALSE(sea.runtime->quitRequested());
  // The pause must not stop the frame loop: five window frames still count as five.
  const int frameBefore = engine::Time::frameCount();
  for (int i = 0; i < 5; ++i) window.frame();
  EXPECT_EQ(engine::Time::frameCount(), frameBefore + 5);
  EXPECT_FALSE(sea.runtime->quitRequested());
}

TEST_F(SeaPointer, EveryDefaultKeyReachesItsActionThroughTheWindow) {
  launch(testing_support::poweredHullDesign());
  const engine::KeyBindings& keys = engine::KeyBindings::shared();
  // Walks the bindings themselves, so a newly added action or key is tested without a change here.
  for (const std::string& action : keys.actions())
    for (const std::string& key : keys.keys(action)) {
      SCOPED_TRACE(action + " by " + key);
      window.key(key.c_str(), true);
      window.frame();
      EXPECT_TRUE(keys.held(action));
      window.key(key.c_str(), false);
      // The release needs a frame of its own; without it this key would still be held when the
      // next one is tried and could hide a failure.
      window.frame();
      EXPECT_FALSE(keys.held(action));
    }
  // And the key works its control: held for ten frames from an empty bar.
  hud->powerBar->setValue(0.0f);
  hold({"Left Shift"}, 10);
  // Ten frames with the key down give 0.2, which is 0.02 a frame. The frame after the release adds
  // nothing.
  EXPECT_NEAR(hud->powerBar->getValue(), 0.2f, 1e-4f);
}

TEST_F(SeaPointer, APressInThe2DViewSelectsTheBlockAndOpensItsPanels) {
  launch(panelHull());
  const IPoint heaterCell = find("electorHeater"), thermometerCell = find("thermometer");
  auto* heater = dynamic_cast<game::ElectorHeater*>(grid().getBlock(heaterCell));
  ASSERT_TRUE(heater);
  game::ScientificSelector* science = game::ScientificSelector::instance.get();
  ASSERT_TRUE(science);
  engine::GameObject* sciencePanel = science->gameObject();
  // The corner cell of the hull, which is steel: a solid with neither a value to set nor science
  // to collect, so both panels are expected to close.
  const IPoint wall{game::Pooler::instance->shipRect1.getMinX(), game::Pooler::instance->shipRect1.getMinY()};
  // The rows run in order on one ship and carry state along. The heater is switched on by the
  // first row and stays so until the last row switches it off, and rows that select nothing expect
  // the selection of the row before.
  struct Row {
    const char* why;
    int layout;
    bool secondary;
    IPoint cell;
    bool overSciencePanel;
    IPoint selected;  // {-1, -1}: nothing selected yet
    bool heaterOn, valuePanel, sciencePanel;
  } rows[] = {
      {"primary on the heater: switched and selected", 0, false, heaterCell, false, heaterCell, true, true,
       false},
      {"secondary: selected, not switched", 0, true, heaterCell, false, heaterCell, true, true, false},
      {"the thermometer", 0, false, thermometerCell, false, thermometerCell, true, false, true},
      {"a press on a panel selects nothing", 0, false, heaterCell, true, thermometerCell, true, false, true},
      {"3D main: the 2D view takes no press", 2, false, heaterCell, false, thermometerCell, true, false,
       true},
      {"the hull wall", 1, false, wall, false, wall, true, false, false},
      {"primary on the heater again", 0, false, heaterCell, false, heaterCell, false, true, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.why);
    hud->changeActivieCamera(r.layout);
    // The frame lets the new layout take effect before any screen point is worked out; a point
    // from the old layout would miss its target.
    window.frame();
    // Child 4 of the science panel serves as the press target. The row before has selected the
    // thermometer, so the panel is on screen at that time.
    const glm::vec2 at =
        r.overSciencePanel ? DesktopWindow::centre(sciencePanel->child(4)) : onScreen(r.cell);
    r.secondary ? window.clickSecondary(at) : window.click(at);
    const game::Block* selected = input->getSelectBlock();
    // Compares block pointers, so it must be the very block in that cell and not another one of
    // the same kind.
    EXPECT_EQ(selected, grid().getBlock(r.selected));
    EXPECT_EQ(heater->isWork, r.heaterOn);
    EXPECT_EQ(input->sVSelector->isShown(), r.valuePanel);
    EXPECT_EQ(science->isShown(), r.sciencePanel);
  }
  EXPECT_EQ(input->sVSelector->valueText->text(), std::to_string(heater->getCurrentSettingValue()));
  window.click(DesktopWindow::centre(input->sVSelector->objectTrans->child(3)));  // up, step 1
  // The text is compared with the heater's value after the press, so a press that changed the
  // value without refreshing the text fails.
  EXPECT_EQ(input->sVSelector->valueText->text(), std::to_string(heater->getCurrentSettingValue()));

  // A selected block that leaves the grid is dropped.
  grid().createBlock(heaterCell, *grid().getBlocksManager().getBlockById(0), false);
  // The input notices the loss during a frame, so the selection is read only afterwards. The
  // heater pointer is not used from here on.
  window.frame();
  EXPECT_EQ(input->getSelectBlock(), nullptr);
}

// An area offering ten points, as a career area would.
struct TenPointArea : engine::Component, game::IScienceArea {
  std::string getAreaName() const override { return "area 1"; }
  std::string getLangName() const override { return "Shelf"; }
  std::string getLayeredName() const override { return "Layer 1"; }
  float getLayeredScientific() const override { return 10; }
  int getStayLayered() const override { return 1; }
  // Never refuses and books nothing, so collecting depends on the pointer and the panel alone.
  bool getIsCollectedScientific(int) const override { return false; }
  void addCollectedScientificLayered(int) override {}
};

// An empty component, since the context button needs some component as its owner.
struct ParkedShip : engine::Component {};

TEST_F(SeaPointer, EveryPanelButtonAnswersThePointerWhereTheSceneDrawsIt) {
  launch(panelHull());
  auto* heater = dynamic_cast<game::ElectorHeater*>(grid().getBlock(find("electorHeater")));
  auto* thermometer = dynamic_cast<game::SolidBlock*>(grid().getBlock(find("thermometer")));
  ASSERT_TRUE(heater && thermometer);
  // Buttons are addressed by their position among the panel's children, so reordering them in the
  // scene document breaks the presses below.
  auto child = [](const engine::GameObject* panel, int i) { return DesktopWindow::centre(panel->child(i)); };

  // The value panel: the step button to 10, then down from the heater's value.
  window.click(onScreen(find("electorHeater")));
  game::PoolerSVSelector& values = *input->sVSelector;
  ASSERT_TRUE(values.isShown());
  // Read after the press that selected the heater, so what follows measures the down button alone.
  const int before = heater->getCurrentSettingValue();
  window.click(child(values.objectTrans.get(), 1));
  EXPECT_EQ(values.stepIndex(), 1);
  window.click(child(values.objectTrans.get(), 4));
  // Ten less than before, but no lower than the range allows, so the check holds whatever value
  // the heater starts with.
  const int expected = std::max(before - 10, heater->getSettingValueRank()[0]);
  EXPECT_EQ(heater->getCurrentSettingValue(), expected);
  EXPECT_EQ(values.valueText->text(), std::to_string(expected));

  // The science panel: collect in an area, then cancel.
  window.click(onScreen(find("thermometer")));
  game::ScientificSelector* science = game::ScientificSelector::instance.get();
  ASSERT_TRUE(science && science->isShown());
  // The area is entered by a direct call; only the buttons are under test here, not the trigger
  // that would normally report it.
  science->OnAreaEnter(*engine::GameObject::create("area")->addComponent<TenPointArea>());
  window.click(child(science->gameObject(), 0));
  EXPECT_FLOAT_EQ(thermometer->getCollectedScientific(), 15.0f);
  EXPECT_EQ(science->valueText->text(), "15.0");
  window.click(child(science->gameObject(), 1));
  EXPECT_FALSE(science->isShown());

  // The yes/no bar and the context button, lent out as a station tool and a parked ship do.
  std::vector<std::string> calls;
  auto call = [&calls](const char* what) { return [&calls, what] { calls.push_back(what); }; };
  game::PoolerTureFalseSelector* yesNo = game::PoolerTureFalseSelector::instance.get();
  ASSERT_TRUE(yesNo);
  yesNo->show(true, call("yes"), call("no"), call("rotate"), call("up"), call("down"), true);
  window.frame();
  // Yes is pressed last because auto-hide closes the bar on it and the remaining buttons would be
  // gone. The order 2, 3, 4, 0 is rotate, up, down, yes.
  for (int i : {2, 3, 4, 0}) window.click(child(yesNo->gameObject(), i));
  EXPECT_FALSE(yesNo->isShown());
  game::PoolerCustomButton* context = game::PoolerCustomButton::instance.get();
  ASSERT_TRUE(context);
  auto* ship = engine::GameObject::create("parked ship")->addComponent<ParkedShip>();
  context->initialized(*ship, "Drive", call("drive"), call("delete"), call("cancel"));
  context->show(true);
  window.frame();
  // Action and delete leave the button up, so cancel, which hides it, has to come last.
  for (int i : {0, 1, 2}) window.click(child(context->gameObject(), i));
  EXPECT_FALSE(context->isShow);
  EXPECT_EQ(calls, (std::vector<std::string>{"rotate", "up", "down", "yes", "drive", "delete", "cancel"}));
}

// A station that counts the taps it is handed.
struct CountingStation : engine::Component, game::PoolerClickTarget {
  // Can be changed, so one type can play a station, a station component or a parked ship.
  Kind kind = Kind::Station;
  int clicks = 0;
  Kind clickKind() const override { return kind; }
  void onPoolerClick() override { ++clicks; }
};

TEST_F(SeaPointer, A3DTapReachesAStationOnlyInA3DLayoutOutsideTheBuildingView) {
  launch(testing_support::poweredHullDesign());
  engine::Camera* camera3D = hud->Camera3DWorld.get();
  ASSERT_TRUE(camera3D);
  engine::GameObject* station = engine::GameObject::create("station");
  station->setTag(game::PoolerInput::stationTag);
  station->setLayer(8);
  // A tap finds objects through their colliders; without this box the station could not be hit.
  station->addComponent<engine::BoxCollider>()->setSize({3, 3, 3});
  auto* target = station->addComponent<CountingStation>();
  // The rows vary one condition at a time against the first: the inset, the building view, the
  // length of the press and the main view.
  struct Row {
    const char* why;
    int layout;
    bool building;
    int holdFrames;
    int clicks;
  } rows[] = {
      {"3D main", 2, false, 0, 1},
      {"3D main with the 2D inset", 3, false, 0, 1},
      {"station building view", 2, true, 0, 0},
      {"a hold is no tap", 2, false, 20, 0},
      {"2D main", 0, false, 0, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.why);
    hud->changeActivieCamera(r.layout);
    game::SubCamera::run().isBuildStationMode = r.building;
    const engine::Transform* cam = camera3D->transform();
    // Placed again for each row, eight units straight ahead of the camera, since a change of
    // layout or mode may move the camera.
    station->transform()->setPosition(cam->position() + cam->forward() * 8.0f);
    window.frame();
    const glm::vec2 at(camera3D->worldToScreenPoint(station->transform()->position()));
    // Cleared just before the press, so the count belongs to this row.
    target->clicks = 0;
    window.press(at);
    // With no frames in between, press and release make a tap; twenty frames in between make it a
    // hold, which must not reach the station.
    for (int i = 0; i < r.holdFrames; ++i) window.frame();
    window.release(at);
    EXPECT_EQ(target->clicks, r.clicks);
  }
  game::SubCamera::run().isBuildStationMode = false;
}

TEST(SeaClickTargets, TheHitObjectsTagPicksItsTarget) {
  engine::Runtime rt;
  using Kind = game::PoolerClickTarget::Kind;
  // The three lists say which kinds of target sit on the hit object, its parent and the root above
  // them.
  struct Case {
    const char* why;
    const char* tag;
    std::vector<Kind> onHit, onParent, onRoot;
    const char* answers;  // the object whose target is called; null: none
    Kind kind;
  } cases[] = {
      {"a station's component before the station",
       "station",
       {Kind::Station, Kind::StationComponent},
       {},
       {},
       "hit",
       Kind::StationComponent},
      {"a station", "station", {Kind::Station}, {}, {}, "hit", Kind::Station},
      {"a station tag with nothing to click",
       "station",
       {Kind::ShipPreload},
       {Kind::Station},
       {},
       nullptr,
       {}},
      {"a parked ship up the parents",
       "preload ship",
       {},
       {},
       {Kind::ShipPreload},
       "root",
       Kind::ShipPreload},
      {"the nearest parked ship",
       "preload ship",
       {},
       {Kind::ShipPreload},
       {Kind::ShipPreload},
       "parent",
       Kind::ShipPreload},
      {"no parked ship above", "preload ship", {Kind::Station}, {}, {}, nullptr, {}},
      {"another tag", "terrain", {Kind::Station}, {}, {}, nullptr, {}},
  };
  // The tag decides both which kinds count and where to look. A station tag takes the hit object's
  // own targets, so a station on the parent is not called. A preload ship tag climbs the parents
  // and stops at the nearest parked ship.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    engine::GameObject* root = engine::GameObject::create("root");
    engine::GameObject* parent = engine::GameObject::create("parent");
    parent->transform()->setParent(root->transform());
    engine::GameObject* hit = engine::GameObject::create("hit");
    hit->transform()->setParent(parent->transform());
    // The tag is on the hit object alone, so the climb to a parked ship cannot depend on tags
    // further up.
    hit->setTag(c.tag);
    std::vector<CountingStation*> targets;
    for (auto [object, kinds] : {std::pair{hit, c.onHit}, {parent, c.onParent}, {root, c.onRoot}})
      for (Kind k : kinds) {
        // Targets are added in the listed order. In the first row the plain station comes first
        // and still loses, so kind decides there and not order.
        targets.push_back(object->addComponent<CountingStation>());
        targets.back()->kind = k;
      }
    EXPECT_EQ(game::PoolerInput::handleClick(*hit), c.answers != nullptr);
    std::vector<std::pair<std::string, Kind>> called;
    // A target clicked twice is entered twice, so comparing the whole list also proves that
    // exactly one call was made.
    for (CountingStation* t : targets)
      for (int i = 0; i < t->clicks; ++i) called.emplace_back(t->gameObject()->name(), t->kind);
    if (c.answers)
      EXPECT_EQ(called, (std::vector<std::pair<std::string, Kind>>{{c.answers, c.kind}}));
    else
      EXPECT_TRUE(called.empty());
    // Takes the parent and the hit object along, so the next row starts without them.
    engine::destroyImmediate(root);
  }
}

TEST_F(SeaPointer, TheCellReadOutExistsOnlyInDevelopmentBuilds) {
  launch(panelHull());
  engine::GameObject* debug = sea.runtime->findObject(game::PoolerInput::kDebugPath);
  ASSERT_TRUE(debug);
  // Switched on in both kinds of build, so that the build alone decides what is shown and logged.
  input->openDebug = true;
  // In place before the press, so the line written for the touched cell is caught.
  testing_support::LogCapture log;
  const glm::vec2 at = onScreen(find("thermometer"));
  window.press(at);
  window.frame();
  window.release(at);
  const bool logged = log.contains("thermometer", engine::LogLevel::Info);
#ifdef NDEBUG
  // With NDEBUG defined the switch has no effect: the read-out stays hidden and nothing about the
  // cell reaches the log.
  EXPECT_FALSE(debug->activeSelf());
  EXPECT_FALSE(logged);
#else
  EXPECT_TRUE(debug->activeSelf());
  EXPECT_TRUE(logged);
#endif
}

}  // namespace
