// The part panel under scripted taps in a 3D view: what a tap is, which events it raises in
// which order, and what the panel shows for the chosen part's flags.
#include "game/Pooler/PoolerItemSelector.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/Dparts/Dpart.h"
#include "game/Dparts/DpartParent.h"
#include "game/Dparts/RunScripts/SelectorRS.h"
#include "game/Pooler/Pooler.h"
#include "game/Utils/IChangeImageButton.h"
#include "game/Utils/IJoystick.h"
#include "game/Utils/Lang/ILang.h"
#include "game/World.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/game/Pooler/HudKit.h"

namespace {

using game::PoolerItemSelector;
using game::SelectorRS;

// Fixture for the part panel: a camera, two tappable parts left and right of the centre, and the
// panel prefab on a HUD canvas. Tests drive it through tap and press, then read the event
// counters, the panel's public fields and the shared SelectorRS::run() state.
class PartSelector : public ::testing::Test {
 protected:
  // The physics world and the game mode are set up before the objects are created. The camera
  // stands at z = -10 and the parts lie at z = 0, so both are in view and screenOf gives separate
  // points for them.
  PartSelector() {
    engine::PhysicsWorld::install(hud.rt);
    game::World::GameMode = game::World::GameMode_Freedom;
    engine::GameObject* eye = engine::GameObject::create("3D Camera");
    eye->setTag("MainCamera");
    eye->transform()->setPosition({0, 0, -10});
    camera = eye->addComponent<engine::Camera>();
    a = part("A", 7, {-2, 0, 0});
    b = part("B", 8, {2, 0, 0});
    panel = hud.add("Prefabs/Pooler/PartPanel")->getComponent<PoolerItemSelector>();
    hud.frames(1);  // starts
    // Each listener captures the pointer to its counter by value, so it stays valid after the loop
    // variables are gone; the counters live in the fixture.
    for (auto [event, count] : {std::pair{&panel->OnSelected, &selected},
                                {&panel->OnCancelByHitOther, &hitOther},
                                {&panel->OnCancelButtonClick, &cancelled},
                                {&panel->OnCustom1ButtonClick, &custom1}})
      event->add([count] { ++*count; });
  }
  // GameMode is a static and outlives the fixture, so it goes back to 0 for the tests that follow.
  ~PartSelector() override { game::World::GameMode = 0; }

  // A tappable part: a unit cube with its selector.
  SelectorRS* part(const char* name, int kind, glm::vec3 at) {
    // The vector owns the Dpart while the component gets only a raw pointer. Growing the vector
    // moves the unique_ptrs and not the parts, so the pointer given to A still holds once B is
    // added.
    parts.push_back(std::make_unique<game::Dpart>(kind, nullptr));
    engine::GameObject* o = engine::GameObject::create(name);
    o->transform()->setPosition(at);
    o->addComponent<game::DpartParent>()->init(parts.back().get());
    o->addComponent<engine::MeshRenderer>()->setMesh(engine::makePrimitive("cube"));
    return o->addComponent<SelectorRS>();
  }
  // Drops the depth and keeps the pixel position, which press hands to the input as the mouse
  // position.
  glm::vec2 screenOf(const SelectorRS* s) const {
    return glm::vec2(camera->worldToScreenPoint(s->transform()->position()));
  }
  // Press, hold for `held` more frames of dt, release; all at `at`.
  void press(glm::vec2 at, int held = 0, float dt = 0.02f) {
    // Frame 0 only moves the pointer, frames 1 to held + 1 have the button down, and the last
    // frame releases it. With held = 0 that is three frames with one of them down; with held = 4
    // it is seven, and the release comes five frames after the press.
    hud.rt.runFrames(held + 3, dt, [&](int i, engine::Input& in) {
      in.setMousePosition(at);
      in.setMouseButton(0, i >= 1 && i <= held + 1);
    });
  }
  void tap(const SelectorRS* s) { press(screenOf(s)); }
  // A null object counts as not shown, so an EXPECT_FALSE on this also passes for a missing one;
  // StartsHiddenAndPublished checks that the panel's pieces exist.
  bool shown(engine::GameObject* g) const { return g && g->activeSelf(); }
  bool stickShown(const engine::Handle<game::Vornak::IJoystick>& j) const {
    return j && j->gameObject()->activeSelf();
  }

  // Members are destroyed in reverse order, so the run goes last, after the canvas and the parts.
  game::SeaRun run;
  std::vector<std::unique_ptr<game::Dpart>> parts;  // outlive the scene objects that point at them
  hud_test::HudCanvas hud;
  engine::Camera* camera = nullptr;
  SelectorRS *a = nullptr, *b = nullptr;
  PoolerItemSelector* panel = nullptr;
  int selected = 0, hitOther = 0, cancelled = 0, custom1 = 0;
};

TEST_F(PartSelector, StartsHiddenAndPublished) {
  EXPECT_EQ(PoolerItemSelector::instance.get(), panel);
  EXPECT_EQ(game::PartPanel::instance, panel);
  EXPECT_FALSE(panel->isShow);
  EXPECT_EQ(panel->mainTrans->anchoredPosition(), PoolerItemSelector::kHidden);
  EXPECT_EQ(PoolerItemSelector::item3DLayer, 0x11000u);
  EXPECT_TRUE(panel->localButton && panel->localText && panel->custom1ButtonText && panel->custom2ButtonText);
  EXPECT_TRUE(panel->GetJoystick1() && panel->GetJoystick2() && panel->GetJoystick3());
  // Each button's label covers its button.
  for (engine::GameObject* button : {panel->localButton->gameObject(), panel->custom1ButtonGo.get()}) {
    // Corners are compared pairwise in the same order, so a label that is smaller, shifted or
    // turned against its button fails.
    glm::vec3 outer[4], inner[4];
    engine::ui::ensureRectTransform(button)->worldCorners(outer);
    engine::ui::ensureRectTransform(button->child(0))->worldCorners(inner);
    for (int i = 0; i < 4; ++i)
      EXPECT_NEAR(glm::length(outer[i] - inner[i]), 0.0f, 1e-3f) << button->name() << " " << i;
  }
}

// Brackets the time limit of a tap: a release after 0.25 s selects nothing, one after 0.1 s
// selects. The exact limit between them is not pinned.
TEST_F(PartSelector, AHeldPressIsADragAndSelectsNothing) {
  press(screenOf(a), 4, 0.05f);  // let go over it a quarter second after the press
  EXPECT_FALSE(SelectorRS::run().mainSelectorRS);
  EXPECT_FALSE(a->isMainSelecting);
  EXPECT_FALSE(panel->isShow);
  EXPECT_EQ(selected, 0);
  press(screenOf(a), 1, 0.05f);  // 0.1 s: a tap
  EXPECT_EQ(SelectorRS::run().mainSelectorRS.get(), a);
}

// The flags are set before the taps because the panel reads them when a part is tapped. A and B
// ask for opposite buttons and joysticks, so anything left over from A would show after the tap on
// B.
TEST_F(PartSelector, TapOnAThenOnBMovesTheSelectionAndRaisesEachEventOnce) {
  a->hasCustomButton1 = true;
  a->custom1ButtonName = "Stop";
  a->hasJoystick1 = a->hasJoystick2 = true;
  b->hasCustomButton2 = true;
  b->custom2ButtonName = "Open";
  b->hasJoystick3 = true;

  tap(a);
  EXPECT_EQ(SelectorRS::run().mainSelectorRS.get(), a);
  EXPECT_TRUE(a->isMainSelecting && a->isSelecting);
  EXPECT_TRUE(panel->isShow);
  EXPECT_EQ(panel->mainTrans->anchoredPosition(), glm::vec2(panel->startPosition));
  EXPECT_EQ(selected, 1);
  EXPECT_EQ(hitOther, 0);
  EXPECT_TRUE(shown(panel->custom1ButtonGo.get()));
  EXPECT_EQ(panel->custom1ButtonText->text(), game::ILang::get("Stop"));
  EXPECT_FALSE(shown(panel->custom2ButtonGo.get()));
  EXPECT_TRUE(stickShown(panel->joystick1) && stickShown(panel->joystick2));
  EXPECT_FALSE(stickShown(panel->joystick3));

  tap(b);
  EXPECT_EQ(hitOther, 1);
  EXPECT_EQ(selected, 2);
  EXPECT_FALSE(a->isMainSelecting || a->isSelecting);
  EXPECT_EQ(SelectorRS::run().mainSelectorRS.get(), b);
  EXPECT_TRUE(b->isMainSelecting);
  EXPECT_FALSE(shown(panel->custom1ButtonGo.get()));
  EXPECT_TRUE(shown(panel->custom2ButtonGo.get()));
  EXPECT_EQ(panel->custom2ButtonText->text(), game::ILang::get("Open"));
  EXPECT_FALSE(stickShown(panel->joystick1) || stickShown(panel->joystick2));
  EXPECT_TRUE(stickShown(panel->joystick3));
}

// At the moment of the "hit other" event the old part still has its main flag, so a listener can
// still act on it; the flag is gone by the end of the tap.
TEST_F(PartSelector, TheSameOrderOfEventsOnASwitch) {
  std::vector<std::string> order;
  panel->OnCancelByHitOther.add(
      [&] { order.push_back(std::string("hit other, A main ") + (a->isMainSelecting ? "yes" : "no")); });
  panel->OnSelected.add([&] { order.push_back("selected"); });
  tap(a);
  // Drops the "selected" entry of the first tap, leaving only the switch.
  order.clear();
  tap(b);
  EXPECT_EQ(order, (std::vector<std::string>{"hit other, A main yes", "selected"}));
}

// A second tap on the same part raises OnSelected again but no switch. Cancelling clears the
// part's flag and hides the panel, yet the run still remembers A, so the third tap compares A with
// A and hitOther stays 0.
TEST_F(PartSelector, TappingTheChosenPartAgainOrAfterCancelIsNoSwitch) {
  tap(a);
  tap(a);
  EXPECT_EQ(selected, 2);
  EXPECT_EQ(hitOther, 0);
  panel->onCancelButtonClick();
  EXPECT_EQ(cancelled, 1);
  EXPECT_FALSE(a->isMainSelecting);
  EXPECT_FALSE(panel->isShow);
  EXPECT_EQ(SelectorRS::run().mainSelectorRS.get(), a);  // kept after a cancel
  tap(a);
  EXPECT_EQ(hitOther, 0);
  EXPECT_EQ(selected, 3);
  EXPECT_TRUE(a->isMainSelecting);
}

TEST_F(PartSelector, ASelectorWhosePartIsGoneCountsAsUnset) {
  tap(a);
  engine::destroy(a->gameObject());
  // The frame lets the destruction take effect before B is tapped.
  hud.frames(1);
  tap(b);
  EXPECT_EQ(hitOther, 0);
  EXPECT_EQ(SelectorRS::run().mainSelectorRS.get(), b);
}

TEST_F(PartSelector, TapsOnEmptySeaOrOnTheHudSelectNothing) {
  press({640, 700});  // above both parts
  EXPECT_EQ(selected, 0);
  // A plain image laid over A's screen point is enough to keep the tap from reaching the part; it
  // needs no button.
  ui_test::UiWorld::rect(hud.canvasObject, "hud button", {0, 0}, {0.5f, 0.5f}, screenOf(a), {80, 80})
      ->gameObject()
      ->addComponent<engine::ui::Image>();
  hud.frames(1);
  tap(a);
  EXPECT_EQ(selected, 0);
  EXPECT_FALSE(SelectorRS::run().mainSelectorRS);
}

// The label is written only for a button the part asks for, so the text set beforehand survives
// the tap.
TEST_F(PartSelector, ACustomButtonLeftOutKeepsItsLabel) {
  panel->setCustom2ButtonText("left as it was");
  a->hasCustomButton2 = false;
  tap(a);
  EXPECT_FALSE(shown(panel->custom2ButtonGo.get()));
  EXPECT_EQ(panel->custom2ButtonText->text(), "left as it was");
}

// show(true) brings the panel back without reading the part's joystick flags again; that takes a
// new tap.
TEST_F(PartSelector, HidingThePanelHidesTheJoysticksUntilTheNextTap) {
  a->hasJoystick1 = true;
  tap(a);
  ASSERT_TRUE(stickShown(panel->joystick1));
  panel->show(false);
  EXPECT_FALSE(stickShown(panel->joystick1));
  panel->show(true);
  EXPECT_FALSE(stickShown(panel->joystick1));
  tap(a);
  EXPECT_TRUE(stickShown(panel->joystick1));
}

TEST_F(PartSelector, ButtonsRaiseTheirEventsAndTheToggleSwitchesLocal) {
  tap(a);
  // The custom button is pressed through the UI like a player would.
  panel->custom1ButtonGo->setActive(true);
  // A does not ask for this button, so the tap left it hidden and it had to be switched on first.
  panel->custom1ButtonGo->getComponent<engine::ui::Button>()->onClick.invoke();
  EXPECT_EQ(custom1, 1);
  // The label names the mode now in force: the first click goes to local, the second back to
  // global.
  panel->localButton->onClick();
  EXPECT_TRUE(game::SelectorRS::run().isLocal);
  EXPECT_EQ(panel->localText->text(), game::ILang::get("Local"));
  panel->localButton->onClick();
  EXPECT_FALSE(game::SelectorRS::run().isLocal);
  EXPECT_EQ(panel->localText->text(), game::ILang::get("Global"));
}

}  // namespace
