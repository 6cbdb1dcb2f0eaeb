/*
 * Loads scenes by name, at once and in the background, and checks which objects exist before and
 * after the change. A name is first matched to a document; a found one may be taken over by the
 * divert hook, and otherwise the active scene is replaced while persistent objects stay. A load
 * asked for inside a frame is applied at that frame's end, yet before it draws. A background load
 * advances with the frames and holds at 0.9 until activation is allowed. The hooks and the
 * resources path are shared by the whole process, so a test that changes them must put them back.
 */
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "tests/engine/scene/SceneTestTypes.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

using namespace engine;
using namespace scene_test;

namespace {

TEST(SceneManager, NamesMatchWithoutRegardToCase) {
  FixtureResources res;
  Runtime rt;
  // The right-hand side is the document's own spelling, which may itself be lower case: "Bad"
  // gives "bad".
  const std::pair<const char*, const char*> cases[] = {
      {"harbour", "Harbour"}, {"HARBOUR", "Harbour"}, {"Bad", "bad"}, {"second", "Second"}};
  for (auto [asked, file] : cases) EXPECT_EQ(SceneManager::findScene(asked), file) << asked;
  ASSERT_TRUE(SceneManager::get().loadScene("sEcOnD"));
  EXPECT_EQ(rt.activeScene()->name(), "Second");
}

// A name without a document is refused by both loads, logged once and told to the game's hook;
// the quiet check logs nothing. A divert takes a found load over, or lets it go on.
TEST(SceneManager, AMissingNameIsRefusedAndAFoundOneMayBeTakenOver) {
  FixtureResources res;
  Runtime rt;
  std::vector<std::string> missing, diverted;
  // Empty lets the load go on. A value takes it over and becomes the result of loadScene, so false
  // makes the call return false with nothing loaded.
  std::optional<bool> answer;
  // The hooks are static and these lambdas refer to locals of this test, so they must be cleared
  // before it ends.
  SceneManager::hooks = {.missing = [&](std::string_view n) { missing.emplace_back(n); },
                         .divert =
                             [&](const std::string& n) {
                               diverted.push_back(n);
                               return answer;
                             }};
  {
    testing_support::LogCapture log;
    EXPECT_FALSE(SceneManager::hasScene("Nowhere"));
    EXPECT_FALSE(SceneManager::hasScene(""));
    EXPECT_TRUE(SceneManager::hasScene("HARBOUR"));
    EXPECT_EQ(log.count(LogLevel::Error), 0);
    EXPECT_FALSE(SceneManager::get().loadScene("Nowhere"));
    EXPECT_EQ(SceneManager::get().loadSceneAsync("nowhere"), nullptr);
    // One error for each refused load, and none from the three hasScene calls before them.
    EXPECT_EQ(log.count(LogLevel::Error), 2);
  }
  // The missing hook gets the name exactly as it was asked for, while divert gets the document's
  // spelling.
  EXPECT_EQ(missing, (std::vector<std::string>{"Nowhere", "nowhere"}));
  // Divert is not asked about a name that has no document.
  EXPECT_TRUE(diverted.empty());

  answer = false;
  Scene* before = rt.activeScene();
  EXPECT_FALSE(SceneManager::get().loadScene("harbour"));
  EXPECT_EQ(rt.activeScene(), before) << "taken over: nothing loaded here";
  answer.reset();
  EXPECT_TRUE(SceneManager::get().loadScene("harbour"));
  EXPECT_EQ(rt.activeScene()->name(), "Harbour");
  EXPECT_EQ(diverted, (std::vector<std::string>{"Harbour", "Harbour"})) << "told the file's spelling";
  SceneManager::hooks = {};
}

TEST(SceneManager, PersistentObjectsSurviveASceneChangeAndTheRestGoes) {
  FixtureResources res;
  Runtime rt;
  ASSERT_TRUE(SceneManager::get().loadScene("Harbour"));
  // Handles, not raw pointers, because a handle tests false once its object is destroyed, and the
  // checks after the load rely on that.
  Handle<GameObject> keeper = rt.findObject("Keeper");
  Handle<GameObject> dock = rt.findObject("Dock");
  GameObject* kept = GameObject::create("made in code");
  rt.dontDestroyOnLoad(kept);
  Handle<GameObject> keptHandle = kept;
  ASSERT_TRUE(keeper);
  // The document itself made this object persistent; the one created above needed the call.
  EXPECT_EQ(keeper->scene(), rt.persistentScene());

  ASSERT_TRUE(SceneManager::get().loadScene("Second"));
  EXPECT_FALSE(dock);
  EXPECT_TRUE(keeper);
  EXPECT_TRUE(keptHandle);
  EXPECT_NE(rt.findObject("Pier"), nullptr);
  rt.runFrames(3, 0.02f);
  // The load ran no updates of its own, so the count is just the three frames, and the object
  // keeps updating after the change.
  EXPECT_EQ(keeper->getComponent<Counter>()->updates, 3);
}

// Loads a scene from its own update: the load waits for the end of the frame.
class Switcher : public Component {
 public:
  bool switched = false;
  void update() override {
    // Asks for the load a single time, however often the object is updated.
    if (switched) return;
    // Returns true as soon as the load is accepted, although the scene has not changed yet.
    switched = SceneManager::get().loadScene("Second");
    EXPECT_NE(Runtime::current().findObject("Dock"), nullptr) << "the old scene stays for this frame";
  }
};

TEST(SceneManager, ALoadFromInsideAFrameHappensAtItsEnd) {
  FixtureResources res;
  Runtime rt;
  ASSERT_TRUE(SceneManager::get().loadScene("Harbour"));
  rt.findObject("Dock")->addComponent<Switcher>();
  rt.runFrame(0.02f);
  EXPECT_EQ(rt.findObject("Dock"), nullptr);
  EXPECT_NE(rt.findObject("Pier"), nullptr);
}

// Whether the loaded scene's object had started when the frame was drawn.
struct StartProbe : System {
  bool drawnStarted = false, drawn = false;
  void render() override {
    if (auto* pier = Runtime::current().findObject("Pier")) {
      drawn = true;
      const Counter* c = pier->getComponent<Counter>();
      // The null test keeps a Pier without a Counter from being dereferenced; it counts as not
      // started.
      drawnStarted = c && c->started;
    }
  }
};

TEST(SceneManager, ASceneLoadedInsideAFrameHasStartedWhenThatFrameDraws) {
  FixtureResources res;
  Runtime rt;
  // The runtime takes ownership of the system, so the returned pointer is valid as long as `rt`
  // is.
  auto* probe = rt.addSystem(std::make_unique<StartProbe>());
  ASSERT_TRUE(SceneManager::get().loadScene("Harbour"));
  rt.findObject("Dock")->addComponent<Switcher>();
  rt.runFrame(0.02f);
  // Without this, a Pier that first appeared in the next frame would look like a failed start.
  ASSERT_TRUE(probe->drawn);
  EXPECT_TRUE(probe->drawnStarted);
}

TEST(SceneManager, BackgroundLoadReportsProgressAndActivatesOnlyWhenAllowed) {
  FixtureResources res;
  Runtime rt;
  // Gives the test a scene to hold on to, so that Pier can show when the change really happens.
  ASSERT_TRUE(SceneManager::get().loadScene("Second"));
  auto load = SceneManager::get().loadSceneAsync("loading");
  ASSERT_NE(load, nullptr);
  // Set before any frame runs, so that the load cannot activate first.
  load->allowSceneActivation = false;
  EXPECT_EQ(load->progress(), 0.0f);

  std::vector<float> progress;
  // Eight frames are more than the four steps need, so the later ones show progress resting at its
  // limit.
  for (int i = 0; i < 8; ++i) {
    rt.runFrame(0.02f);
    progress.push_back(load->progress());
  }
  // The document, then rack, crate and lid (found inside crate), one a frame.
  EXPECT_LT(progress[0], progress[1]);
  EXPECT_LT(progress[1], progress[2]);
  // Finding lid inside crate adds a step midway, and progress must still not go backwards.
  for (size_t i = 1; i < progress.size(); ++i) EXPECT_GE(progress[i], progress[i - 1]);
  EXPECT_FLOAT_EQ(progress.back(), 0.9f);
  EXPECT_FALSE(load->isDone());
  EXPECT_NE(rt.findObject("Pier"), nullptr) << "held: the old scene is still there";
  EXPECT_EQ(rt.findObject("rack"), nullptr);

  load->allowSceneActivation = true;
  rt.runFrame(0.02f);
  EXPECT_TRUE(load->isDone());
  EXPECT_FALSE(load->failed());
  EXPECT_FLOAT_EQ(load->progress(), 1.0f);
  EXPECT_EQ(rt.activeScene()->name(), "Loading");
  EXPECT_EQ(rt.findObject("Pier"), nullptr);
  EXPECT_NE(rt.findObject("holder/crate/lid"), nullptr);
}

class LoadWatcher : public Component {
 public:
  std::shared_ptr<SceneLoad> load;
  bool resumedDone = false;
};

Routine awaitLoad(LoadWatcher* self) {
  co_await self->load;
  self->resumedDone = self->load->isDone();
}

TEST(SceneManager, ARoutineCanAwaitABackgroundLoad) {
  FixtureResources res;
  Runtime rt;
  GameObject* watcherObject = GameObject::create("watcher");
  // The watcher must survive the scene change: a routine ends with its object, so otherwise it
  // would be dropped before it could record the result.
  rt.dontDestroyOnLoad(watcherObject);
  auto* w = watcherObject->addComponent<LoadWatcher>();
  w->load = SceneManager::get().loadSceneAsync("Second");
  startRoutine(w, awaitLoad(w));
  rt.runFrames(4, 0.02f);
  EXPECT_TRUE(w->resumedDone);
  EXPECT_NE(rt.findObject("Pier"), nullptr);
}

// A scene naming 23 templates is 24 steps (0.9 x 24 / 24 rounds below 0.9): its read document
// must report exactly 0.9, the value loaders wait for, whatever the count.
TEST(SceneManager, ABackgroundLoadOfManyTemplatesReachesExactlyTheLoadedProgress) {
  testing_support::TempDir dir(false);
  std::filesystem::create_directories(dir.path() / "Scenes");
  std::filesystem::create_directories(dir.path() / "Parts");
  std::string objects;
  for (int i = 0; i < 23; ++i) {
    const std::string name = "part" + std::to_string(i);
    // The temporary stream closes at the end of the statement, so the file is complete before
    // anything reads it.
    std::ofstream(dir.path() / "Parts" / (name + ".json"))
        << R"({"name":")" << name << R"(","objects":[{"name":")" << name << R"("}]})";
    // A comma goes before every entry but the first, as JSON allows none at the end.
    objects += std::string(i ? "," : "") + R"({"template":"Parts/)" + name + R"("})";
  }
  std::ofstream(dir.path() / "Scenes" / "Many.json") << R"({"name":"Many","objects":[)" << objects << "]}";
  engine::platform::setResourcesPath(dir.path());
  // Clears what was cached under the former path, so that lookups go to the new directory.
  engine::Resources::clearCache();
  {
    Runtime rt;
    auto load = SceneManager::get().loadSceneAsync("Many");
    ASSERT_NE(load, nullptr);
    load->allowSceneActivation = false;
    // 30 frames cover the 24 steps with some to spare.
    rt.runFrames(30, 0.02f);
    // An exact comparison on purpose: EXPECT_FLOAT_EQ would accept a value just below 0.9, on
    // which a loader testing for at least 0.9 would wait forever.
    EXPECT_EQ(load->progress(), 0.9f);
  }
  engine::platform::setResourcesPath({});
  engine::Resources::clearCache();
}

}  // namespace
