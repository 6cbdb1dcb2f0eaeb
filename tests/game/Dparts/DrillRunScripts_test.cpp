// The drill run-scripts on small hand-made parts over a real ship grid whose sea has ore areas:
// pairing with the hull's drill cores, the head's spin, the draw rate and the area it draws
// from, the switch, a core that leaves the hull, and the tip's count of floor contacts.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/physics/ShapeColliders.h"
#include "game/Blocks/Machines/Drive/DrillCore.h"
#include "game/Dparts/RunScripts/DrillRS.h"
#include "game/Dparts/RunScripts/PartPanel.h"
#include "game/Utils/IUtils.h"
#include "game/Utils/Lang/ILang.h"
#include "game/World.h"
#include "tests/game/Dparts/RunScriptRig.h"
#include "tests/support/SensorKit.h"

namespace {

using game::DrillCore;
using game::DrillPointRS;
using game::DrillRS;
using game::IPoint;
using testing_support::FakeOreArea;

constexpr float kDt = testing_support::RunScriptRig<testing_support::SensorGrid>::kDt;

struct RecordingPanel final : game::PartPanel {
  void setCustom1ButtonText(const std::string& text) override { custom1 = text; }
  std::string custom1;
};

// Drill parts over a ship grid, whose sea has ore areas, with drill cores placed by the test.
struct Rig : testing_support::RunScriptRig<testing_support::SensorGrid, RecordingPanel> {
  ~Rig() { DrillCore::drillCores.clear(); }
  DrillCore* core(IPoint at) { return g.place<DrillCore>(at, "drillCore"); }
  // A drill part: a head that spins about X and a tip.
  DrillRS* drill(std::optional<IPoint> cell = IPoint{10, 10}) {
    engine::GameObject* o = partObject("drill", 81, cell);
    auto* d = o->addComponent<DrillRS>();
    engine::GameObject* head = engine::GameObject::create("bit");
    head->transform()->setParent(o->transform());
    d->drillHead = head->transform();
    engine::GameObject* tip = engine::GameObject::create("tip");
    tip->transform()->setParent(o->transform());
    d->drillPoint = tip->transform();
    d->drillPointRS = tip->addComponent<DrillPointRS>();
    return d;
  }
  // A drill paired with a core turning at `speed`, in a small area, after its first frame.
  DrillRS* turningDrill(float speed) {
    g.sea.areas.small = field;
    DrillCore* c = core({4, 4});
    g.startPlay();
    DrillRS* d = drill();
    c->speed = speed * 100;
    frames();
    return d;
  }
  static float headTurn(const DrillRS* d) {
    return game::IUtils::angleRoundIn180(d->drillHead->localEulerAngles().x);
  }

  std::shared_ptr<FakeOreArea> field = std::make_shared<FakeOreArea>(0.5f);
};

TEST(DrillRS, DrillsTakeTheListedCoresInOrderAndTheOneLeftOverNeverTurns) {
  Rig r;
  DrillCore* first = r.core({4, 4});
  r.g.startPlay();
  DrillRS* a = r.drill();
  DrillRS* b = r.drill();
  DrillRS* noCell = r.drill(std::nullopt);
  r.frames();
  EXPECT_EQ(a->drillCore.lock().get(), first);
  EXPECT_TRUE(first->isAttachDrillRS);
  EXPECT_EQ(a->gameObject()->name(), "DrillCore_attach");
  for (const DrillRS* d : {b, noCell}) {
    EXPECT_FALSE(d->drillCore.lock());
    EXPECT_EQ(d->gameObject()->name(), "drill");
  }
  first->speed = 1500;
  r.frames(3);
  EXPECT_NEAR(Rig::headTurn(a), 45, 1e-3f) << "15 degrees a frame";
  EXPECT_NEAR(Rig::headTurn(b), 0, 1e-6f);
}

// The draw happens on the frame the timer runs out and then every 30 / speed seconds, whether
// or not the tip bites: the area depletes either way.
TEST(DrillRS, AboveSpeedTenItDrawsFromTheAreaEveryThirtyOverSpeedSecondsTouchingOrNot) {
  struct Case {
    float speed;
    bool touching;
    int picksIn10s;
    float turnPerFrame;
  };
  const Case cases[] = {
      {15, true, 5, 15},    // one every 2 s
      {15, false, 5, 15},   // the same draws with the tip in open water
      {30, false, 10, 30},  // one a second
      {10, true, 0, 10},    // the head turns, nothing is drawn
      {-20, true, 0, -20},  // turning backwards draws nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "speed " << c.speed << (c.touching ? " on the floor" : " in water"));
    Rig r;
    DrillRS* d = r.turningDrill(c.speed);
    const std::shared_ptr<FakeOreArea>& field = r.field;
    d->drillPointRS->isTouchTerrain = c.touching;
    EXPECT_NEAR(Rig::headTurn(d), c.turnPerFrame, 1e-3f);
    const int before = field->picks;
    EXPECT_EQ(before, c.picksIn10s > 0 ? 1 : 0) << "the first draw comes at once";
    r.frames(500);  // 10 s
    EXPECT_NEAR(field->picks - before, c.picksIn10s, 1);
    if (c.picksIn10s > 0) EXPECT_NEAR(d->timer, 30 / c.speed, 30 / c.speed + kDt);
  }
}

TEST(DrillRS, TheDrawComesFromTheSmallAreaElseTheLargeAreaElseItIsStone) {
  struct Case {
    const char* name;
    bool areas, small, large, smallHasOre;
    const char* expect;  // "small", "large" or a block name
  };
  const Case cases[] = {
      {"in a small area inside a large one", true, true, true, true, "small"},
      {"in a large area only", true, false, true, true, "large"},
      {"outside every area", true, false, false, true, "stone"},
      {"the ship's sea has no areas (no career)", false, false, false, true, "stone"},
      {"an area with nothing left to give", true, true, false, false, "stone"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig r;
    const game::IBlockRegistry& registry = r.g.engine.getBlocksManager();
    const game::Block* copper = registry.getBlockByName("copperOre");
    const game::Block* iron = registry.getBlockByName("ironOre");
    ASSERT_TRUE(copper && iron);
    r.g.sea.withAreas = c.areas;
    if (c.small) r.g.sea.areas.small = std::make_shared<FakeOreArea>(0.5f, c.smallHasOre ? copper : nullptr);
    if (c.large) r.g.sea.areas.large = std::make_shared<FakeOreArea>(0.5f, iron);
    const game::Block* unit = DrillRS::drawUnit(r.g.sea, registry);
    ASSERT_TRUE(unit);
    const std::string want = c.expect;
    if (want == "small")
      EXPECT_EQ(unit, copper);
    else if (want == "large")
      EXPECT_EQ(unit, iron);
    else
      EXPECT_EQ(unit, registry.getBlockByName(want));
    if (c.small && c.large) EXPECT_EQ(r.g.sea.areas.large->picks, 0) << "the large area keeps its ore";
  }
}

TEST(DrillRS, CustomButtonOneSwitchesASelectedDrillAndAStoppedDrillNeitherTurnsNorDraws) {
  Rig r;
  DrillRS* d = r.turningDrill(30);
  const std::shared_ptr<FakeOreArea>& field = r.field;
  EXPECT_TRUE(d->isOpen);
  r.panel.OnCustom1ButtonClick.raise();
  EXPECT_TRUE(d->isOpen) << "not selected: the press is for another part";
  Rig::select(d);
  r.panel.OnCustom1ButtonClick.raise();
  EXPECT_FALSE(d->isOpen);
  EXPECT_EQ(r.panel.custom1, game::ILang::get("Open", "menu"));
  const float turned = Rig::headTurn(d);
  const int picks = field->picks;
  r.frames(100);
  EXPECT_FLOAT_EQ(Rig::headTurn(d), turned);
  EXPECT_EQ(field->picks, picks);
  r.panel.OnCustom1ButtonClick.raise();
  EXPECT_TRUE(d->isOpen);
  EXPECT_EQ(r.panel.custom1, game::ILang::get("Stop", "menu"));
  r.frames(51);  // the second that was left when it stopped
  EXPECT_GT(field->picks, picks);
}

TEST(DrillRS, ADrillWhoseCoreLeftTheHullStopsForGoodAndAFreedCoreLeavesNothingDangling) {
  for (bool freed : {false, true}) {
    SCOPED_TRACE(freed ? "the core's cell freed" : "the core marked deleted, still held");
    Rig r;
    DrillRS* d = r.turningDrill(30);
    const std::shared_ptr<FakeOreArea>& field = r.field;
    game::BlockPtr keep = freed ? nullptr : r.g.engine.getBlockRef({4, 4});
    r.g.engine.removeBlock({4, 4});
    const float turned = Rig::headTurn(d);
    const int picks = field->picks;
    r.frames(100);
    EXPECT_FALSE(d->drillCore.lock()) << "the drill let go of it";
    EXPECT_FLOAT_EQ(Rig::headTurn(d), turned);
    EXPECT_EQ(field->picks, picks);
  }
}

// A tip collider of the given tag for the trigger calls.
struct Touching {
  explicit Touching(const char* tag) : object(engine::GameObject::create(tag)) {
    object->setTag(tag);
    collider = object->addComponent<engine::SphereCollider>();
  }
  engine::GameObject* object;
  engine::SphereCollider* collider;
};

TEST(DrillPointRS, TheTipTouchesWhileAnyFloorColliderIsInsideWhateverElseComesAndGoes) {
  Rig r;
  engine::GameObject* o = engine::GameObject::create("tip");
  auto* tip = o->addComponent<DrillPointRS>();
  r.frames();
  Touching floorA("terrain"), floorB("terrain"), boat("Untagged");
  tip->onTriggerEnter(*floorA.collider);
  EXPECT_TRUE(tip->isTouchTerrain);
  tip->onTriggerEnter(*boat.collider);
  tip->onTriggerExit(*boat.collider);
  EXPECT_TRUE(tip->isTouchTerrain) << "a boat passing by does not lift the tip";
  tip->onTriggerEnter(*floorB.collider);
  tip->onTriggerExit(*floorA.collider);
  EXPECT_TRUE(tip->isTouchTerrain) << "still on the next floor tile";
  tip->onTriggerExit(*floorB.collider);
  EXPECT_FALSE(tip->isTouchTerrain);
  tip->onTriggerExit(*floorB.collider);
  tip->onTriggerEnter(*floorA.collider);
  EXPECT_TRUE(tip->isTouchTerrain) << "a stray exit does not swallow the next touch";
}

TEST(DrillPointRS, OutsidePlayTheTipRemovesItself) {
  Rig r;
  game::World::GameMode = game::World::GameMode_Assembler;
  engine::GameObject* o = engine::GameObject::create("tip");
  o->addComponent<DrillPointRS>();
  r.frames(2);
  EXPECT_FALSE(o->getComponent<DrillPointRS>());
}

}  // namespace
