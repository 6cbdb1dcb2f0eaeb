#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "tests/support/LogCapture.h"

using namespace engine;

namespace {

// Records every callback as "object:callback" into a shared journal.
class Probe : public Component {
 public:
  explicit Probe(std::vector<std::string>* journal, bool frames = true)
      : journal_(journal), frames_(frames) {}
  std::function<void(Probe&)> onUpdate;

  void awake() override { note("awake"); }
  void onEnable() override { note("onEnable"); }
  void start() override { note("start"); }
  void fixedUpdate() override {
    if (frames_) note("fixedUpdate");
  }
  void update() override {
    if (frames_) note("update");
    if (onUpdate) onUpdate(*this);
  }
  void lateUpdate() override {
    if (frames_) note("lateUpdate");
  }
  void onDisable() override { note("onDisable"); }
  void onDestroy() override { note("onDestroy"); }
  void onApplicationQuit() override { note("onApplicationQuit"); }

 private:
  void note(const char* what) { journal_->push_back(name() + ":" + what); }
  std::vector<std::string>* journal_;
  bool frames_;
};

using Journal = std::vector<std::string>;

TEST(Lifecycle, CallbacksRunInTheDocumentedOrderOverFrames) {
  Journal j;
  {
    Runtime rt;
    GameObject* a = GameObject::create("a");
    a->addComponent<Probe>(&j);
    EXPECT_EQ(j, (Journal{"a:awake", "a:onEnable"}));  // at once, on an active object
    j.clear();

    rt.runFrame(0.02f);
    EXPECT_EQ(j, (Journal{"a:start", "a:fixedUpdate", "a:update", "a:lateUpdate"}));
    j.clear();

    rt.destroy(a);
    rt.runFrame(0.02f);
    EXPECT_EQ(j, (Journal{"a:fixedUpdate", "a:update", "a:lateUpdate", "a:onDisable", "a:onDestroy"}));
    j.clear();
    GameObject::create("b")->addComponent<Probe>(&j, false);
    j.clear();
  }
  EXPECT_EQ(j, (Journal{"b:onApplicationQuit", "b:onDisable", "b:onDestroy"}));
}

TEST(Lifecycle, PhysicsStepsFollowScaledTimeUnderAVaryingFrameTime) {
  struct Case {
    std::vector<float> frames;
    float timeScale;
    int steps;
  };
  const Case cases[] = {
      {{0.02f, 0.02f, 0.02f}, 1.0f, 3},
      {{0.01f, 0.01f, 0.01f, 0.01f}, 1.0f, 2},
      {{0.05f, 0.005f, 0.035f}, 1.0f, 4},  // 0.09 s: two, then none, then two
      {{0.1f}, 1.0f, 5},
      {{0.02f, 0.02f}, 0.5f, 1},
      {{0.5f, 0.5f}, 0.0f, 0},  // a time scale of 0 stops physics
      {{2.0f}, 1.0f, 16},       // a long frame is clamped to a third of a second
  };
  for (const Case& c : cases) {
    Journal j;
    Runtime rt;
    Time::setTimeScale(c.timeScale);
    GameObject::create("p")->addComponent<Probe>(&j);
    for (float dt : c.frames) rt.runFrame(dt);
    int steps = static_cast<int>(std::count(j.begin(), j.end(), "p:fixedUpdate"));
    EXPECT_EQ(steps, c.steps) << "first frame " << c.frames[0] << " scale " << c.timeScale;
    EXPECT_EQ(std::count(j.begin(), j.end(), "p:update"), static_cast<long>(c.frames.size()));
  }
}

TEST(Lifecycle, InsideAPhysicsStepDeltaTimeIsTheFixedStep) {
  struct StepClock : Component {
    std::vector<float> seen;
    void fixedUpdate() override { seen.push_back(Time::deltaTime()); }
    void update() override { seen.push_back(Time::deltaTime()); }
  };
  Runtime rt;
  auto* clock = GameObject::create("c")->addComponent<StepClock>();
  rt.runFrame(0.05f);
  EXPECT_EQ(clock->seen, (std::vector<float>{0.02f, 0.02f, 0.05f}));
}

TEST(Lifecycle, AnInactiveObjectWakesWhenFirstActivatedAndStartsOnce) {
  Journal j;
  Runtime rt;
  GameObject* parent = GameObject::create("parent");
  parent->setActive(false);
  GameObject* child = GameObject::create("child", parent);
  child->addComponent<Probe>(&j, false);
  rt.runFrame(0.02f);
  EXPECT_TRUE(j.empty());

  parent->setActive(true);
  rt.runFrame(0.02f);
  parent->setActive(false);
  parent->setActive(true);
  rt.runFrame(0.02f);
  EXPECT_EQ(j,
            (Journal{"child:awake", "child:onEnable", "child:start", "child:onDisable", "child:onEnable"}));
}

TEST(Lifecycle, AComponentAddedDuringUpdateStartsBeforeItsFirstUpdate) {
  Journal j;
  Runtime rt;
  auto* spawner = GameObject::create("spawner")->addComponent<Probe>(&j, false);
  spawner->onUpdate = [&](Probe& self) {
    if (Time::frameCount() == 1) GameObject::create("late")->addComponent<Probe>(&j);
    self.onUpdate = nullptr;
  };
  rt.runFrame(0.005f);
  rt.runFrame(0.005f);
  EXPECT_EQ(j, (Journal{"spawner:awake", "spawner:onEnable", "spawner:start", "late:awake", "late:onEnable",
                        "late:start", "late:update", "late:lateUpdate"}));
}

TEST(Lifecycle, DisabledComponentsGetNoFrameCallbacksAndStartWhenEnabled) {
  Journal j;
  Runtime rt;
  auto* p = GameObject::create("p")->addComponent<Probe>(&j);
  p->setEnabled(false);
  rt.runFrame(0.005f);
  EXPECT_EQ(j, (Journal{"p:awake", "p:onEnable", "p:onDisable"}));
  j.clear();
  p->setEnabled(true);
  rt.runFrame(0.005f);
  EXPECT_EQ(j, (Journal{"p:onEnable", "p:start", "p:update", "p:lateUpdate"}));
}

TEST(Lifecycle, DestroyTearsDownChildrenBeforeTheirParent) {
  Journal j;
  Runtime rt;
  GameObject* root = GameObject::create("root");
  root->addComponent<Probe>(&j, false);
  GameObject::create("first", root)->addComponent<Probe>(&j, false);
  GameObject::create("second", root)->addComponent<Probe>(&j, false);
  rt.runFrame(0.01f);
  j.clear();
  rt.destroy(root);
  rt.destroy(root);  // queuing twice is harmless
  rt.runFrame(0.01f);
  EXPECT_EQ(j, (Journal{"second:onDisable", "second:onDestroy", "first:onDisable", "first:onDestroy",
                        "root:onDisable", "root:onDestroy"}));
}

TEST(Lifecycle, TemplatesWakeTogetherSoReferencesAreSetBeforeAwake) {
  struct Linked : Component {
    Handle<GameObject> other;
    bool sawOther = false;
    void awake() override { sawOther = static_cast<bool>(other); }
  };
  Runtime rt;
  Linked* linked;
  {
    Runtime::AwakeBatch batch(rt);
    GameObject* root = GameObject::create("root");
    linked = root->addComponent<Linked>();
    linked->other = GameObject::create("target", root);
    EXPECT_FALSE(linked->sawOther);
  }
  EXPECT_TRUE(linked->sawOther);
}

TEST(Lifecycle, AnExceptionInACallbackIsLoggedAndTheFrameGoesOn) {
  struct Thrower : Component {
    void update() override { throw std::runtime_error("boom"); }
  };
  Journal j;
  testing_support::LogCapture log;
  Runtime rt;
  GameObject::create("bad")->addComponent<Thrower>();
  GameObject::create("good")->addComponent<Probe>(&j, true);
  rt.runFrame(0.01f);
  EXPECT_TRUE(log.contains("boom"));
  EXPECT_NE(std::find(j.begin(), j.end(), "good:lateUpdate"), j.end());
}

TEST(Lifecycle, DelayedDestroyWaitsForScaledTime) {
  Runtime rt;
  Handle<GameObject> h = GameObject::create("shell");
  rt.destroy(h.get(), 0.1f);
  rt.runFrames(4, 0.02f);
  EXPECT_TRUE(h);
  rt.runFrames(2, 0.02f);
  EXPECT_FALSE(h);
}

}  // namespace
