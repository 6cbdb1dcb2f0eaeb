// The builder scene document played with a mouse through a real (hidden) window: presses that
// begin on the UI stay out of the grid, the menu's column has no holes, the settings switches
// show their state, the block info line follows the selection, and the wheel scrolls by rows.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

#include "engine/platform/Resources.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/Blocks/BlocksEngine.h"
#include "game/Blocks/BlocksManager.h"
#include "game/Builder/Builder.h"
#include "game/Builder/BuilderMenu.h"
#include "game/Builder/BuilderSetting.h"
#include "game/Builder/Card.h"
#include "game/Builder/CardManager.h"
#include "game/Builder/LargeBlockTap.h"
#include "game/GameSetting.h"
#include "game/GameSetup.h"
#include "game/Pooler/PoolerUI.h"
#include "game/World.h"
#include "tests/game/Builder/BuilderSceneFixture.h"
#include "tests/support/DesktopPointer.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestPaths.h"

namespace {

using game::Builder;
using game::IPoint;

// Each test gets its own window and runtime, but Builder, the managers and the settings live in
// statics, so both SetUp and TearDown have to clear what an earlier test in the same process left
// behind.
class BuilderDesk : public ::testing::Test {
 protected:
  // The order matters: the resources path is set before the cache is cleared and the runtime
  // built, and the window is attached before the scene loads. A failed ASSERT here keeps the test
  // body from running, so the bodies use builder without checking it again.
  void SetUp() override {
    if (!window.ok()) GTEST_SKIP() << "no OpenGL context here";
    engine::platform::setResourcesPath(std::string(testing_support::fixturesDir()) + "/../../resources");
    engine::Resources::clearCache();
    game::GamePath::init();
    game::BlocksManager::reset();
    rt.emplace();
    // A function-local static is initialised once, so the game is registered by the first test
    // that gets here and not again for the runtimes of later tests.
    static const bool registered = (game::registerGame(*rt), true);
    (void)registered;
    window.attach(*rt);
    ASSERT_TRUE(engine::SceneManager::get().loadScene("builder"));
    window.frame();
    window.frame();
    builder = Builder::instance.get();
    ASSERT_TRUE(builder && builder->blocksEngine);
  }
  // GoogleTest runs this even after SetUp has skipped, when no runtime was made, hence the guard
  // on rt. The runtime is destroyed before the statics are reset, so whatever its objects do while
  // going away still finds those statics in place.
  void TearDown() override {
    if (rt) rt->quit();
    rt.reset();
    builder_test::resetStatics();
    engine::platform::setResourcesPath({});
    engine::Resources::clearCache();
  }

  game::BlocksEngine& grid() const { return *builder->blocksEngine; }
  // Counts occupied cells, not machines: a block three cells long adds three. Comparing two counts
  // therefore shows a single cell gained or lost anywhere on the map.
  int blockCount() const {
    int n = 0;
    for (int x = 0; x < game::World::mapSize.x; ++x)
      for (int y = 0; y < game::World::mapSize.y; ++y) n += grid().getBlock(x, y) != nullptr;
    return n;
  }
  // Turns a cell into the screen point to click. Cell (mapSize.x / 2, mapSize.y / 2) lies at the
  // world origin and each step is one kCellSize, so (96, 100) is four cell widths left of (100,
  // 100). The camera is read at the call, so a point kept from before a camera move would be
  // stale.
  static glm::vec2 screenOf(IPoint cell) {
    const glm::vec3 world((cell.x - game::World::mapSize.x / 2) * game::BlocksEngine::kCellSize,
                          (cell.y - game::World::mapSize.y / 2) * game::BlocksEngine::kCellSize, 0.0f);
    return glm::vec2(engine::Camera::main()->worldToScreenPoint(world));
  }
  // A missing object is reported with its path through EXPECT, because ASSERT can't be used in a
  // function that returns a value. The point is where the object stands now, so anything that
  // moves it calls for a new lookup.
  glm::vec2 at(const char* path) const {
    const engine::GameObject* o = rt->findObject(path);
    EXPECT_TRUE(o) << path;
    return testing_support::DesktopWindow::centre(o);
  }
  // Goes from a block name through its type id to the palette entry. The result is null when there
  // is no palette or no block of that name, so callers assert on it first.
  game::Drawer* drawerOf(const char* name) const {
    game::CardManager* palette = game::CardManager::instance;
    const game::Block* type = palette ? palette->blocksManager.getBlockByName(name) : nullptr;
    return type ? palette->getDrawerByBlockId(type->getId()) : nullptr;
  }

  testing_support::DesktopWindow window;  // outlives the runtime
  testing_support::TempDir data;
  // An optional lets SetUp build the runtime after the paths are set, and lets TearDown destroy it
  // before the statics are reset rather than with the other members.
  std::optional<engine::Runtime> rt;
  // Borrowed from the loaded scene, not owned. Once a launch has replaced that scene, a test must
  // stop using it.
  Builder* builder = nullptr;
};

// Each case leaves the pointer's last action on the grid, acts on the UI, and then expects the
// same number of occupied cells. The drag cases end over a grid cell, so they check that the place
// where a press began decides who gets it.
TEST_F(BuilderDesk, APressThatBeginsOnTheUiNeverReachesTheGrid) {
  game::Drawer* steel = drawerOf("steel");
  ASSERT_TRUE(steel);
  const glm::vec2 card = testing_support::DesktopWindow::centre(steel->getCard().getCardObject());
  const glm::vec2 entry = testing_support::DesktopWindow::centre(steel->getDrawerObject());
  const IPoint placed{100, 100}, target{96, 100};
  struct Case {
    const char* what;
    // The loop acts on MODE_DELETE alone; the other rows stay in the mode that picking the drawer
    // gives.
    int mode;
    glm::vec2 ui;
    bool dragOntoGrid;
  } cases[] = {
      {"click on a card right after a grid click", Builder::MODE_PLACE, card, false},
      {"click on a palette entry", Builder::MODE_PLACE, entry, false},
      {"click on the menu button", Builder::MODE_PLACE, at("Canvas/bander/menu"), false},
      {"press on a card, drag onto the grid", Builder::MODE_PLACE, card, true},
      {"delete mode: press on the palette, drag over a block", Builder::MODE_DELETE, entry, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    builder->clearMap();
    // Steel is picked again in every round, so a press that leaked through to the grid would have
    // something to place and would change the count.
    builder->cardManager->setDrawerActivited(*steel, true);
    window.click(screenOf(placed));  // the last thing the pointer did was on the grid
    ASSERT_TRUE(grid().getBlock(placed.x, placed.y));
    // The target is filled while still placing, and the mode changes afterwards. A drag that
    // leaked through in delete mode would then have a block to remove, and the count would fall
    // from 2 to 1.
    if (c.mode == Builder::MODE_DELETE) {
      window.click(screenOf(target));
      Builder::changeMode(Builder::MODE_DELETE);
    }
    const int before = blockCount();
    if (c.dragOntoGrid) {
      window.drag(c.ui, screenOf(target));
    } else {
      window.click(c.ui);
    }
    // The menu button case opens the menu, which must be closed before the next round clicks on
    // the grid.
    if (builder->builderMenu) builder->builderMenu->show(false);
    EXPECT_EQ(blockCount(), before);
    EXPECT_TRUE(grid().getBlock(placed.x, placed.y));
  }
  // The road itself still works: a press on the grid places.
  builder->cardManager->setDrawerActivited(*steel, true);
  window.click(screenOf(target));
  EXPECT_TRUE(grid().getBlock(target.x, target.y));
}

TEST_F(BuilderDesk, TheFirstSeaFrameAfterALaunchShowsTheShipsMeters) {
  game::BlocksEngine& g = grid();
  // Does what a placement does: the builder is told of the block after the grid has made it. An
  // unknown name or a refused cell places nothing and reports nothing.
  auto put = [&](const char* name, IPoint at) {
    const game::Block* type = builder->blocksManager->getBlockByName(name);
    if (game::Block* b = type ? g.createBlock(at, *type, false) : nullptr) builder->onBlockCreate(*b, at);
  };
  // A 32 x 12 steel hull with four batteries, a radio and a screw driven by a motor.
  const int x0 = 84, y0 = 94;
  // The machines go in before the walls, since the wall loop fills just the cells still empty. The
  // propeller is 3 x 5 and covers x 113 to 115 and y 97 to 101, taking five cells of the
  // right-hand wall.
  put("propeller", {x0 + 29, y0 + 3});
  put("smallElectorEngine", {x0 + 17, y0 + 5});
  // Nine shafts on row 99, x 104 to 112, close the gap between the motor (x 101 to 103) and the
  // propeller's middle row. A changed offset would break the drive line.
  for (int x = x0 + 20; x <= x0 + 28; ++x) put("shaft", {x, y0 + 5});
  for (int x = x0 + 3; x <= x0 + 6; ++x) put("battery", {x, y0 + 1});
  put("wireless", {x0 + 8, y0 + 1});
  for (int x = x0; x < x0 + 32; ++x)
    for (int y = y0; y < y0 + 12; ++y)
      if ((x == x0 || y == y0 || x == x0 + 31 || y == y0 + 11) && !g.getBlock(x, y)) put("steel", {x, y});
  const std::string air = "Canvas/instruments/air meter/text",
                    electric = "Canvas/instruments/electric meter/text";
  // Returns a marker when the object or its text is absent, so a wrong path shows up as a failed
  // comparison instead of a null access.
  auto text = [&](const std::string& path) {
    engine::GameObject* o = rt->findObject(path);
    auto* t = o ? o->getComponent<engine::ui::Text>() : nullptr;
    return t ? t->text() : std::string("<none>");
  };
  // The release that launches also draws the sea scene's first frame.
  window.press(at("Canvas/bander/run"));
  window.release(at("Canvas/bander/run"));
  ASSERT_EQ(rt->activeScene()->name(), "Pooler");
  game::PoolerUI* hud = game::PoolerUI::instance;
  ASSERT_TRUE(hud);
  // This works out at 2800 for each of the four batteries. A meter that was filled in a frame late
  // would still show its earlier text here.
  EXPECT_EQ(text(electric), "11200/11200") << "four batteries, full";
  // The hull's air cells hold the room; the tanks fill from the surface as the run goes on.
  ASSERT_GT(hud->maxAir, 100000.0f);
  EXPECT_EQ(text(air),
            std::to_string(std::lround(hud->air)) + "/" + std::to_string(std::lround(hud->maxAir)));
}

TEST_F(BuilderDesk, TheMenuColumnHasNoHolesWhereHiddenButtonsSit) {
  window.click(at("Canvas/bander/menu"));
  ASSERT_TRUE(builder->builderMenu->isShown());
  engine::GameObject* menu = rt->findObject("Canvas/menu");
  ASSERT_TRUE(menu);
  std::vector<float> tops;  // screen y of the top edge of each button shown, in column order
  // Hidden children and children without a Button are skipped, so the gaps are measured between
  // neighbours that can be seen, whatever sits between them in the hierarchy.
  for (int i = 0; i < menu->childCount(); ++i) {
    engine::GameObject* b = menu->child(i);
    if (!b->activeSelf() || !b->getComponent<engine::ui::Button>()) continue;
    auto* r = dynamic_cast<engine::ui::RectTransform*>(b->transform());
    // The local point is the top left corner: rect().y is the bottom edge and the height is added
    // to it. Screen y grows upwards, which is why the first button has the largest value.
    tops.push_back(r->localToScreen({0, r->rect().y + r->rect().height}).y);
    // Each one answers the pointer where it stands.
    auto* events = engine::ui::EventSystem::current();
    // The ray may hit the button itself or something inside it, such as its label; both count. A
    // hit on anything else means another graphic covers the button.
    engine::ui::Graphic* hit = events ? events->raycast(testing_support::DesktopWindow::centre(b)) : nullptr;
    EXPECT_TRUE(hit && (hit->gameObject() == b || hit->gameObject()->isChildOf(b))) << b->name();
  }
  ASSERT_EQ(tops.size(), 7u) << "resume, clear map, share, assembler, wiki, setting, back to menu";
  // The first gap is the measure for all the others, so the test doesn't depend on the window's
  // size or on a fixed row height.
  const float step = tops[0] - tops[1];
  EXPECT_GT(step, 0.0f);
  for (size_t i = 1; i < tops.size(); ++i) EXPECT_NEAR(tops[i - 1] - tops[i], step, 0.5f) << i;
  // The panel ends a step below the last button's top, as it does below the first's.
  auto* panel = dynamic_cast<engine::ui::RectTransform*>(menu->transform());
  const float top = panel->localToScreen({0, panel->rect().y + panel->rect().height}).y;
  const float bottom = panel->localToScreen({0, panel->rect().y}).y;
  // With a step of 40 and the first button's top 10 below the panel's top edge, the last button's
  // top must be 50 above the bottom edge: 50 - 10 = 40.
  EXPECT_NEAR((tops.back() - bottom) - (top - tops.front()), step, 1.0f);
}

TEST_F(BuilderDesk, EachSettingsSwitchSaysWhetherItIsOn) {
  // The switches are process-wide statics, so their values are put back at the end for the tests
  // that follow. The order here must match the indices used there.
  const bool saved[] = {game::GameSetting::isCreateAi, game::GameSetting::isCareer,
                        game::GameSetting::isChannel100Activity, game::GameSetting::isMusicOpen};
  struct Case {
    const char* button;
    bool* setting;
    const char* on;
    const char* off;
  } cases[] = {
      {"Create AI", &game::GameSetting::isCreateAi, "Enemy boats: on", "Enemy boats: off"},
      {"Career mode", &game::GameSetting::isCareer, "Career mode: on", "Career mode: off"},
      {"Channel 100", &game::GameSetting::isChannel100Activity, "Channel 100: on", "Channel 100: off"},
      {"Music", &game::GameSetting::isMusicOpen, "Music: on", "Music: off"}};
  window.click(at("Canvas/bander/menu"));
  window.click(at("Canvas/menu/Setting"));
  ASSERT_TRUE(builder->builderSetting->isShown());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    const std::string path = std::string("Canvas/setting/") + c.button;
    auto label = [&] {
      const engine::GameObject* l = rt->findObject(path + "/label");
      const auto* t = l ? l->getComponent<engine::ui::Text>() : nullptr;
      return t ? t->text() : std::string("<none>");
    };
    // The label has to be right when the panel opens, not just after a press has refreshed it.
    EXPECT_EQ(label(), *c.setting ? c.on : c.off) << "before any press";
    // Two presses cover both directions whatever the starting value: on, off, on, or the reverse.
    // Setting and label are compared after each one, so they can't drift apart unnoticed.
    for (int press = 1; press <= 2; ++press) {
      const bool before = *c.setting;
      window.click(at(path.c_str()));
      EXPECT_EQ(*c.setting, !before) << press;
      EXPECT_EQ(label(), *c.setting ? c.on : c.off) << press;
    }
  }
  game::GameSetting::isCreateAi = saved[0];
  game::GameSetting::isCareer = saved[1];
  game::GameSetting::isChannel100Activity = saved[2];
  game::GameSetting::isMusicOpen = saved[3];
}

TEST_F(BuilderDesk, TheBlockInfoLineFollowsTheSelection) {
  auto info = [&] {
    const engine::GameObject* o = rt->findObject("Canvas/block inc");
    const auto* t = o ? o->getComponent<engine::ui::Text>() : nullptr;
    return t ? t->text() : std::string("<none>");
  };
  auto describe = [&](const char* name) {
    return builder->blocksManager->getBlockByName(name)->getBasicInformation();
  };
  // Picks a block as a player does: the card first, to open its list, then the entry in it. The
  // ASSERT leaves just this lambda, not the test.
  auto choose = [&](const char* name) {
    game::Drawer* d = drawerOf(name);
    ASSERT_TRUE(d) << name;
    window.click(d->getCard().getCardObject());
    window.click(d->getDrawerObject());
  };
  const IPoint pressed{100, 100}, radioAt{104, 100};
  choose("smallElectorEngine");
  window.click(screenOf(pressed));
  // A large block's origin need not be the pressed cell, so it is computed with the same helper
  // instead of assuming (100, 100).
  const IPoint motorAt = game::LargeBlockTap::originFor(pressed, {3, 1});  // the motor is 3 x 1
  ASSERT_TRUE(grid().getBlock(motorAt.x, motorAt.y));
  choose("wireless");
  window.click(screenOf(radioAt));
  EXPECT_EQ(info(), describe("wireless")) << "the palette's choice";
  // In bind mode a click on the grid selects. The palette's choice is still the radio while the
  // motor gets selected, so the two sources differ and the next check shows that the selection
  // wins.
  window.click(at("Canvas/btns gorup/bind"));
  window.click(screenOf(motorAt));
  ASSERT_TRUE(builder->getSelectBlock());
  ASSERT_EQ(builder->getSelectBlock(), grid().getBlock(motorAt.x, motorAt.y));
  EXPECT_EQ(info(), describe("smallElectorEngine")) << "the block selected on the grid";
  window.click(screenOf(radioAt));
  EXPECT_EQ(info(), describe("wireless"));
  window.click(at("Canvas/btns gorup/del"));
  window.click(screenOf(radioAt));  // the selected block goes, and with it the selection
  EXPECT_EQ(builder->getSelectBlock(), nullptr);
  EXPECT_EQ(info(), describe("wireless")) << "back to the palette's choice";
  // The radio was both the deleted block and the palette's choice, so its text alone can't tell
  // the two apart. Picking steel shows that the line really follows the palette again.
  choose("steel");
  EXPECT_EQ(info(), describe("steel"));
}

TEST_F(BuilderDesk, OneWheelNotchScrollsAPaletteListByOneRow) {
  game::CardManager* palette = game::CardManager::instance;
  // The list needs at least three rows out of view, because the notches below go three rows down;
  // a shorter one would stop at its end.
  game::Card* longest = nullptr;
  for (int i = 0; i < palette->getCardCount(); ++i)
    if (game::Card* c = palette->getCard(i); !longest || c->getDrawerCount() > longest->getDrawerCount())
      longest = c;
  ASSERT_TRUE(longest && longest->getDrawerCount() > 12) << "a list longer than its box";
  window.click(longest->getCardObject());
  engine::GameObject* box = longest->getCardBoxObject();
  ASSERT_TRUE(box && box->activeInHierarchy());
  auto* scroll = box->getComponent<engine::ui::ScrollRect>();
  ASSERT_TRUE(scroll && scroll->content());
  // Positions are compared with this starting value, so the list doesn't have to begin at zero.
  const float start = scroll->content()->anchoredPosition().y;
  const glm::vec2 over = testing_support::DesktopWindow::centre(box);
  window.wheel(over, -1);  // towards the player: further down the list
  EXPECT_NEAR(scroll->content()->anchoredPosition().y - start, game::Drawer::kCellHeight, 1.0f);
  // Notches add up, 1 + 2 = 3 rows from the start, and the three notches back must cancel them
  // within a unit.
  window.wheel(over, -2);
  EXPECT_NEAR(scroll->content()->anchoredPosition().y - start, 3 * game::Drawer::kCellHeight, 1.0f);
  window.wheel(over, 3);
  EXPECT_NEAR(scroll->content()->anchoredPosition().y, start, 1.0f);
}

}  // namespace
