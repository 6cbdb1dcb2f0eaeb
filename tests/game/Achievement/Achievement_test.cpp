// The achievement goals, as the sea's watcher feeds them; their stored flags across scenes and
// restarts; the banner's run; the sea road where the submarine's real depth and speed complete
// them; and the achievement screen reached from the menu by the mouse.
#include "game/Achievement/Achievement.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "game/Achievement/ACBarMono.h"
#include "game/Achievement/ACManager.h"
#include "game/Pooler/3D/MainSubmarine.h"
#include "game/Pooler/3D/SubAchievement.h"
#include "game/Pooler/Pooler.h"
#include "game/Utils/Lang/ILang.h"
#include "game/World.h"
#include "tests/game/Menu/MenuKit.h"
#include "tests/support/SeaLaunchKit.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestPaths.h"

namespace {

using game::ACManager;

// One step of what the watcher reports, in the argument order of SubAchievement::feed after the
// manager: speed, depth in metres, then vertical speed, where a positive value means rising. {0,
// 2500, -1} is therefore a sub standing still at 2500 m and sinking.
struct Reading {
  float speed, deep, verticalSpeed;
};

// Walks the ids from zero and collects the names of the finished goals. The set lets a test
// compare the whole outcome at once, so a goal that completes unexpectedly fails as surely as one
// that is missing.
std::set<std::string> completed(const ACManager& m) {
  std::set<std::string> done;
  // The pointers are used without a null check, so this relies on the ids running from 0 to count
  // - 1 without a gap.
  for (int id = 0; id < m.getAchievementCount(); ++id)
    if (m.getAchievementById(id)->isCompletion()) done.insert(m.getAchievementById(id)->name);
  return done;
}

TEST(Achievements, TheTwelveGoalsHoldTheirSlotsInOrder) {
  // Declared before the manager so the temporary data folder exists before the manager looks up
  // stored flags, and outlives it.
  testing_support::TempDir data;
  ACManager m;
  // The position in this array is the expected id, so moving a name here means moving its slot.
  const char* names[] = {"deepLv1",     "deepLv2",     "deepLv3",     "deepStayLv1",
                         "deepStayLv2", "deepStayLv3", "deepBackLv1", "deepBackLv2",
                         "deepBackLv3", "speedLv1",    "speedLv2",    "speedLv3"};
  ASSERT_EQ(m.getAchievementCount(), 12);
  for (int id = 0; id < 12; ++id) {
    ASSERT_TRUE(m.getAchievementById(id));
    EXPECT_EQ(m.getAchievementById(id)->name, names[id]);
    EXPECT_EQ(m.getAchievementById(id)->getId(), id);
  }
  // 12 is the first unfilled slot, -1 lies below the range and MAX_AC_ID just past it; each must
  // give null rather than read outside the slots.
  EXPECT_EQ(m.getAchievementById(12), nullptr);
  EXPECT_EQ(m.getAchievementById(-1), nullptr);
  EXPECT_EQ(m.getAchievementById(ACManager::MAX_AC_ID), nullptr);
  EXPECT_EQ(ACManager::instance, &m);
  // An id beyond the hundred slots is refused, not written past the end.
  EXPECT_EQ(m.registerAchievement(std::make_unique<game::ACDeepLv1>(ACManager::MAX_AC_ID)), nullptr);
}

TEST(Achievements, TheWatchersReadingsCompleteTheGoalsTheyReach) {
  // The steps are fed in order to one manager, and done names exactly the goals finished after the
  // last of them. Order matters: 2500 m and then the surface earns a way back, while the surface
  // and then 2500 m does not.
  struct Case {
    const char* why;
    std::vector<Reading> steps;
    std::set<std::string> done;
  } cases[] = {
      {"exactly 2000 m is not deeper than 2000", {{0, 2000, 0}, {0, 1, 0}}, {}},
      {"just below 2000 m, sinking", {{0, 2000.5f, -1}}, {"deepLv1"}},
      {"below 2000 m and back at the surface", {{0, 2000.5f, -1}, {0, 4.9f, 1}}, {"deepLv1", "deepBackLv1"}},
      {"at the surface first, then deep: nothing to come back from", {{0, 3, 0}, {0, 2500, -1}}, {"deepLv1"}},
      {"sinking below 2000 m, then rising still below it",
       {{0, 2500, -1}, {0, 2400, 0.5f}},
       {"deepLv1", "deepStayLv1"}},
      {"sinking below 2000 m, rising only above it", {{0, 2500, -1}, {0, 1900, 0.5f}}, {"deepLv1"}},
      {"sinking below 2000 m, rising at exactly 2000 m", {{0, 2500, -1}, {0, 2000, 0.5f}}, {"deepLv1"}},
      {"rising at 6500 m", {{0, 6500, 0.2f}}, {"deepLv1", "deepLv2", "deepStayLv1", "deepStayLv2"}},
      {"down to 21000 m and home",
       {{0, 21000, -3}, {0, 2, 0}},
       {"deepLv1", "deepLv2", "deepLv3", "deepBackLv1", "deepBackLv2", "deepBackLv3"}},
      {"20 is not faster than 20", {{20, 1000, 0}}, {}},
      {"one step at 340.5", {{340.5f, 1000, 0}}, {"speedLv1", "speedLv2", "speedLv3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // A new folder and manager for each case. Goals are stored as they complete, so a shared
    // folder would let one case start with the goals of the case before.
    testing_support::TempDir data;
    ACManager m;
    for (const Reading& r : c.steps) game::SubAchievement::feed(m, r.speed, r.deep, r.verticalSpeed);
    EXPECT_EQ(completed(m), c.done);
  }
}

TEST(Achievements, DepthAbove2000CompletesTheFirstDepthGoalAndArmsTheWayBackInTheSameStep) {
  testing_support::TempDir data;
  ACManager m;
  // The slot is held as a general achievement, while condition1 belongs to the concrete goal,
  // hence the cast and the check before it is used.
  auto* back = dynamic_cast<game::ACDeepBackLv1*>(m.deepBackLv1);
  ASSERT_TRUE(back);
  // Exactly on the limit: the comparison is strict, so nothing is armed and no key is written, not
  // even one holding "false".
  game::SubAchievement::feed(m, 0, 2000, 0);
  EXPECT_FALSE(back->condition1);
  EXPECT_FALSE(engine::platform::KeyValueStore::shared().hasKey("deepLv1.isCompletion"));
  // One centimetre more is enough for both goals in a single step. The way back is armed but stays
  // open, because the depth has not yet returned to the surface.
  game::SubAchievement::feed(m, 0, 2000.01f, 0);
  EXPECT_TRUE(m.deepLv1->isCompletion());
  EXPECT_TRUE(back->condition1);
  EXPECT_FALSE(back->isCompletion());
}

TEST(Achievements, ACompletedGoalStaysCompletedAcrossScenesAndRestartsButArmedConditionsDoNot) {
  testing_support::TempDir data;
  {
    ACManager sea;
    game::SubAchievement::feed(sea, 25, 2500, -1);  // deep and fast; the way back armed
  }
  const std::filesystem::path prefs = data.path() / "prefs.json";
  // A second store opened directly on the file, so these checks see what reached the disk and not
  // what the shared store holds in memory.
  engine::platform::KeyValueStore onDisk(prefs);
  EXPECT_EQ(onDisk.getString("deepLv1.isCompletion"), "true");
  EXPECT_EQ(onDisk.getString("speedLv1.isCompletion"), "true");
  // An armed goal leaves no trace on disk; a key appears once the goal is completed.
  EXPECT_FALSE(onDisk.hasKey("deepBackLv1.isCompletion"));

  // A restart: the store is read again from its file.
  {
    testing_support::TempDir elsewhere;
    engine::platform::KeyValueStore::shared();
  }
  // Points the data folder back at the first one before the next manager is built, since that
  // manager takes its completed goals from the store found there.
  engine::platform::setPersistentDataPath(data.path());
  ACManager next;
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ(completed(next), (std::set<std::string>{"deepLv1", "speedLv1"}));
  // The dive was in the earlier scene: surfacing now completes nothing.
  game::SubAchievement::feed(next, 0, 2, 0);
  EXPECT_FALSE(next.deepBackLv1->isCompletion());
  // The first visit had set this flag; the new manager starts with it cleared, which is why
  // surfacing at 2 m earned nothing.
  EXPECT_FALSE(dynamic_cast<game::ACDeepBackLv1*>(next.deepBackLv1)->condition1);
}

// A banner in a canvas, stepped at 0.02 s a frame.
struct BannerStage {
  BannerStage() {
    engine::platform::setResourcesPath(std::string(testing_support::fixturesDir()) + "/../../resources");
    // Cleared after the resources path changes, and again on the way out, so that texts loaded for
    // one path are not taken as loaded for the next.
    game::ILang::isLoaded = false;
    engine::GameObject* canvas = engine::GameObject::create("Canvas");
    canvas->addComponent<engine::ui::Canvas>();
    engine::GameObject* ac = engine::GameObject::create("ac");
    ac->setParent(canvas, false);
    // The label is in place before the banner component is added, because nothing here hands it
    // over: the banner finds its text itself.
    engine::GameObject* label = engine::GameObject::create("text");
    label->setParent(ac, false);
    label->addComponent<engine::ui::Text>();
    bar = ac->addComponent<game::ACBarMono>();
    // One frame lets the new components start before a test touches the banner.
    rt.runFrames(1, 0.02f);
  }
  ~BannerStage() {
    // The runtime ends first, while the data folder and the resources path are still valid for
    // whatever shuts down with it.
    rt.quit();
    game::ILang::isLoaded = false;
    engine::platform::setResourcesPath({});
  }
  // Members are destroyed in reverse order, so the folder has to stand above the runtime to
  // outlive it.
  testing_support::TempDir data;
  engine::Runtime rt;
  game::ACBarMono* bar = nullptr;
};

TEST(Achievements, TheBannerSlidesInStays500FramesAndSlidesBack) {
  BannerStage s;
  game::ACBarMono& bar = *s.bar;
  EXPECT_EQ(bar.x(), 5.0f);
  EXPECT_EQ(bar.step, game::ACBarMono::Idle);
  bar.show("first");
  EXPECT_EQ(bar.text->text(), "first");
  // From 5 to -165 is 17 moves of 10, and the step is seen to change on the frame after, hence 18.
  // The limit of 100 turns a banner that never arrives into a failed check instead of an endless
  // loop.
  int frames = 0;
  while (bar.step == game::ACBarMono::SlidingIn && frames < 100) s.rt.runFrames(1, 0.02f), ++frames;
  // 170 units at 10 a frame.
  EXPECT_EQ(frames, 18);
  EXPECT_LE(bar.x(), -165.0f);
  // After all 500 frames the banner is still staying; the single frame that follows is the one
  // that sends it back.
  s.rt.runFrames(500, 0.02f);
  EXPECT_EQ(bar.step, game::ACBarMono::Staying);
  s.rt.runFrames(1, 0.02f);
  EXPECT_EQ(bar.step, game::ACBarMono::SlidingOut);
  // The way back is as long as the way in, so 30 frames leave room to spare. The last move may
  // overshoot, so the position is checked with a bound and not an exact value.
  s.rt.runFrames(30, 0.02f);
  EXPECT_EQ(bar.step, game::ACBarMono::Idle);
  EXPECT_GE(bar.x(), 5.0f);
  EXPECT_FALSE(bar.startShow);

  // A show during a run starts again from the edge with the new text.
  bar.show("second");
  // About 18 of these frames go to sliding in, so the next show interrupts a banner that is
  // already staying.
  s.rt.runFrames(30, 0.02f);
  bar.show("third");
  // No frame has run since the call: show itself puts the banner back at the edge. The new text
  // replaces the old run and nothing is left waiting in showStack.
  EXPECT_EQ(bar.x(), 5.0f);
  EXPECT_EQ(bar.showStack, 0);
  EXPECT_EQ(bar.step, game::ACBarMono::SlidingIn);
  EXPECT_EQ(bar.text->text(), "third");
}

TEST(Achievements, ThreeSpeedGoalsInOneStepShowThreeBannersTheLastTitleStaying) {
  BannerStage s;
  // Built after the stage and so destroyed before it, which keeps the banner alive for as long as
  // the manager points to it.
  ACManager m;
  m.setACBarMono(s.bar);
  // One reading passes all three speed limits, so each goal announces itself within the same call
  // and the last one overwrites the titles before it.
  game::SubAchievement::feed(m, 340.5f, 0, 0);
  EXPECT_EQ(completed(m), (std::set<std::string>{"speedLv1", "speedLv2", "speedLv3"}));
  EXPECT_EQ(s.bar->text->text(), ACManager::bannerText(*m.speedLv3));
  EXPECT_EQ(ACManager::bannerText(*m.speedLv3), game::ILang::get("Achievement1") + "<color=red>\"" +
                                                    game::ILang::get("speedLv3", "achievement") +
                                                    "\"</color>!");
  // The title shows in red, the quotes with it.
  const std::string plain = engine::ui::stripRichText(s.bar->text->text());
  EXPECT_EQ(plain.find("<color"), std::string::npos);
  // Guards the comparison above: if the lookup merely gave the key back, both sides would agree
  // without any table loaded.
  EXPECT_NE(game::ILang::get("speedLv3", "achievement"), "speedLv3") << "the table is built in";
}

TEST(Achievements, WithoutABannerAGoalIsStoredSilently) {
  testing_support::TempDir data;
  ACManager m;
  // No banner was ever set on this manager, so completing a goal has to work with none. 150
  // reaches the second speed goal.
  game::SubAchievement::feed(m, 150, 0, 0);
  EXPECT_EQ(engine::platform::KeyValueStore(data.path() / "prefs.json").getString("speedLv2.isCompletion"),
            "true");
}

// The sea scene document: the submarine's own body sent deep and fast, its watcher completing
// the goals and the banner announcing them.
TEST(Achievements, AtSeaTheSubmarinesDepthAndSpeedCompleteGoalsAndTheBannerShowsThem) {
  testing_support::SeaLaunch sea;
  ASSERT_TRUE(sea.launch(testing_support::poweredHullDesign()));
  sea.runtime->runFrames(3, 0.02f);
  game::World* world = game::World::instance.get();
  ASSERT_TRUE(world && world->achManager);
  ACManager& m = *world->achManager;
  EXPECT_EQ(ACManager::instance, &m);
  game::Pooler* pooler = game::Pooler::instance.get();
  // The sea and the world must share one manager; with two, the goals fed by one would not show in
  // the other.
  ASSERT_TRUE(pooler && pooler->achManager == &m);
  game::ACBarMono* bar = m.achBarMono.get();
  ASSERT_TRUE(bar) << "the banner \"Canvas/ac\" is bound";
  ASSERT_EQ(sea.runtime->findObject("Canvas/ac")->getComponent<game::ACBarMono>(), bar);
  EXPECT_EQ(bar->step, game::ACBarMono::Idle);
  // The baseline: with nothing completed at the start, the goals found later were earned by this
  // run.
  EXPECT_TRUE(completed(m).empty());

  // Deep and fast, climbing.
  game::MainSubmarine* sub = game::MainSubmarine::instance.get();
  ASSERT_TRUE(sub);
  auto* body = sub->gameObject()->getComponent<engine::Rigidbody>();
  ASSERT_TRUE(body);
  // A height of -205 must read as more than 2000 m, so the depth reading is not in the units of
  // the position.
  sub->placeAt({0, -205, 0}, {0, 0, 0});
  // 30 sideways leaves a margin over the limit of 20 for what the physics takes away, and 3
  // upwards makes the sub climb while it is still deep.
  body->setVelocity({30, 3, 0});
  sea.runtime->runFrames(3, 0.02f);
  EXPECT_GT(game::MainSubmarine::run().deep, 2000.0f);
  const std::set<std::string> deep = completed(m);
  EXPECT_TRUE(deep.contains("deepLv1") && deep.contains("speedLv1") && deep.contains("deepStayLv1"))
      << testing::PrintToString(deep);
  EXPECT_FALSE(deep.contains("deepBackLv1"));
  EXPECT_TRUE(bar->startShow);
  // More than the 18 frames a slide needs.
  sea.runtime->runFrames(20, 0.02f);
  EXPECT_LE(bar->x(), -165.0f) << "slid in";
  // The step's last goal is the one on the banner: the climb is fed after the depth.
  EXPECT_EQ(bar->text->text(), ACManager::bannerText(*m.deepStayLv1));

  // Home again within the same visit.
  sub->placeAt({0, 0, 0}, {0, 0, 0});
  sea.runtime->runFrames(3, 0.02f);
  EXPECT_TRUE(m.deepBackLv1->isCompletion());
  EXPECT_EQ(bar->text->text(), ACManager::bannerText(*m.deepBackLv1));
  EXPECT_EQ(
      engine::platform::KeyValueStore(sea.data.path() / "prefs.json").getString("deepBackLv1.isCompletion"),
      "true");
}

TEST(Achievements, TheMenuLeadsToTheScreenThatListsEveryGoalWithItsStoredState) {
  menu_test::MenuRoad road;
  {
    // Written before the menu loads, so the screen finds these values when it builds its list.
    engine::platform::KeyValueStore& store = engine::platform::KeyValueStore::shared();
    store.setString("deepBackLv2.isCompletion", "true");
    store.setString("speedLv1.isCompletion", "false");  // only "true" completes
    ASSERT_TRUE(store.save());
  }
  ASSERT_TRUE(road.load("Menu"));
  road.click(menu_test::mainButton("achievementButton").c_str());
  ASSERT_EQ(road.scene(), "Achievement");
  road.rt.runFrames(1, 0.02f);
  engine::GameObject* content = road.find("Canvas/list/viewport/content");
  ASSERT_TRUE(content);
  ASSERT_EQ(content->childCount(), 12);
  // Each row holds its texts at fixed positions: 0 the title, 1 the condition, 2 the state and 3
  // the description. Reordering a row's children breaks these checks.
  auto text = [&](int row, int child) {
    return content->child(row)->child(child)->getComponent<engine::ui::Text>()->text();
  };
  const char* names[] = {"deepLv1",     "deepLv2",     "deepLv3",     "deepStayLv1",
                         "deepStayLv2", "deepStayLv3", "deepBackLv1", "deepBackLv2",
                         "deepBackLv3", "speedLv1",    "speedLv2",    "speedLv3"};
  // Rows follow the id order, and each lies 220 below the one before: row 0 at 0, row 3 at -660.
  for (int row = 0; row < 12; ++row) {
    SCOPED_TRACE(names[row]);
    const std::string name = names[row];
    EXPECT_EQ(text(row, 0), game::ILang::get(name, "achievement"));
    EXPECT_EQ(text(row, 1),
              game::ILang::get("condition") + ":" + game::ILang::get(name + ".condition", "achievement"));
    EXPECT_EQ(text(row, 3), game::ILang::get(name + ".describe", "achievement"));
    // speedLv1 has a stored key as well, but its value is "false", so its row must look like one
    // that was never reached.
    const bool done = name == "deepBackLv2";
    auto* state = content->child(row)->child(2)->getComponent<engine::ui::Text>();
    EXPECT_EQ(state->text(), game::ILang::get(done ? "Completion" : "Not reached"));
    EXPECT_EQ(state->color(), done ? glm::vec4(0, 1, 0, 1) : glm::vec4(0.3f, 0.3f, 0.3f, 1));
    auto* card = content->child(row)->getComponent<engine::ui::Image>();
    ASSERT_TRUE(card && card->sprite());
    // The finished goal takes the sprite named "card-unselected" and the open ones
    // "card-selected"; swapping them to suit the names would fail here.
    EXPECT_EQ(card->sprite(),
              engine::ui::Image::loadSprite(done ? "builder/card-unselected" : "builder/card-selected"));
    // One row under the other.
    EXPECT_FLOAT_EQ(
        dynamic_cast<engine::ui::RectTransform*>(content->child(row)->transform())->anchoredPosition().y,
        -220.0f * static_cast<float>(row));
  }
  EXPECT_NE(text(0, 0), "deepLv1") << "the texts come from the built-in table";
  road.click("Canvas/Back");
  EXPECT_EQ(road.scene(), "Menu");
}

}  // namespace
