// The AI waves through the sea scene document: the banner launches wave n with n boats and
// comes back only when the last of them sinks; a boat fires at the submarine and its torpedo
// lands on the hull; the player's torpedoes sink the boat while the camera follows them; the
// aim value of the nearest boat reaches the predictor blocks. And the same road played with a
// mouse: the HUD's fire button sends the tube's torpedoes into the wave's boat, the follow button
// rides with them, and the boat's sinking brings the next wave.
#include <gtest/gtest.h>

#include <functional>

#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "game/Blocks/Machines/Weapons/TorpedpTube.h"
#include "game/GameSetting.h"
#include "game/Pooler/2D/Torpedp2DMono.h"
#include "game/Pooler/2D/WaveMono.h"
#include "game/Pooler/3D/AISubMono.h"
#include "game/Pooler/3D/SubCamera.h"
#include "game/Pooler/3D/Torpedo3DMono.h"
#include "game/Pooler/Pooler.h"
#include "game/Pooler/PoolerUI.h"
#include "tests/game/Pooler/SeaSceneFixture.h"
#include "tests/game/Pooler/SeaWorldKit.h"
#include "tests/support/DesktopPointer.h"
#include "tests/support/SeaLaunchKit.h"

namespace {

using game::AISubMono;
using game::Pooler;
using game::Torpedo3DMono;

// The sea scene document with AI boats switched on.
class Battle : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string design = testing_support::poweredHullDesign();  // its grid kit resets the settings
    game::GameSetting::isCreateAi = ai;
    ASSERT_TRUE(sea.launch(design));
    frames(1);
  }
  void TearDown() override { game::GameSetting::isCreateAi = false; }

  void frames(int n) { sea.runtime->runFrames(n, engine::Time::fixedDeltaTime()); }
  // Runs frames until `done` holds; false when it never does within `limit`.
  bool until(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      frames(1);
    }
    return done();
  }
  std::vector<AISubMono*> boats() const {
    std::vector<AISubMono*> out;
    for (const auto& scene : sea.runtime->scenes())
      for (engine::GameObject* root : scene->roots())
        if (auto* b = root->getComponent<AISubMono>(); b && !root->isDestroying()) out.push_back(b);
    return out;
  }
  template <class Pred>
  int countTorpedoes(Pred pred) const {
    int n = 0;
    for (const auto& scene : sea.runtime->scenes())
      for (engine::GameObject* root : scene->roots())
        if (auto* t = root->getComponent<Torpedo3DMono>(); t && !root->isDestroying() && pred(*t)) ++n;
    return n;
  }
  int count2DTorpedoes() const {
    engine::GameObject* map = sea.runtime->findObject("2D Builder Map");
    int n = 0;
    for (auto* t : map->getComponentsInChildren<game::Torpedp2DMono>())
      if (!t->gameObject()->isDestroying()) ++n;
    return n;
  }
  // The player's torpedo made last.
  Torpedo3DMono* newestOwnTorpedo() const {
    Torpedo3DMono* last = nullptr;
    for (const auto& scene : sea.runtime->scenes())
      for (engine::GameObject* root : scene->roots())
        if (auto* t = root->getComponent<Torpedo3DMono>(); t && !t->m_isEnemy && !root->isDestroying())
          last = t;
    return last;
  }
  game::WaveMono& banner() const { return *Pooler::instance->waveMono; }
  // Frames until the banner has slid in, held and slid out again.
  bool bannerDone() {
    return until([&] { return banner().step == game::WaveMono::Idle; }, 600);
  }

  bool ai = true;
  testing_support::SeaLaunch sea;
};

// A 40 x 12 steel hull with a torpedo tube and two full racks of nine.
std::string armedHullDesign() {
  testing_support::PowerGrid g;
  for (int x = 0; x < 40; ++x)
    for (int y = 0; y < 12; ++y) g.put({x, y}, x == 0 || y == 0 || x == 39 || y == 11 ? "steel" : "air");
  g.place<game::LargeBlock>(game::IPoint{3, 3}, "torpedpTube");
  g.place<game::LargeBlock>(game::IPoint{14, 3}, "torpedp");
  g.place<game::LargeBlock>(game::IPoint{20, 3}, "torpedp");
  const game::IPoint size = g.engine.getMapSize();
  for (int x = 0; x < size.x; ++x)
    for (int y = 0; y < size.y; ++y)
      if (x >= 40 || y >= 12) g.engine.setBlock({x, y}, nullptr);
  return game::ShipDesign::fromGrid(g.engine).toText();
}

// The armed hull at sea with AI boats on, played with a mouse through a hidden window.
class BattleDesk : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!window.ok()) GTEST_SKIP() << "no OpenGL context here";
    const std::string design = armedHullDesign();
    game::GameSetting::isCreateAi = true;
    game::TorpedpTube::targetDeep = 0;  // the tube's "Deep" as a new design has it
    ASSERT_TRUE(sea.launch(design));
    window.attach(*sea.runtime);
  }
  void TearDown() override { game::GameSetting::isCreateAi = false; }
  bool until(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      window.frame();
    }
    return done();
  }
  engine::GameObject* find(const std::string& path) const {
    engine::GameObject* o = sea.runtime->findObject(path);
    EXPECT_TRUE(o) << path;
    return o;
  }
  AISubMono* firstBoat() const {
    const auto& list = AISubMono::run().aiList;
    return list.empty() ? nullptr : list.front().get();
  }
  Torpedo3DMono* ownTorpedo() const {
    for (const auto& scene : sea.runtime->scenes())
      for (engine::GameObject* root : scene->roots())
        if (auto* t = root->getComponent<Torpedo3DMono>(); t && !t->m_isEnemy && !root->isDestroying())
          return t;
    return nullptr;
  }

  testing_support::DesktopWindow window{640, 360};  // outlives the runtime
  testing_support::SeaLaunch sea;
};

TEST_F(BattleDesk, TheFireButtonsTorpedoesSinkTheBoatWhileTheFollowButtonRidesWithThem) {
  ASSERT_TRUE(until([&] { return firstBoat() != nullptr; }, 1200)) << "the first wave comes";
  AISubMono* boat = firstBoat();
  engine::Handle<AISubMono> kept(boat);
  boat->rigidbody->setKinematic(true);  // it waits where each torpedo will cross
  game::SubCamera* camera = game::SubCamera::instance.get();
  ASSERT_TRUE(camera);
  // The view looks over the bow, so the torpedoes keep the heading they leave the tube with.
  const glm::vec3 nose = -game::MainSubmarine::instance->transform()->right();
  camera->transform()->setEulerAngles({0, glm::degrees(std::atan2(nose.x, nose.z)), 0});
  int shots = 0;
  while (kept && !boat->isSink && shots < 8) {
    ++shots;
    SCOPED_TRACE(shots);
    ASSERT_TRUE(until([&] { return ownTorpedo() == nullptr; }, 120));
    window.click(find("Canvas/fire"));
    Torpedo3DMono* t = ownTorpedo();
    ASSERT_TRUE(t) << "the fire button launches the tube's torpedo";
    engine::Handle<Torpedo3DMono> torpedo(t);
    window.click(find("Canvas/follow"));
    EXPECT_TRUE(game::SubCamera::run().isFollowMode);
    EXPECT_EQ(camera->followTransform.get(), t->transform());
    // Before it arms, the boat is put across its path a little ahead.
    ASSERT_TRUE(until([&] { return !torpedo || torpedo->lifeTime > 2.5f; }, 400));
    ASSERT_TRUE(torpedo);
    EXPECT_LT(t->transform()->position().y, Torpedo3DMono::kThrustBelow) << "it runs under its own thrust";
    glm::vec3 ahead = t->rigidbody->velocity();
    ahead.y = 0;
    ASSERT_GT(glm::length(ahead), 1.0f);
    ahead = glm::normalize(ahead);
    boat->transform()->setPosition(t->transform()->position() * glm::vec3(1, 0, 1) + ahead * 4.0f);
    boat->setAngle(glm::degrees(std::atan2(ahead.z, -ahead.x)));  // broadside on
    const int damage = boat->damage;
    ASSERT_TRUE(until([&] { return !torpedo; }, 600));
    EXPECT_GT(boat->damage, damage) << "the torpedo met the boat";
    window.frame();
    EXPECT_TRUE(game::SubCamera::run().isFollowMode) << "a second's grace";
    ASSERT_TRUE(until([&] { return !game::SubCamera::run().isFollowMode; }, 70));
  }
  EXPECT_TRUE(boat->isSink);
  EXPECT_GE(shots, 2) << "a surface boat takes half of each hit";
  EXPECT_EQ(Pooler::run().wave, 2);
  EXPECT_EQ(Pooler::instance->waveMono->step, game::WaveMono::SlidingIn);
  ASSERT_TRUE(until([&] { return AISubMono::run().AI_Count == 2; }, 1200)) << "wave 2 brings two boats";
}

TEST_F(Battle, WaveNBringsNBoatsAndTheBannerComesOnlyWhenTheLastSinks) {
  ASSERT_TRUE(Pooler::instance && Pooler::instance->waveMono);
  EXPECT_EQ(banner().step, game::WaveMono::SlidingIn);
  EXPECT_EQ(banner().text->text(), game::WaveMono::label(1));
  EXPECT_TRUE(boats().empty()) << "no boat before the banner has passed";
  for (int wave = 1; wave <= 3; ++wave) {
    SCOPED_TRACE(wave);
    ASSERT_TRUE(bannerDone());
    frames(1);
    EXPECT_EQ(static_cast<int>(boats().size()), wave);
    EXPECT_EQ(AISubMono::run().AI_Count, wave);
    EXPECT_TRUE(Pooler::run().isStartBattle);
    for (AISubMono* b : boats()) {
      EXPECT_EQ(b->gameObject()->tag(), "other ship");
      const glm::vec3 p = b->transform()->position();
      EXPECT_TRUE(glm::length(glm::vec2(p.x, p.z)) > 100) << "from a spawn area";
    }
    std::vector<AISubMono*> fleet = boats();
    for (size_t i = 0; i < fleet.size(); ++i) {
      fleet[i]->onBehit(300);
      const bool last = i + 1 == fleet.size();
      EXPECT_EQ(Pooler::run().wave, last ? wave + 1 : wave);
      EXPECT_EQ(banner().step, last ? game::WaveMono::SlidingIn : game::WaveMono::Idle);
    }
    fleet.back()->onBehit(300);  // a hit on a sunk boat announces nothing more
    EXPECT_EQ(Pooler::run().wave, wave + 1);
    EXPECT_EQ(banner().text->text(), game::WaveMono::label(wave + 1));
    for (AISubMono* b : fleet) b->clear();  // out of the way of the next wave's count
  }
  EXPECT_EQ(game::PoolerUI::instance->attackAiCount, 6);
}

class QuietSea : public Battle {
 protected:
  QuietSea() { ai = false; }
};

TEST_F(QuietSea, WithAIBoatsOffNoBannerShowsAndNoBoatComes) {
  frames(600);
  EXPECT_EQ(banner().step, game::WaveMono::Idle);
  EXPECT_TRUE(boats().empty());
  EXPECT_EQ(Pooler::run().wave, 1);
}

TEST_F(Battle, ABoatTorpedoesTheSubmarineAndThePlayersTorpedoesSinkIt) {
  ASSERT_TRUE(bannerDone());
  ASSERT_TRUE(until([&] { return !boats().empty(); }, 5));
  AISubMono* boat = boats()[0];
  game::SeaRun::current().random =
      std::make_unique<sea_world::ScriptedRandom>();  // every draw 0.5: no spread
  engine::Transform* sub = game::MainSubmarine::instance->transform();
  // The submarine holds at 20 m (a surfaced one rides above the torpedoes' thrust line).
  auto* body = sub->gameObject()->getComponent<engine::Rigidbody>();
  body->setKinematic(true);
  game::MainSubmarine::instance->placeAt({0, -2, 0}, sub->eulerAngles());
  // The boat is brought within 600 m, heading across the submarine's bow.
  boat->transform()->setPosition(sub->position() + glm::vec3(0, 0, 60));
  boat->setAngle(90);
  game::PoolerUI* hud = game::PoolerUI::instance;
  ASSERT_TRUE(
      until([&] { return countTorpedoes([](const Torpedo3DMono& t) { return t.m_isEnemy; }) > 0; }, 400))
      << "a boat fires once ready";
  ASSERT_TRUE(until([&] { return hud->isShowBehitLabel; }, 1500)) << "its torpedo lands on the hull";
  EXPECT_GT(game::MainSubmarine::run().lastDestroyAttempts, 0);

  // The aim value for the predictors: the boat, off to +z and astern of the bow (-x), bears
  // between a quarter and a half turn from the nose.
  frames(1);
  const float predicted = Pooler::instance->services().shotPredictorData();
  EXPECT_GT(predicted, 9000.0f);
  EXPECT_LT(predicted, 18000.0f);
  EXPECT_NEAR(predicted - std::floor(predicted), 0.99f, 1e-3f);

  // The player's torpedoes from the tube's service, along the camera's heading (-x, the bow),
  // at a boat crossing ahead, until it sinks; the camera follows each and comes back a second
  // after it is gone.
  game::SubCamera* camera = game::SubCamera::instance.get();
  ASSERT_TRUE(camera && camera->followButton);
  camera->transform()->setEulerAngles({0, 270, 0});
  game::Block* firer = Pooler::instance->blocksEngine->getBlock(100, 100);
  ASSERT_TRUE(firer);
  for (int shot = 0; shot < 8 && !boat->isSink; ++shot) {
    boat->transform()->setPosition(sub->position() + glm::vec3(-45, 2, 0));
    boat->setAngle(90);
    const int made2D = count2DTorpedoes();
    Pooler::instance->services().fireOneTorpedp(*firer, 0, {1, 0, 0}, -0.2f);
    EXPECT_EQ(count2DTorpedoes(), made2D + 1) << "the tube's torpedo in the block view";
    Torpedo3DMono* t = newestOwnTorpedo();
    ASSERT_TRUE(t);
    engine::Handle<Torpedo3DMono> h(t);
    frames(1);
    camera->followButton->onClick.invoke();
    ASSERT_TRUE(game::SubCamera::run().isFollowMode);
    ASSERT_TRUE(until([&] { return !h; }, 1600));
    frames(25);
    EXPECT_TRUE(game::SubCamera::run().isFollowMode) << "a second's grace";
    frames(30);
    EXPECT_FALSE(game::SubCamera::run().isFollowMode);
  }
  EXPECT_TRUE(boat->isSink);
  EXPECT_EQ(AISubMono::run().AI_Count, 0);
  EXPECT_EQ(Pooler::run().wave, 2);
  EXPECT_EQ(banner().step, game::WaveMono::SlidingIn);
  ASSERT_TRUE(bannerDone());
  frames(1);
  EXPECT_EQ(AISubMono::run().AI_Count, 2);
}

TEST(ShotPredict, TheAimValueIsTheBoatsBearingFromTheNoseInWholeDegrees) {
  struct Case {
    glm::vec3 boat;
    float pitch;
    float value;
  };
  // The submarine at the origin, unturned: its nose is -x.
  const Case cases[] = {
      {{-50, 3, 0}, 0, 0.99f},       // dead ahead (heights do not count)
      {{0, 0, 50}, 0, 9000.99f},     // +z: a quarter turn
      {{50, 0, 0}, 0, 18000.99f},    // astern
      {{0, 0, -50}, 0, 27000.99f},   // -z
      {{-50, 0, -1}, 0, 35800.99f},  // 358.85 degrees: whole degrees only
      {{0, 0, 50}, 2.5f, 9003.49f},  // the gun's aim pitch is added
  };
  for (const Case& c : cases) {
    pooler_test::SeaScene s(pooler_test::boxDesign(10, 10, 10, 6));
    s.startUp();
    AISubMono::run().nearestAiPosition = c.boat;
    AISubMono::run().nearestAiDistance = 12;
    game::SeaRun::current().shotShell.assistAimPitchAngle = c.pitch;
    s.pooler->calculateShotPredict();
    EXPECT_NEAR(s.pooler->services().shotPredictorData(), c.value, 1e-2f) << c.boat.x << "," << c.boat.z;
    EXPECT_EQ(AISubMono::run().nearestAiDistance, FLT_MAX) << "the boats report afresh";
  }
}

}  // namespace
