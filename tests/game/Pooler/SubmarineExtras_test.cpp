// The small components on and around the submarine: its own light, the surface follower, the
// achievement feed and the engine loops.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/lighting/Light.h"
#include "game/Blocks/Machines/PoolerEngineSound.h"
#include "game/Pooler/3D/FollowLight.h"
#include "game/Pooler/3D/MainSubmarine.h"
#include "game/Pooler/3D/PoolerEngineSoundPlayer.h"
#include "game/Pooler/3D/SubAchievement.h"
#include "game/Pooler/3D/WaterFollow.h"
#include "game/Pooler/SeaRun.h"
#include "tests/support/SeaLaunchKit.h"

namespace {

TEST(SubmarineExtras, TheSubsLightShinesFromTwoSearchlightsOnInTheWatersColour) {
  game::SeaRun run;  // outlives the runtime
  engine::Runtime rt;
  engine::GameObject* g = engine::GameObject::create("Sub Light");
  auto* light = g->addComponent<engine::Light>();
  g->addComponent<game::FollowLight>();
  const struct {
    int level;
    bool on;
  } cases[] = {{0, false}, {1, false}, {2, true}, {5, true}, {1, false}};
  // The light comes on from level 2. The closing 1 follows a 5, so it also checks that a lit lamp
  // goes out again.
  for (auto c : cases) {
    SCOPED_TRACE(c.level);
    game::MainSubmarine::run().lightLevel = c.level;
    game::MainSubmarine::run().lightColor = {0.2f, 0.5f, 0.9f, 1};
    rt.runFrames(1, 0.02f);
    EXPECT_EQ(light->enabled(), c.on);
    // The colour is copied without its alpha, and at the levels where the light is off too.
    EXPECT_EQ(light->color(), glm::vec3(0.2f, 0.5f, 0.9f));
  }
}

TEST(SubmarineExtras, TheSurfaceFollowerStaysJustBelowTheSeaLineOverTheSub) {
  game::SeaRun run;
  engine::Runtime rt;
  engine::GameObject* sub = engine::GameObject::create("sub");
  auto* follower = engine::GameObject::create("Water Follow")->addComponent<game::WaterFollow>();
  follower->selfSubTrans = sub->transform();
  // One place deep down and one above the surface: x and z are copied, while the height is -0.02
  // both times and owes nothing to the submarine's own.
  for (glm::vec3 at : {glm::vec3(3, -40, 7), glm::vec3(-12.5f, 2, 0.25f)}) {
    sub->transform()->setPosition(at);
    rt.runFrames(1, 0.02f);
    EXPECT_EQ(follower->transform()->localPosition(), glm::vec3(at.x, -0.02f, at.z));
  }
}

// Records the calls a watcher makes; completed goals are never called.
struct Goals : game::AchievementGoals {
  // `calls` keeps the order of the calls, because the tests compare the whole list; `completed` is
  // filled by the test before the feed runs.
  std::vector<std::string> calls, completed;
  // A plain search by name. Recording a call doesn't complete a goal, so the answers stay the same
  // throughout one feed.
  bool isCompletion(std::string_view g) const override {
    return std::find(completed.begin(), completed.end(), g) != completed.end();
  }
  // The number is the goal's condition, written into the text: condition 2 of deepBackLv1 becomes
  // "deepBackLv1 set 2".
  void setCompletion(std::string_view g, int c) override {
    calls.push_back(std::string(g) + " set " + std::to_string(c));
  }
  void removeCompletion(std::string_view g, int c) override {
    calls.push_back(std::string(g) + " remove " + std::to_string(c));
  }
};

TEST(SubmarineExtras, TheAchievementFeedCallsTheGoalsTheReadingsReach) {
  using V = std::vector<std::string>;
  // One set of readings with the exact calls it must cause. At 3000 m the depth condition (1) is
  // set for the first stay goal and removed for the two deeper ones, while the vertical speed
  // decides condition 2 of all three: 0.5 sets it, -0.5 removes it. Back goals get condition 1 at
  // depth and condition 2 near the surface.
  struct Case {
    const char* why;
    float speed, deep, verticalSpeed;
    V completed, calls;
  } cases[] = {
      {"rising at 3000 m: stay Lv1 gets both conditions",
       0,
       3000,
       0.5f,
       {},
       {"deepLv1 set 1", "deepStayLv1 set 1", "deepBackLv1 set 1", "deepStayLv2 remove 1",
        "deepStayLv3 remove 1", "deepStayLv1 set 2", "deepStayLv2 set 2", "deepStayLv3 set 2"}},
      {"sinking at 3000 m",
       0,
       3000,
       -0.5f,
       {},
       {"deepLv1 set 1", "deepStayLv1 set 1", "deepBackLv1 set 1", "deepStayLv2 remove 1",
        "deepStayLv3 remove 1", "deepStayLv1 remove 2", "deepStayLv2 remove 2", "deepStayLv3 remove 2"}},
      {"back at the surface",
       25,
       2,
       0,
       {"deepStayLv1", "deepStayLv2", "deepStayLv3"},
       {"speedLv1 set 1", "deepBackLv1 set 2", "deepBackLv2 set 2", "deepBackLv3 set 2"}},
      {"fast and deep, the easy goals done",
       400,
       21000,
       0,
       {"speedLv1", "deepLv1", "deepBackLv1", "deepStayLv1", "deepStayLv2", "deepStayLv3"},
       {"speedLv2 set 1", "speedLv3 set 1", "deepLv2 set 1", "deepBackLv2 set 1", "deepLv3 set 1",
        "deepBackLv3 set 1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // A fresh recorder per case, so calls don't pile up from one to the next.
    Goals goals;
    goals.completed = c.completed;
    // The feed is static and gets the readings as arguments, so no scene or runtime is needed.
    game::SubAchievement::feed(goals, c.speed, c.deep, c.verticalSpeed);
    // Compares order and number as well as content: a call for a completed goal or a repeated one
    // fails the case.
    EXPECT_EQ(goals.calls, c.calls);
  }
}

TEST(SubmarineExtras, TheSeaSceneFeedsTheWatchersRegistryEveryPhysicsStep) {
  // Outside the inner block on purpose: the component holds a bare pointer to it until the sea is
  // torn down, and the calls are counted after that.
  Goals goals;
  {
    testing_support::SeaLaunch sea;
    ASSERT_TRUE(sea.launch(testing_support::poweredHullDesign()));
    // The watcher takes the scene's registry at its start, which this frame runs. Putting the
    // recorder in earlier would have it overwritten.
    sea.runtime->runFrames(1, 0.02f);
    engine::GameObject* watcher = sea.runtime->findObject("3D MainSubmarine/Achievement Watcher");
    ASSERT_TRUE(watcher);
    auto* feed = watcher->getComponent<game::SubAchievement>();
    ASSERT_TRUE(feed && feed->achManager) << "the scene root's registry, taken at start";
    feed->achManager = &goals;
    // Ten frames of 0.02 s; the count below asks for five calls at least, which leaves room for
    // frames that report nothing.
    sea.runtime->runFrames(10, 0.02f);
  }
  // At the surface: the way back from depth is reported at every step.
  EXPECT_GE(std::count(goals.calls.begin(), goals.calls.end(), "deepBackLv1 set 2"), 5);
}

TEST(SubmarineExtras, TheEngineLoopsPlayTheEnginesLevelsAndFade) {
  game::SeaRun run;
  engine::Runtime rt;
  engine::GameObject* g = engine::GameObject::create("Engine Sound");
  auto* diesel = engine::GameObject::create("diesel")->addComponent<engine::AudioSource>();
  auto* electric = engine::GameObject::create("electric")->addComponent<engine::AudioSource>();
  diesel->setClip(engine::AudioClips::load("sounds/engine_diesel"));
  electric->setClip(engine::AudioClips::load("sounds/engine_electric"));
  auto* player = g->addComponent<game::PoolerEngineSoundPlayer>();
  player->dieselEngineAudioSource = diesel;
  player->electorEngineAudioSource = electric;
  // The level is static and outlives a run, so the first frame has to reset it, or the new run
  // would open with the old engine noise.
  game::PoolerEngineSound::dieselEngineVolume = 0.7f;  // left from an earlier run
  rt.runFrames(1, 0.02f);
  EXPECT_TRUE(diesel->isPlaying() && diesel->loop());
  EXPECT_TRUE(electric->isPlaying() && electric->loop());
  EXPECT_EQ(diesel->volume(), 0.0f);  // each run starts silent
  // Over full volume: the level itself is cut to 1, not just what the source plays. The next frame
  // shows it, as 1 - 0.05 = 0.95, where 1.4 - 0.05 would still sound at 1.
  game::PoolerEngineSound::dieselEngineVolume = 1.4f;
  game::PoolerEngineSound::electorEngineVolume = 0.3f;
  rt.runFrames(1, 0.02f);
  EXPECT_FLOAT_EQ(diesel->volume(), 1.0f);
  EXPECT_FLOAT_EQ(electric->volume(), 0.3f);
  // Nobody renews the levels in this frame, so both fade by 0.05; an engine has to write its level
  // again and again to stay audible.
  rt.runFrames(1, 0.02f);
  EXPECT_FLOAT_EQ(diesel->volume(), 0.95f);
  EXPECT_FLOAT_EQ(electric->volume(), 0.25f);
  // Ten more fades would take 0.25 to -0.25; the volume stops at 0.
  rt.runFrames(10, 0.02f);
  EXPECT_FLOAT_EQ(electric->volume(), 0.0f);
}

}  // namespace
