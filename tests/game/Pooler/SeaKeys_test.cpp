// The sea scene document driven by keys and tilt (scripted input, no window): the key table of
// the HUD and the part panel, steering by key, and tilt steering.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/input/KeyBindings.h"
#include "game/Blocks/Machines/Engines/ThrottleEngine.h"
#include "game/Pooler/3D/MainSubmarine.h"
#include "game/Pooler/Gui/BarHorizontal.h"
#include "game/Pooler/Gui/BarVertical.h"
#include "game/Pooler/Gui/IPressButton.h"
#include "game/Pooler/Gui/PoolerMenu.h"
#include "game/Pooler/PoolerInput.h"
#include "game/Pooler/PoolerItemSelector.h"
#include "game/Pooler/PoolerUI.h"
#include "game/Utils/IChangeImageButton.h"
#include "game/Utils/IJoystick.h"
#include "tests/support/SeaLaunchKit.h"

namespace {

using engine::KeyBindings;
using game::PoolerUI;

// Feeds scripted keys and accelerations into a launched sea scene and checks the HUD controls, the
// submarine's torque demands and its heading. Most tests go through the fixture: SetUp launches
// the hull and runs one frame with the keys up, then a test calls frame() with the held actions
// and reads the sticks, bars and buttons they moved. Key state carries from one frame to the next,
// so the order of calls matters: a release shows only in the frame after a press. The steering
// test launches its own scenes, because it compares two runs.
class SeaKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(sea.launch(testing_support::poweredHullDesign()));
    frame({});
    hud = PoolerUI::instance;
    // The tests dereference these handles without looking again. A fatal failure in SetUp keeps
    // the test body from running, so a missing control ends here.
    ASSERT_TRUE(hud && hud->dirController && hud->powerBar && hud->rollBar && hud->directionButton);
    ASSERT_TRUE(game::PoolerItemSelector::instance && game::PoolerItemSelector::instance->joystick1);
  }
  // One frame with exactly these actions held (by their first key) and every other key up.
  void frame(const std::vector<const char*>& held) {
    // Action names are turned into keys through the same shared table that the game's bindings
    // live in, so these tests name actions and don't depend on which key is bound. An action with
    // no key can't be held this way and fails the assertion, which leaves only this method, not
    // the calling test.
    const KeyBindings& keys = KeyBindings::shared();
    std::set<std::string> down;
    for (const char* action : held) {
      ASSERT_FALSE(keys.keys(action).empty()) << action;
      down.insert(keys.keys(action).front());
    }
    // Each key of each action is written, not just the held ones. Without the explicit false, a
    // key from an earlier call would stay down and the next row or step would see it as still
    // held.
    sea.runtime->runFrames(1, 0.02f, [&](int, engine::Input& in) {
      for (const std::string& a : keys.actions())
        for (const std::string& k : keys.keys(a)) in.setKey(k, down.count(k) > 0);
    });
  }
  game::Vornak::IJoystick& mainStick() const { return *hud->dirController; }
  game::Vornak::IJoystick& jointStick() const { return *game::PoolerItemSelector::instance->joystick1; }

  testing_support::SeaLaunch sea;
  PoolerUI* hud = nullptr;
};

TEST_F(SeaKeys, WinningKeysAndTheThrustRowsFirstActionTakeEffect) {
  // Each row is one frame; a stick or value left out is not looked at. A stick that must not be
  // written is marked with a value no key gives before the frame.
  const glm::vec2 untouched{0.11f, 0.13f};
  // The rows run in order on one scene and depend on each other: "right let go" gives 0 only
  // because the row before held both keys. Empty braces or a left-out value after the held keys
  // mean "not looked at", so a new row has to be checked against its neighbours.
  struct Row {
    const char* why;
    std::vector<const char*> held;
    std::optional<glm::vec2> main, joint;
    std::optional<float> bar;
    std::optional<bool> directionFlipped;
  } rows[] = {
      {"left and right: left wins", {"Turn left", "Turn right"}, glm::vec2{-0.5f, 0}},
      {"right let go: 0 for this frame", {"Turn left"}, glm::vec2{0, 0}},
      {"then left again", {"Turn left"}, glm::vec2{-0.5f, 0}},
      {"left let go", {}, glm::vec2{0, 0}},
      {"no key: the stick is left alone", {}, untouched},
      {"pitch up and down: up wins", {"Pitch up", "Pitch down"}, glm::vec2{0, -0.5f}},
      {"up let go", {"Pitch down"}, glm::vec2{0, 0}},
      {"down alone", {"Pitch down"}, glm::vec2{0, 0.5f}},
      {"joint up and down: down wins", {"Joint 1 Up", "Joint 1 Down"}, std::nullopt, glm::vec2{0, -0.5f}},
      {"joint left and right: right wins",
       {"Joint 1 Left", "Joint 1 Right"},
       std::nullopt,
       glm::vec2{0.5f, 0}},
      {"joint keys let go", {}, untouched, glm::vec2{0, 0}},
      {"no joint key", {}, std::nullopt, untouched},
      {"reduce held, full pressed: full is ignored", {"Reduce thrust", "Full thrust"}, {}, {}, 0.48f},
      {"increase wins over reduce", {"Increase thrust", "Reduce thrust", "Full thrust"}, {}, {}, 0.5f},
      {"stop wins over the direction switch", {"Stop thrust", "Switch Forward/Back"}, {}, {}, 0.0f, false},
      {"keys let go", {}, {}, {}, 0.0f, false},
      {"full thrust", {"Full thrust"}, {}, {}, 1.0f, false},
      {"the direction switch alone", {"Switch Forward/Back"}, {}, {}, 1.0f, true},
  };
  // Starting value for the thrust rows further down. A 0.02 s frame moves the bar by 0.02, so
  // reduce gives 0.48 and the following increase brings it back to 0.5.
  hud->powerBar->setValue(0.5f);
  const bool direction = hud->directionButton->value;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.why);
    for (auto* stick : {&mainStick(), &jointStick()}) {
      stick->x = untouched.x;
      stick->y = untouched.y;
    }
    frame(r.held);
    if (r.main) EXPECT_EQ(glm::vec2(mainStick().x, mainStick().y), *r.main);
    if (r.joint) EXPECT_EQ(glm::vec2(jointStick().x, jointStick().y), *r.joint);
    if (r.bar) EXPECT_NEAR(hud->powerBar->getValue(), *r.bar, 1e-4f);
    // Reads as an exclusive or: with false the button must equal its value from before the table,
    // with true it must be the opposite.
    if (r.directionFlipped) EXPECT_EQ(hud->directionButton->value, direction != *r.directionFlipped);
  }
}

TEST_F(SeaKeys, AHeldTurnKeyGivesAFullRudderDemand) {
  frame({"Turn left"});
  frame({"Turn left"});
  // A key gives the stick only half its travel, -0.5, yet the demand is already at its limit of
  // -1.
  EXPECT_FLOAT_EQ(game::MainSubmarine::run().rudderTorque, -1.0f);
  frame({"Pitch down"});
  frame({"Pitch down"});
  EXPECT_FLOAT_EQ(game::MainSubmarine::run().pitchTorque, 1.0f);
}

TEST(SeaKeysSteer, TheTurnKeyTurnsTheSubmarineUnderWay) {
  // The same run twice, at full thrust: once with the turn key held.
  float headings[2] = {0, 0};
  for (int turn = 0; turn < 2; ++turn) {
    SCOPED_TRACE(turn);
    testing_support::SeaLaunch sea;
    ASSERT_TRUE(sea.launch(testing_support::poweredHullDesign()));
    const KeyBindings& keys = KeyBindings::shared();
    // Full thrust is pressed in the first frame, followed by 60 frames (one second) to get under
    // way. Both runs share this, so the turn key in the last 240 frames is the only difference
    // between them.
    sea.runtime->runFrames(1, 1 / 60.0f,
                           [&](int, engine::Input& in) { in.setKey(keys.keys("Full thrust")[0], true); });
    sea.runtime->runFrames(60, 1 / 60.0f);
    sea.runtime->runFrames(240, 1 / 60.0f,
                           [&](int, engine::Input& in) { in.setKey(keys.keys("Turn left")[0], turn); });
    EXPECT_NEAR(PoolerUI::instance->powerBar->getValue(), 1.0f, 1e-4f);
    // Read inside the loop, while this turn's scene still exists; sea is destroyed at the end of
    // each pass.
    headings[turn] = game::MainSubmarine::instance->transform()->eulerAngles().y;
  }
  // Wraps the difference into -180 to 180. Headings of 350 and 10 differ by -340, which becomes
  // 20; a plain subtraction would overstate a small turn across north.
  const float turned = std::remainder(headings[1] - headings[0], 360.0f);
  EXPECT_GT(std::abs(turned), 5.0f) << headings[0] << " then " << headings[1];
}

TEST_F(SeaKeys, AnActionWithNoKeyIsNeverHeld) {
  KeyBindings& keys = KeyBindings::shared();
  // A copy, taken before the binding is emptied, since these are the keys pressed below.
  const std::vector<std::string> old = keys.keys("Turn left");
  ASSERT_TRUE(keys.setKeys("Turn left", {}));
  mainStick().x = 0.25f;
  sea.runtime->runFrames(3, 0.02f, [&](int, engine::Input& in) {
    for (const std::string& k : old) in.setKey(k, true);
  });
  EXPECT_EQ(mainStick().x, 0.25f);
  // The table is shared by the whole test program, so the emptied action must not stay behind for
  // later tests.
  keys.resetAll();
}

TEST_F(SeaKeys, HeldIncreaseThrustFillsTheBarAndPushesEveryFrame) {
  auto* engineBlock = dynamic_cast<game::ThrottleEngine*>(hud->bindBlockArr.at(0).get());
  ASSERT_TRUE(engineBlock);
  hud->powerBar->setValue(0.0f);
  for (int i = 1; i <= 60; ++i) {
    frame({"Increase thrust"});
    // At 0.02 a frame the bar reaches 0.5 at frame 25 and 1 at frame 50; the last ten frames check
    // that it stays there.
    const float expected = std::min(1.0f, 0.02f * i);
    ASSERT_NEAR(hud->powerBar->getValue(), expected, 1e-3f) << i;
    // Compared in the same frame as the bar, so a value handed to the engine block a frame late,
    // or only on release, would fail.
    ASSERT_NEAR(engineBlock->powerBarValue, expected, 1e-3f) << i;
  }
}

TEST_F(SeaKeys, TogglesAndHoldsWorkTheirHudControls) {
  using Toggle = engine::Handle<game::Vornak::IChangeImageButton> PoolerUI::*;
  for (auto [action, button] : {std::pair<const char*, Toggle>{"Switch view", &PoolerUI::periscopeButton},
                                {"Open light", &PoolerUI::lightButton},
                                {"Hide radar", &PoolerUI::radarButton},
                                {"Hide small window", &PoolerUI::viewButton},
                                {"Auto balance", &PoolerUI::autoButton}}) {
    SCOPED_TRACE(action);
    const bool before = (hud->*button)->value;
    frame({action});
    EXPECT_EQ((hud->*button)->value, !before);
    // The radar button also moves a panel: if it was on before, this press must have put the panel
    // at its hidden position.
    if (button == &PoolerUI::radarButton)
      EXPECT_EQ(hud->radarRect->anchoredPosition(), before ? PoolerUI::kRadarHidden : PoolerUI::kRadarShown);
    frame({action});  // still held: no second flip
    frame({});
    EXPECT_EQ((hud->*button)->value, !before);
    frame({action});  // and back, so the next control starts from the scene's state
    frame({});
    EXPECT_EQ((hud->*button)->value, before);
  }

  using Hold = engine::Handle<game::IPressButton> PoolerUI::*;
  for (auto [action, button] : {std::pair<const char*, Hold>{"Float", &PoolerUI::upButton},
                                {"Dive", &PoolerUI::downButton},
                                {"Custom button 1", &PoolerUI::comButton1},
                                {"Custom button 2", &PoolerUI::comButton2}}) {
    SCOPED_TRACE(action);
    frame({action});
    EXPECT_TRUE((hud->*button)->value);
    frame({});
    EXPECT_FALSE((hud->*button)->value);
  }

  // The bar rests at 0.5, with 0 as full left and 1 as full right. With both keys held, left wins.
  frame({"Roll Left", "Roll Right"});
  EXPECT_NEAR(hud->rollBar->getValue(), 0.0f, 1e-4f);
  frame({"Roll Right"});  // left let go: back to the middle for this frame
  EXPECT_NEAR(hud->rollBar->getValue(), 0.5f, 1e-4f);
  frame({"Roll Right"});
  EXPECT_NEAR(hud->rollBar->getValue(), 1.0f, 1e-4f);
  EXPECT_NEAR(game::MainSubmarine::run().rollTorque, 1.0f, 1e-4f);
}

TEST_F(SeaKeys, EscapeOpensThePauseMenu) {
  ASSERT_TRUE(game::PoolerMenu::instance);
  EXPECT_FALSE(game::PoolerMenu::instance->isShown());
  // Sets the key by its own name instead of through an action.
  sea.runtime->runFrames(1, 0.02f, [](int, engine::Input& in) { in.setKey("escape", true); });
  EXPECT_TRUE(game::PoolerMenu::instance->isShown());
  EXPECT_FALSE(sea.runtime->quitRequested());
}

TEST_F(SeaKeys, TiltSteersTheMainStickOnlyWhileTheToggleIsOn) {
  game::PoolerInput* input = game::PoolerInput::instance.get();
  ASSERT_TRUE(input && input->accButton);
  auto tilt = [&](float a) {
    sea.runtime->runFrames(1, 0.02f, [&](int, engine::Input& in) { in.setAcceleration({a, 0.3f, -0.9f}); });
  };
  mainStick().x = 0.3f;
  tilt(0.4f);
  EXPECT_EQ(mainStick().x, 0.3f);  // off at every scene start
  input->accButton->onClick();
  ASSERT_TRUE(input->isOpenAcc);
  // The stick is twice the tilt, held to 0.5 either way, and 0 for tilts smaller than 0.08. So 0.1
  // gives 0.2, 0.4 would give 0.8 and is cut to 0.5, while -0.079 gives 0.
  const struct {
    float a, x;
  } cases[] = {{0.05f, 0},    {-0.079f, 0}, {0.08f, 0.16f}, {0.1f, 0.2f},
               {0.25f, 0.5f}, {0.4f, 0.5f}, {-0.3f, -0.5f}};
  for (auto c : cases) {
    SCOPED_TRACE(c.a);
    // Set to a non-zero value before each tilt, to show that tilt steering writes y as well and
    // brings it to 0.
    mainStick().y = 0.4f;
    tilt(c.a);
    EXPECT_NEAR(mainStick().x, c.x, 1e-6f);
    EXPECT_EQ(mainStick().y, 0.0f);
    EXPECT_NEAR(game::PoolerInput::tiltStick(c.a), c.x, 1e-6f);
  }
  tilt(0.4f);
  tilt(0.4f);
  EXPECT_FLOAT_EQ(game::MainSubmarine::run().rudderTorque, 1.0f);  // 0.5 x 3, held to 1
  input->accButton->onClick();
  // With the toggle off again, a tilt that would give -0.5 must leave this value alone.
  mainStick().x = 0.3f;
  tilt(-0.4f);
  EXPECT_EQ(mainStick().x, 0.3f);
}

}  // namespace
