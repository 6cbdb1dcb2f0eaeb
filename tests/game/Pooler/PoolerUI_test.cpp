// The HUD controller over a hand-built HUD and a small grid of bound cells: the dispatch table,
// steering, auto balance, camera layouts, toggles, meters, clock and hit labels.
#include "game/Pooler/PoolerUI.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/Blocks/Machines/Power/Battery.h"
#include "game/Blocks/Machines/Signal/Searchlight.h"
#include "game/Pooler/3D/MainSubmarine.h"
#include "game/Pooler/Gui/BarHorizontal.h"
#include "game/Pooler/Gui/BarVertical.h"
#include "game/Pooler/Gui/IPressButton.h"
#include "game/Pooler/Pooler.h"
#include "game/Utils/IChangeImageButton.h"
#include "game/Utils/IJoystick.h"
#include "game/Utils/Lang/ILang.h"
#include "game/World.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/BlockTestKit.h"

using namespace game;
using engine::GameObject;
using Vornak::IChangeImageButton;

namespace {

// A bindable cell that writes every HUD call it gets into a shared log.
struct KitBound : game::SolidBlock {
  static constexpr int kId = 70;
  // Shared by every KitBound, so one list shows the order of calls across cells. It outlives a
  // single test, which is why SetUp clears it.
  static inline std::vector<std::string> log;
  static game::BlockType& row() {
    static game::BlockType t{.blockName = "kitBound"};
    return t;
  }
  KitBound(int id, game::BlocksEngine* p, game::CellObjectId o) : SolidBlock(id, p, o) { initBlock(row()); }
  game::BlockPtr clone(game::BlocksEngine* parent, game::IBlockRegistry&,
                       game::CellObjectId obj) const override {
    // Builds a fresh cell from the id instead of copying this one, so fires starts out false in
    // the new cell. A test that wants a firing cell has to set the flag on the cell that place()
    // returns.
    return std::make_shared<KitBound>(blockId, parent, obj);
  }
  bool isCanBind() const override { return true; }
  std::string at() const { return std::to_string(coor.x) + "," + std::to_string(coor.y); }
  void onPreesButtonClick(bool held) override { log.push_back(at() + " press " + (held ? "on" : "off")); }
  void onPowerBarPush(float v) override {
    // Adding 0.5 before the cut to int rounds to a whole percent, so float error does not reach
    // the expected strings: 0.6f is logged as "power 60". This holds for values from zero up.
    log.push_back(at() + " power " + std::to_string(int(v * 100 + 0.5f)));
  }
  void onDirectionBarPush(int d) override { log.push_back(at() + " direction " + std::to_string(d)); }
  bool onFireButtonClicked() override {
    // Logged before the result is known, so a cell that was asked but did not fire still leaves an
    // entry.
    log.push_back(at() + " fire");
    return fires;
  }
  bool fires = false;
};

// Selects the component SetUp puts on each object. Text and Label get the same one; Rect and
// Object get none, because for them the object itself, with or without a rectangle, is enough.
enum class Kind { Hold, Toggle, Stick, VBar, HBar, Text, Button, Rect, Label, Camera, Object };

// Every object the controller looks up.
struct HudPath {
  const char* path;
  Kind kind;
};
// Order matters: a parent must come before its children, because SetUp finds the parent by path
// when it creates the child. "Canvas/radar rect" therefore precedes "Canvas/radar rect/radar text
// rect", which precedes its "time".
constexpr HudPath kHud[] = {
    {"Canvas/up", Kind::Hold},
    {"Canvas/down", Kind::Hold},
    {"Canvas/dirController", Kind::Stick},
    {"Canvas/power bar", Kind::VBar},
    {"Canvas/h bar", Kind::HBar},
    {"Canvas/auto", Kind::Toggle},
    {"Canvas/periscope", Kind::Toggle},
    {"Canvas/view", Kind::Toggle},
    {"Canvas/view_lock", Kind::Toggle},
    {"Canvas/radar rect", Kind::Rect},
    {"Canvas/radar rect/radar text rect", Kind::Rect},
    {"Canvas/radar rect/radar text rect/time", Kind::Text},
    {"Canvas/searchlight", Kind::Toggle},
    {"Canvas/comButton1", Kind::Hold},
    {"Canvas/comButton2", Kind::Hold},
    {"Canvas/radarButton", Kind::Toggle},
    {"Canvas/directionButton", Kind::Toggle},
    {"Canvas/autoPitchButton", Kind::Toggle},
    {"Canvas/heat_view", Kind::Toggle},
    {"Canvas/view2d_rotate", Kind::Toggle},
    {"Canvas/fire", Kind::Button},
    {PoolerUI::k2DCameraPath, Kind::Camera},
    {"3D FollowSub", Kind::Object},
    {"Canvas/radar rect/radar text rect/menu btn", Kind::Button},
    {"Canvas/radar rect/radar text rect/wharf", Kind::Button},
    {"Canvas/hitLabel", Kind::Label},
    {"Canvas/behitLabel", Kind::Label},
};

// Gives each test a fresh HUD, block grid and controller. Most tests place KitBound cells, call
// bindBlocks, work a control or its handler directly, and compare the log that take() returns.
class PoolerUITest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Screen::setHeadlessSize(1920, 1080);
    grid.registry.add<KitBound>(KitBound::kId);
    KitBound::log.clear();
    ui.canvasObject->addComponent<engine::ui::CanvasScaler>()->setReferenceResolution({1920, 1080});
    float x = 40;
    for (const HudPath& h : kHud) {
      std::string path = h.path;
      // The last slash separates parent from name: "Canvas/radar rect/radar text rect/time" gives
      // the name "time" under "Canvas/radar rect/radar text rect". A path with no slash, such as
      // "3D FollowSub", becomes an object without a parent.
      const size_t cut = path.rfind('/');
      GameObject* parent = cut == std::string::npos ? nullptr : ui.rt.findObject(path.substr(0, cut));
      const std::string name = cut == std::string::npos ? path : path.substr(cut + 1);
      GameObject* g = nullptr;
      if (h.kind == Kind::Camera || h.kind == Kind::Object) {
        g = GameObject::create(name, parent);
      } else {
        // Boxes are 60 wide and x moves on by 70, which leaves a gap of 10 between neighbours
        // under the same parent, so a pointer aimed at one control does not touch the next.
        g = ui_test::UiWorld::rect(parent, name, {0, 0}, {0, 0}, {x, 40}, {60, 60})->gameObject();
        x += 70;
      }
      switch (h.kind) {
        case Kind::Hold: g->addComponent<IPressButton>(); break;
        case Kind::Toggle: g->addComponent<IChangeImageButton>(); break;
        case Kind::Stick: g->addComponent<Vornak::IJoystickV1>(); break;
        // Each bar needs a rectangle for its handle, so a small child is made for it here and
        // assigned before the first frame runs.
        case Kind::VBar: g->addComponent<BarVertical>()->barRectTrans = handle(g); break;
        case Kind::HBar: g->addComponent<BarHorizontalLeft>()->barRectTrans = handle(g); break;
        case Kind::Text:
        case Kind::Label: g->addComponent<engine::ui::Text>(); break;
        case Kind::Button:
          g->addComponent<engine::ui::Image>();
          g->addComponent<engine::ui::Button>();
          break;
        case Kind::Camera: g->addComponent<engine::Camera>(); break;
        case Kind::Rect:
        case Kind::Object: break;
      }
    }
    // A fatal failure here ends SetUp before the controller is built, and GoogleTest then skips
    // the test body, so a broken path is reported by name and not as a null control later on.
    for (const HudPath& h : kHud) ASSERT_NE(ui.rt.findObject(h.path), nullptr) << h.path;
    // Built last because the constructor looks up its controls at once; an object added after this
    // point would not be found by it.
    hud = std::make_unique<PoolerUI>();
    hud->blocksEngine = &grid.engine;
  }
  void TearDown() override {
    // The controller goes first, while the HUD objects and the grid still exist. The screen size
    // and active camera are global and would otherwise carry over into the next test.
    hud.reset();
    engine::Screen::setHeadlessSize(1280, 720);
    World::activeCamera = 0;
  }

  static engine::ui::RectTransform* handle(GameObject* bar) {
    return ui_test::UiWorld::rect(bar, "handle", {0, 0}, {0.5f, 0.5f}, {0, 0}, {20, 20});
  }
  KitBound* place(IPoint c, int bindId) {
    // The cast relies on the prototype registered under kId being a KitBound whose clone() also
    // makes a KitBound.
    auto* b =
        static_cast<KitBound*>(grid.engine.createBlock(c, *grid.registry.getBlockById(KitBound::kId), false));
    // Must be set before bindBlocks() runs if the cell is to be listed, since a cell whose id is
    // None at that moment is left out.
    b->setBindId(bindId);
    return b;
  }
  // The lookup result is used unchecked, so the path has to be one of those in kHud, which SetUp
  // has already confirmed.
  template <class T>
  T* control(const char* path) {
    return ui.rt.findObject(path)->getComponent<T>();
  }
  // Hands over the log and leaves it empty, so each check sees only the calls made since the
  // previous one.
  std::vector<std::string> take() { return std::exchange(KitBound::log, {}); }

  game::SeaRun run;  // the HUD's sea run
  ui_test::UiWorld ui{{1920, 1080}};
  testing_support::KitGrid grid{{20, 20}};
  std::unique_ptr<PoolerUI> hud;
  // Covers only part of the 20 by 20 grid, which leaves room for cells outside the bound area,
  // such as one at x = 12.
  const IRect rect{0, 0, 10, 10};
};

TEST_F(PoolerUITest, ReadsTheCanvasAndStartsInTheInsetLayout) {
  // Starts from a value other than 0, so the later check proves that the constructor itself resets
  // the layout.
  World::activeCamera = 2;
  // A second controller beside the fixture's own; the newest one becomes PoolerUI::instance.
  PoolerUI other;
  EXPECT_EQ(PoolerUI::instance, &other);
  EXPECT_EQ(PoolerUI::run().canvasW, 1920.0f);
  EXPECT_EQ(PoolerUI::run().canvasH, 1080.0f);
  EXPECT_EQ(World::activeCamera, 0);
  EXPECT_TRUE(other.upButton && other.powerBar && other.rollBar && other.dirController && other.fireButton);
}

TEST_F(PoolerUITest, BindingListIsColumnByColumnAndSkipsUnboundCells) {
  // The cells are placed out of order on purpose. Sorted by row, {3, 0} would come first; the
  // expected order 1,5 then 2,1 then 3,0 follows x, whatever the order of placement.
  place({2, 1}, BindId::Up);
  place({1, 5}, BindId::Up);
  place({1, 2}, BindId::None);  // never listed, even when bound later
  place({3, 0}, BindId::PowerBar);
  place({12, 0}, BindId::Up);  // outside the rectangle
  hud->bindBlocks(rect);
  ASSERT_EQ(hud->bindBlockArr.size(), 3u);
  EXPECT_EQ(hud->bindBlockArr[0]->coor, (IPoint{1, 5}));
  EXPECT_EQ(hud->bindBlockArr[1]->coor, (IPoint{2, 1}));
  EXPECT_EQ(hud->bindBlockArr[2]->coor, (IPoint{3, 0}));
}

TEST_F(PoolerUITest, DispatchTable) {
  place({2, 1}, BindId::Up);
  place({1, 5}, BindId::Up);
  place({3, 0}, BindId::Down);
  place({4, 4}, BindId::PowerBar);
  place({5, 2}, BindId::Custom1);
  place({6, 2}, BindId::Custom2);
  // No control in the table addresses this id, so the cell must not appear in any expected list.
  place({7, 7}, BindId::OnAtStart);
  hud->bindBlocks(rect);
  ui.rt.runFrames(1, 1.0f / 60.0f);  // the controls start

  struct Case {
    const char* what;
    std::function<void()> act;
    std::vector<std::string> calls;
  };
  // The button is captured by reference, which is fine as it is a member of hud and outlives the
  // cases. setValue only stores the state; the handler call does the dispatch, hence one entry per
  // cell and not two.
  auto hold = [&](engine::Handle<IPressButton>& b, bool on, void (PoolerUI::*handler)()) {
    return [&b, on, handler, this] {
      b->setValue(on);
      (hud.get()->*handler)();
    };
  };
  // The direction goes to the cells bound to PowerBar, as 1 when the button is on and -1 when it
  // is off.
  auto toggle = [&](bool on) {
    return [on, this] {
      hud->directionButton->setValue(on);
      hud->onDirectionButtonClick();
    };
  };
  const Case cases[] = {
      {"up held",
       hold(hud->upButton, true, &PoolerUI::onUpButtonValueChanged),
       {"1,5 press on", "2,1 press on"}},
      {"up released",
       hold(hud->upButton, false, &PoolerUI::onUpButtonValueChanged),
       {"1,5 press off", "2,1 press off"}},
      {"down held", hold(hud->downButton, true, &PoolerUI::onDownButtonValueChanged), {"3,0 press on"}},
      {"custom 1", hold(hud->comButton1, true, &PoolerUI::onComButton1ValueChanged), {"5,2 press on"}},
      {"custom 2", hold(hud->comButton2, false, &PoolerUI::onComButton2ValueChanged), {"6,2 press off"}},
      {"power bar",
       [this] {
         hud->powerBar->setValue(0.6f);
         hud->onPowerBarPush();
       },
       {"4,4 power 60"}},
      {"forward", toggle(true), {"4,4 direction 1"}},
      {"back", toggle(false), {"4,4 direction -1"}},
  };
  for (const Case& c : cases) {
    c.act();
    EXPECT_EQ(take(), c.calls) << c.what;
  }
}

TEST_F(PoolerUITest, DispatchReadsTheCurrentIdAndSkipsRemovedCells) {
  KitBound* a = place({1, 1}, BindId::Up);
  place({2, 1}, BindId::Up);
  hud->bindBlocks(rect);
  // Changed after binding: the list keeps the cell, but the id is read again at each dispatch, so
  // it now answers to down and no longer to up.
  a->setBindId(BindId::Down);
  grid.engine.removeBlock({2, 1});
  hud->downButton->setValue(true);
  hud->onDownButtonValueChanged();
  hud->upButton->setValue(true);
  hud->onUpButtonValueChanged();
  // One entry covers both presses: down reaches the rebound cell, while up finds neither that cell
  // nor the removed one.
  EXPECT_EQ(take(), std::vector<std::string>{"1,1 press on"});
  EXPECT_EQ(hud->bindBlockArr.size(), 2u);  // the removed cell stays listed
}

TEST_F(PoolerUITest, HoldButtonPressedByThePointerReachesItsCells) {
  place({1, 1}, BindId::Up);
  hud->bindBlocks(rect);
  ui.rt.runFrames(1, 1.0f / 60.0f);
  engine::Rect r = hud->upButton->rt->worldRect();
  const glm::vec2 at{r.x + r.width / 2, r.y + r.height / 2};
  // Hover, press, then slide 500 pixels away with the button still down. A single "press on" shows
  // that holding does not repeat the call and that leaving the button does not release it.
  ui.mouse({{at, false}, {at, true}, {at + glm::vec2(500, 0), true}});
  EXPECT_EQ(take(), std::vector<std::string>{"1,1 press on"});
  ui.mouse({{at + glm::vec2(500, 0), false}});  // released off the button
  EXPECT_EQ(take(), std::vector<std::string>{"1,1 press off"});
}

TEST_F(PoolerUITest, PowerBarDraggedByThePointerPushesItsValue) {
  place({1, 1}, BindId::PowerBar);
  hud->bindBlocks(rect);
  BarVertical* bar = hud->powerBar.get();
  auto* own = static_cast<engine::ui::RectTransform*>(bar->gameObject()->transform());
  // Anchored to the bottom right corner, the bar spans x 1820 to 1880 and y 100 to 500 on the 1920
  // wide canvas. The drag ends at y = 300, so the value is (300 - 100) / 400 = 0.5.
  own->setAnchors({1, 0}, {1, 0});
  own->setAnchoredPosition({-100, 100});
  own->setSizeDelta({60, 400});
  ui.rt.runFrames(1, 1.0f / 60.0f);
  ui.dragMouse({1850, 110}, {1850, 300}, 2);
  const std::vector<std::string> calls = take();
  ASSERT_FALSE(calls.empty());
  // Only the last call is compared, because the drag may push values on its way to the end point.
  EXPECT_EQ(calls.back(), "1,1 power 50");
  EXPECT_FLOAT_EQ(bar->getValue(), 0.5f);
}

TEST_F(PoolerUITest, SteeringFromTheStickAndTheRollBar) {
  auto* stick = hud->dirController.get();
  stick->x = 0.2f;
  stick->y = -0.5f;
  hud->updata();  // not changing: demands stay
  EXPECT_EQ(MainSubmarine::run().rudderTorque, 0.0f);
  stick->changing = true;
  hud->updata();
  // The stick's 0.2 comes out as 0.6, three times as much. The same factor on y = -0.5 would give
  // -1.5, beyond the limit of -1.
  EXPECT_FLOAT_EQ(MainSubmarine::run().rudderTorque, 0.6f);
  EXPECT_FLOAT_EQ(MainSubmarine::run().pitchTorque, -1.0f);  // clamped
  ui.rt.runFrames(1, 1.0f / 60.0f);
  hud->rollBar->setValue(0.25f);
  hud->onRollBarPush();
  // The expected torque equals 0.25 * 2 - 1 = -0.5.
  EXPECT_FLOAT_EQ(MainSubmarine::run().rollTorque, -0.5f);
}

TEST_F(PoolerUITest, AutoBalanceHoldsTheRightButtonUntilTheSpeedSettles) {
  place({1, 1}, BindId::Up);
  place({2, 1}, BindId::Down);
  hud->bindBlocks(rect);
  hud->autoButton->setValue(true);
  MainSubmarine::run().verticalSpeed = -1;
  // Two frames with the same speed show that the presses are sent again on every update until the
  // speed settles.
  for (int frame = 0; frame < 2; ++frame) {
    hud->updata();
    EXPECT_TRUE(hud->upButton->value);
    EXPECT_FALSE(hud->downButton->value);
    EXPECT_EQ(take(), (std::vector<std::string>{"1,1 press on", "2,1 press off"}));
  }
  MainSubmarine::run().verticalSpeed = 1;
  hud->updata();
  // The pressed side is dispatched before the released one, so the order is the reverse of the
  // sinking case above.
  EXPECT_EQ(take(), (std::vector<std::string>{"2,1 press on", "1,1 press off"}));
  // Small enough to count as settled: both buttons are released and auto balance switches itself
  // off.
  MainSubmarine::run().verticalSpeed = 0.3f;
  hud->updata();
  EXPECT_EQ(take(), (std::vector<std::string>{"1,1 press off", "2,1 press off"}));
  EXPECT_FALSE(hud->autoButton->value);
  hud->updata();  // off until pressed again
  EXPECT_TRUE(take().empty());
}

TEST_F(PoolerUITest, CameraLayoutTransitions) {
  engine::Camera* cam2 = control<engine::Camera>(PoolerUI::k2DCameraPath);
  GameObject* sea = GameObject::create("3D Camera");
  auto* cam3 = sea->addComponent<engine::Camera>();
  // The 3D camera is not among the kHud objects, so it has to be handed over before the layouts
  // can be checked.
  hud->set3DCamera(cam3);
  struct Case {
    void (PoolerUI::*button)();
    int from, to;
  };
  // Periscope swaps 0 with 3 and 1 with 2; view swaps 0 with 1 and 2 with 3. A layout outside 0 to
  // 3, here 7, is left alone by the view button.
  const Case cases[] = {
      {&PoolerUI::onPeriscopeButtonClick, 0, 3}, {&PoolerUI::onPeriscopeButtonClick, 1, 2},
      {&PoolerUI::onPeriscopeButtonClick, 2, 1}, {&PoolerUI::onPeriscopeButtonClick, 3, 0},
      {&PoolerUI::onViewButtonClick, 0, 1},      {&PoolerUI::onViewButtonClick, 1, 0},
      {&PoolerUI::onViewButtonClick, 2, 3},      {&PoolerUI::onViewButtonClick, 3, 2},
      {&PoolerUI::onViewButtonClick, 7, 7},
  };
  for (const Case& c : cases) {
    World::activeCamera = c.from;
    (hud.get()->*c.button)();
    EXPECT_EQ(World::activeCamera, c.to) << c.from;
  }
  const engine::Rect inset{0, 0.7f, 0.3f, 0.3f}, full{0, 0, 1, 1};
  hud->changeActivieCamera(0);
  EXPECT_EQ(cam2->rect, full);
  EXPECT_EQ(cam3->rect, inset);
  EXPECT_GT(cam3->depth, cam2->depth);
  hud->changeActivieCamera(3);
  EXPECT_EQ(cam2->rect, inset);
  EXPECT_EQ(cam3->rect, full);
  EXPECT_GT(cam2->depth, cam3->depth);
  // Depends on the call before it: layout 3 had set the 2D camera to the inset, and layout 2
  // changes only the depth order for that camera. Coming from layout 0 the rectangle would still
  // be full.
  hud->changeActivieCamera(2);  // the 2D rect is left as it was
  EXPECT_EQ(cam2->rect, inset);
  EXPECT_GT(cam3->depth, cam2->depth);
}

TEST_F(PoolerUITest, HeatViewCyclesThreeModes) {
  // A new run starts at mode 0, so three clicks give 1, 2 and 0 again. The button is lit for both
  // nonzero modes.
  for (auto [mode, on] : {std::pair{1, true}, std::pair{2, true}, std::pair{0, false}}) {
    hud->onHeatViewButtonClick();
    EXPECT_EQ(Pooler::run().HeatMap_Mode, mode);
    EXPECT_EQ(hud->heatViewButton->value, on);
  }
}

TEST_F(PoolerUITest, RadarAndLightToggles) {
  Searchlight::searchlightCount = 3;
  hud->lightButton->setValue(true);
  hud->onlightButtonClick();
  EXPECT_EQ(MainSubmarine::run().lightLevel, 3);
  hud->lightButton->setValue(false);
  hud->onlightButtonClick();
  EXPECT_EQ(MainSubmarine::run().lightLevel, 0);
  // The count is static and would otherwise leak into later tests.
  Searchlight::searchlightCount = 0;

  hud->radarButton->setValue(false);
  hud->onRadarButtonClick();
  EXPECT_EQ(hud->radarRect->anchoredPosition(), PoolerUI::kRadarHidden);
  // Switching the radar off moves only the radar panel away; the text panel sits at the shown
  // position.
  EXPECT_EQ(hud->radarTextRect->anchoredPosition(), PoolerUI::kRadarShown);
  hud->radarButton->setValue(true);
  hud->onRadarButtonClick();
  EXPECT_EQ(hud->radarRect->anchoredPosition(), PoolerUI::kRadarShown);
}

TEST_F(PoolerUITest, FireStopsAtTheFirstCellThatFires) {
  // None of these cells has a bind id, so none is in bindBlockArr, yet fire still reaches them: it
  // does not depend on that list. The cell at 3,0 is never asked because 2,3 has already fired.
  place({1, 1}, BindId::None);
  place({2, 3}, BindId::None)->fires = true;
  place({3, 0}, BindId::None)->fires = true;
  hud->bindBlocks(rect);
  hud->onfireButtonClick();
  EXPECT_EQ(take(), (std::vector<std::string>{"1,1 fire", "2,3 fire"}));
}

TEST_F(PoolerUITest, HitLabelCountsRepeatsAndHides21FramesAfterTheLastHit) {
  // Taken from the language table, so the comparison does not depend on the language in use.
  const std::string hit = ILang::get("hit");
  GameObject* label = hud->hitLabel.get();
  EXPECT_FALSE(label->activeSelf());
  hud->showHitLabel();
  EXPECT_TRUE(label->activeSelf());
  EXPECT_EQ(hud->hitLabelText->text(), hit);
  for (int i = 0; i < 10; ++i) hud->updata();
  // The second hit raises the count and restarts the countdown. Without the restart, the 10
  // updates before it and the 21 after it would add up to 31 and the label would already be gone.
  hud->showHitLabel();
  EXPECT_EQ(hud->hitLabelText->text(), hit + "x2");
  for (int i = 0; i < 21; ++i) hud->updata();
  EXPECT_TRUE(label->activeSelf());
  hud->updata();
  EXPECT_FALSE(label->activeSelf());
  hud->showHitLabel();
  // Hiding also resets the count, so the next hit shows the plain text and not "x3".
  EXPECT_EQ(hud->hitLabelText->text(), hit);
}

TEST_F(PoolerUITest, FireImageFollowsTheChosenWeapon) {
  for (auto [weapon, sprite] : {std::pair{1, 2}, std::pair{2, 4}, std::pair{3, 0}, std::pair{0, 0}}) {
    hud->changeFireImageWeapon(weapon);
    // Stops if the sprite is missing; otherwise two empty sprites would compare equal and the
    // check would prove nothing.
    ASSERT_TRUE(hud->fireButtonSprites[sprite]);
    EXPECT_EQ(hud->fireButtonImage->sprite(), hud->fireButtonSprites[sprite]) << weapon;
  }
}

TEST_F(PoolerUITest, ClockShowsTheLocalTime) {
  // Replaces the clock source with a fixed string, so the result does not depend on when the test
  // runs.
  PoolerUI::run().localTime = [] { return std::string("07:05"); };
  hud->updata();
  EXPECT_EQ(hud->timeText->text(), "07:05");
}

TEST_F(PoolerUITest, MetersWithoutBatteriesReadZero) {
  // The grid holds no battery here, so both the capacity and the charge must come out as 0.
  hud->init();
  EXPECT_EQ(hud->maxElectric, 0.0f);
  EXPECT_EQ(hud->electric, 0.0f);
}

}  // namespace
