/*
 * Checks the object tree and the frame loop around it: lookup by path, index and type, sibling
 * order, reparenting, activation, destruction and scene unloading. Most tests build the same small
 * UI tree inside a fresh Runtime. A recurring rule is that the tree may not be restructured while
 * a walk over it is calling components. Such a change is refused with a logged hint, and the
 * deferred calls take effect when a frame is run.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/Engine.h"
#include "tests/support/LogCapture.h"

using namespace engine;

namespace {

struct Radar : Component {};
struct Label : Component {};

// Canvas / radar rect (inactive) / radar text rect / mode
struct UiTree {
  // Members are initialised in the order declared, so a parent must stand above its children. That
  // order also fixes the indices under the canvas: radar is 0 and other is 1. A Runtime must
  // already exist.
  GameObject* canvas = GameObject::create("Canvas");
  GameObject* radar = GameObject::create("radar rect", canvas);
  GameObject* text = GameObject::create("radar text rect", radar);
  GameObject* mode = GameObject::create("mode", text);
  GameObject* other = GameObject::create("other", canvas);
  UiTree() {
    radar->addComponent<Radar>();
    mode->addComponent<Label>();
    other->addComponent<Label>();
    // Comes last, so the components are added while the whole tree is still active.
    radar->setActive(false);
  }
};

TEST(Tree, LookupByPathNameAndIndexFindsInactiveObjects) {
  Runtime rt;
  UiTree ui;
  // The path is relative to the object searched and leaves out its own name; the runtime-wide
  // lookup below starts with the root's name.
  EXPECT_EQ(ui.canvas->find("radar rect/radar text rect/mode"), ui.mode);
  EXPECT_EQ(rt.findObject("Canvas/radar rect/radar text rect/mode"), ui.mode);
  EXPECT_EQ(rt.activeScene()->find("Canvas"), ui.canvas);
  EXPECT_EQ(ui.canvas->find("radar rect/missing"), nullptr);
  // An empty path finds nothing, not the object itself.
  EXPECT_EQ(ui.canvas->find(""), nullptr);
  EXPECT_EQ(ui.canvas->findInChildren("mode"), ui.mode);
  EXPECT_EQ(ui.canvas->child(1), ui.other);
  EXPECT_EQ(ui.canvas->child(2), nullptr);
  EXPECT_EQ(ui.canvas->child(-1), nullptr);
  EXPECT_EQ(ui.canvas->transform()->getChild(0)->getChild(0), ui.text->transform());
  EXPECT_EQ(ui.mode->path(), "Canvas/radar rect/radar text rect/mode");
  // An inactive ancestor makes the object inactive in the hierarchy but leaves its own flag as it
  // was.
  EXPECT_FALSE(ui.mode->activeInHierarchy());
  EXPECT_TRUE(ui.mode->activeSelf());
}

TEST(Tree, ComponentLookupSkipsInactiveObjectsUnlessAsked) {
  Runtime rt;
  UiTree ui;
  EXPECT_EQ(ui.canvas->getComponentInChildren<Radar>(), nullptr);
  EXPECT_NE(ui.canvas->getComponentInChildren<Radar>(true), nullptr);
  // Only the Label on `other` counts here, since `mode` sits below the inactive radar; passing
  // true brings in both.
  EXPECT_EQ(ui.canvas->getComponentsInChildren<Label>().size(), 1u);
  EXPECT_EQ(ui.canvas->getComponentsInChildren<Label>(true).size(), 2u);
  EXPECT_EQ(ui.mode->getComponentInParent<Radar>(), nullptr);
  EXPECT_EQ(ui.mode->getComponentInParent<Radar>(true), ui.radar->getComponent<Radar>());
  EXPECT_EQ(ui.mode->getComponents<Component>().size(), 2u);  // Transform and Label
}

TEST(Tree, SiblingOrderCanBeChanged) {
  Runtime rt;
  UiTree ui;
  ui.other->setAsFirstSibling();
  EXPECT_EQ(ui.canvas->child(0), ui.other);
  EXPECT_EQ(ui.radar->siblingIndex(), 1);
  // An index past the end is clamped to the last place, here 1.
  ui.other->setSiblingIndex(99);
  EXPECT_EQ(ui.canvas->child(1), ui.other);
  ui.other->setAsFirstSibling();
  ui.other->setAsLastSibling();  // the place among its siblings, whatever its own children
  EXPECT_EQ(ui.canvas->child(1), ui.other);
}

TEST(Tree, AnObjectCannotBecomeItsOwnDescendant) {
  testing_support::LogCapture log;
  Runtime rt;
  UiTree ui;
  // `mode` is three levels below the canvas, so accepting this would close a loop. The refusal
  // must leave the tree as it was.
  EXPECT_FALSE(ui.canvas->setParent(ui.mode));
  EXPECT_EQ(ui.canvas->parent(), nullptr);
  EXPECT_TRUE(log.contains("own descendant"));
}

TEST(Tree, ReparentingUnderAnInactiveObjectDisablesItsComponents) {
  struct Counter : Component {
    int enables = 0, disables = 0;
    void onEnable() override { ++enables; }
    void onDisable() override { ++disables; }
  };
  Runtime rt;
  UiTree ui;
  GameObject* loose = GameObject::create("loose");
  auto* counter = loose->addComponent<Counter>();
  loose->setParent(ui.radar);
  EXPECT_FALSE(counter->isActiveAndEnabled());
  loose->setParent(nullptr);
  EXPECT_TRUE(counter->isActiveAndEnabled());
  // Enabled once when added and once on leaving the inactive radar; disabled once on going under
  // it.
  EXPECT_EQ(counter->enables, 2);
  EXPECT_EQ(counter->disables, 1);
}

// Changes a callback makes to the tree being walked (activation and teardown walk the subtree).
struct Meddler : Component {
  std::function<void(Meddler&)> onDisableDo;
  void onDisable() override {
    // Calling an empty std::function throws, hence the test.
    if (onDisableDo) onDisableDo(*this);
  }
};

TEST(Tree, ChangesDuringAWalkAreRefusedAndNameTheDeferredForm) {
  struct Case {
    const char* what;
    // Returns what the tree call returned, so false means the change was refused.
    std::function<bool(UiTree&, GameObject* sibling)> change;
  };
  const Case cases[] = {
      {"reparent a sibling", [](UiTree& ui, GameObject* s) { return s->setParent(ui.canvas); }},
      {"reparent out of the subtree", [](UiTree&, GameObject* s) { return s->setParent(nullptr); }},
      {"destroy a sibling now", [](UiTree&, GameObject* s) { return destroyImmediate(s); }},
      {"destroy the walked root now", [](UiTree& ui, GameObject*) { return destroyImmediate(ui.canvas); }},
  };
  for (const Case& c : cases) {
    testing_support::LogCapture log;
    Runtime rt;
    UiTree ui;
    GameObject* walker = GameObject::create("walker", ui.other);
    GameObject* sibling = GameObject::create("sibling", ui.other);
    // Starts as true so that a callback that never ran fails the check below.
    bool result = true;
    walker->addComponent<Meddler>()->onDisableDo = [&](Meddler&) { result = c.change(ui, sibling); };
    // Switching `other` off walks its subtree and reaches walker's onDisable, which tries the
    // change in the middle of that walk.
    ui.other->setActive(false);
    EXPECT_FALSE(result) << c.what;
    EXPECT_TRUE(log.contains("use destroy()")) << c.what;
    EXPECT_EQ(sibling->parent(), ui.other) << c.what;
  }
}

TEST(Tree, TheDeferredFormsWorkFromInsideAWalk) {
  Runtime rt;
  UiTree ui;
  GameObject* walker = GameObject::create("walker", ui.other);
  // A handle tests false once its object is destroyed, where a raw pointer would dangle.
  Handle<GameObject> sibling = GameObject::create("sibling", ui.other);
  walker->addComponent<Meddler>()->onDisableDo = [&](Meddler&) {
    destroy(sibling.get());
    // Runs later, inside runFrame, and refers to the test's own `walker`, so that variable must
    // still be alive then.
    Runtime::current().defer([&] { walker->setParent(nullptr); });
  };
  ui.other->setActive(false);
  rt.runFrame(0.01f);
  EXPECT_FALSE(sibling);
  EXPECT_EQ(walker->parent(), nullptr);
}

TEST(Tree, DestroyImmediateOfTheObjectWhoseCallbackRunsIsRefused) {
  struct SelfDestruct : Component {
    bool result = true;
    // The object being updated asks for its own destruction. `result` starts as true, so only a
    // real refusal turns it false.
    void update() override { result = destroyImmediate(gameObject()); }
  };
  testing_support::LogCapture log;
  Runtime rt;
  Handle<GameObject> go = GameObject::create("self");
  Handle<SelfDestruct> sd = go->addComponent<SelfDestruct>();
  rt.runFrame(0.01f);
  EXPECT_FALSE(sd->result);
  EXPECT_TRUE(go);
  EXPECT_TRUE(log.contains("use destroy()"));
}

TEST(Tree, DontDestroyOnLoadSurvivesUnloadingTheActiveScene) {
  Runtime rt;
  Handle<GameObject> keeper = GameObject::create("keeper");
  GameObject::create("child", keeper.get());
  Handle<GameObject> goner = GameObject::create("goner");
  // Called on the child, yet the root and everything under it must move to the lasting scene.
  rt.dontDestroyOnLoad(keeper->child(0));  // moves the whole tree
  Scene* old = rt.activeScene();
  // Another scene is made active before the old one is unloaded.
  rt.setActiveScene(rt.createScene("next"));
  rt.unloadScene(old);
  EXPECT_TRUE(keeper);
  EXPECT_FALSE(goner);
  EXPECT_EQ(keeper->scene()->name(), "DontDestroyOnLoad");
  EXPECT_EQ(keeper->child(0)->scene(), keeper->scene());
  // The runtime-wide lookup also reaches objects in the lasting scene.
  EXPECT_EQ(rt.findObject("keeper/child"), keeper->child(0));
}

TEST(Tree, ScriptedInputShowsEdgesForOneFrame) {
  struct KeyWatch : Component {
    std::vector<std::string> seen;
    void update() override {
      // Asks for "Space" while the script sets "space": key names ignore case.
      if (Input::getKeyDown("Space")) seen.push_back("down");
      if (Input::getKey("space")) seen.push_back("held");
      if (Input::getKeyUp("space")) seen.push_back("up");
      if (Input::getAxis("Horizontal") > 0.5f) seen.push_back("right");
    }
  };
  Runtime rt;
  auto* watch = GameObject::create("watch")->addComponent<KeyWatch>();
  rt.runFrames(4, 1.0f / 60.0f, [](int frame, Input& in) {
    // Down and held show in frame 1, held alone in frame 2, and up in frame 3, together with the
    // axis that "d" pushes to the right.
    in.setKey("space", frame == 1 || frame == 2);
    in.setKey("d", frame == 3);
  });
  EXPECT_EQ(watch->seen, (std::vector<std::string>{"down", "held", "held", "up", "right"}));
  EXPECT_EQ(Time::frameCount(), 4);
  // This clock adds up the scripted frame times and does not follow the wall clock.
  EXPECT_NEAR(Time::realtimeSinceStartup(), 4.0f / 60.0f, 1e-5f);
}

}  // namespace
