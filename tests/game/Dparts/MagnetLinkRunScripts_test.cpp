// The magnet (search, snap, carrying, release, cooldown), the link part's followers and the
// parent follow itself, on small bodies made by hand in a play scene of its own sea run.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeColliders.h"
#include "game/Dparts/Dpart.h"
#include "game/Dparts/DpartParent.h"
#include "game/Dparts/RunScripts/LinkRS.h"
#include "game/Dparts/RunScripts/MagneticConnector.h"
#include "game/Dparts/RunScripts/MagneticConnectorRS.h"
#include "game/Dparts/RunScripts/PartPanel.h"
#include "game/Dparts/RunScripts/PropellerRS.h"
#include "game/Dparts/RunScripts/SelectorRS.h"
#include "game/Dparts/RunScripts/SimulateParentFollow.h"
#include "game/Pooler/3D/MainSubmarine.h"
#include "game/Pooler/SeaRun.h"
#include "game/World.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::LogLevel;
using game::MagneticConnector;
using game::SimulateParentFollow;

constexpr float kDt = 0.02f;  // one physics step a frame
// The search takes a bit mask, not a layer number, hence the shift.
constexpr uint32_t kMagnets = 1u << game::MagneticConnectorRS::MAGNET_LAYER;
constexpr int kBodies = 20;  // the bodies' layer, without contacts: magnets that meet stay put

// A physics scene in play mode with a panel whose first custom button the magnets listen to. Tests
// place bodies, hang magnet parts on them and step frames; the magnets' own scripts do the rest.
struct Rig {
  Rig() {
    engine::PhysicsWorld::install(rt).setLayersCollide(kBodies, kBodies, false);
    game::World::GameMode = game::World::GameMode_Freedom;
    game::PartPanel::instance = &panel;
  }
  ~Rig() {
    // The static pointer is cleared before the scene quits, while the panel member is still alive,
    // so it never points at a destroyed panel.
    game::PartPanel::instance = nullptr;
    rt.quit();
    game::World::GameMode = 0;
  }
  // A body without gravity holding one magnet part: the part's root carries the run-script,
  // its "poles" child the magnet and a small sphere.
  MagneticConnector* magnetOn(engine::GameObject* body, glm::vec3 local = {}) {
    engine::GameObject* part = engine::GameObject::create("magnetic_connector");
    part->transform()->setParent(body->transform(), false);
    part->transform()->setLocalPosition(local);
    engine::GameObject* poles = engine::GameObject::create("poles");
    poles->transform()->setParent(part->transform(), false);
    poles->addComponent<engine::SphereCollider>()->setRadius(0.05f);
    auto* magnet = poles->addComponent<MagneticConnector>();
    // Only the mask is set here. The layer of the "poles" object is left to the scripts, and the
    // snap test checks that it has become the magnet layer after one frame.
    magnet->targetLayer = kMagnets;
    part->addComponent<game::MagneticConnectorRS>()->magneticConnector = magnet;
    return magnet;
  }
  engine::GameObject* body(const std::string& name, glm::vec3 at) {
    engine::GameObject* o = engine::GameObject::create(name);
    o->transform()->setPosition(at);
    o->setLayer(kBodies);
    auto* rb = o->addComponent<engine::Rigidbody>();
    // Without gravity, a velocity seen in a test comes from the magnets alone.
    rb->setUseGravity(false);
    return o;
  }
  void frames(int n = 1) { rt.runFrames(n, kDt); }

  game::SeaRun run;
  engine::Runtime rt;
  game::PartPanel panel;
};

float gap(const MagneticConnector* a, const MagneticConnector* b) {
  return glm::distance(a->transform()->position(), b->transform()->position());
}

TEST(MagneticConnector, SnapsAtExactlyTheSnapDistanceAndPullsFromFurther) {
  struct Case {
    float distance;
    bool snaps;
  };
  // The limit itself counts as snapping: 0.5 connects, 0.6 does not. At 4.9 the magnets still find
  // each other and pull, so the search reaches far beyond the snap distance.
  for (const Case c : {Case{0.5f, true}, Case{0.6f, false}, Case{4.9f, false}}) {
    Rig rig;
    engine::GameObject* left = rig.body("left", {0, 0, 0});
    engine::GameObject* right = rig.body("right", {c.distance, 0, 0});
    MagneticConnector* a = rig.magnetOn(left);
    MagneticConnector* b = rig.magnetOn(right);
    rig.frames();
    EXPECT_EQ(a->isConnected, c.snaps) << c.distance;
    EXPECT_EQ(b->isConnected, c.snaps) << c.distance;
    EXPECT_EQ(a->gameObject()->layer(), game::MagneticConnectorRS::MAGNET_LAYER);
    if (c.snaps) {
      EXPECT_EQ(a->connectedTarget.get(), b);
      EXPECT_EQ(b->connectedTarget.get(), a);
      // The bodies began 0.5 apart, so connecting also has to close the gap, not just set the
      // flags.
      EXPECT_LT(gap(a, b), 1e-4f);
    } else {
      // The left body sits at x = 0 and the right one at a positive x, so attraction means a
      // positive x velocity on the left and a negative one on the right.
      EXPECT_GT(left->getComponent<engine::Rigidbody>()->velocity().x, 0) << "pulled toward the other";
      EXPECT_LT(right->getComponent<engine::Rigidbody>()->velocity().x, 0);
    }
  }
}

// The carrier is chosen by the body's name, not by who calls SnapTo: both directions must end with
// the follow script on the parked body, aimed at the submarine's magnet.
TEST(MagneticConnector, TheSubmarineCarriesTheParkedBodyWhicheverMagnetSnaps) {
  for (const bool subSnaps : {true, false}) {
    Rig rig;
    testing_support::LogCapture log;
    engine::GameObject* sub = rig.body(MagneticConnector::kSubmarineName, {0, 0, 0});
    engine::GameObject* parked = rig.body("parked ship", {1, 0, 0});
    MagneticConnector* ours = rig.magnetOn(sub, {0.5f, 0, 0});
    MagneticConnector* theirs = rig.magnetOn(parked, {-0.2f, 0, 0});
    // The magnets stand at x = 0.5 and 1 - 0.2 = 0.8, only 0.3 apart, so the first frame would
    // snap them by itself and the test could not choose the side that does it.
    ours->canConnect = theirs->canConnect = false;  // held off while the test aims
    rig.frames();
    // No frame runs between freeing the magnets and the call, so the connection checked below is
    // the one made by SnapTo.
    ours->canConnect = theirs->canConnect = true;
    if (subSnaps)
      ours->SnapTo(*theirs);
    else
      theirs->SnapTo(*ours);
    EXPECT_TRUE(log.contains("磁吸连接成功！", LogLevel::Info));
    ASSERT_TRUE(ours->isConnected && theirs->isConnected);
    auto* follow = parked->getComponent<SimulateParentFollow>();
    ASSERT_TRUE(follow) << "subSnaps " << subSnaps;
    EXPECT_EQ(follow->targetParent.get(), ours->transform());
    EXPECT_FALSE(sub->getComponent<SimulateParentFollow>()) << "the submarine follows nothing";

    // The submarine sails and turns; the parked body keeps its place against the magnet.
    rig.frames();
    // Measured in the magnet's own space, where the parked body's place should stay constant
    // however the submarine moves or turns. World positions would differ after the move.
    const glm::vec3 held = ours->transform()->inverseTransformPoint(parked->transform()->position());
    sub->transform()->setPosition({3, 1, -2});
    sub->transform()->setEulerAngles({0, 90, 0});
    rig.frames(5);
    EXPECT_LT(gap(ours, theirs), 1e-3f) << "subSnaps " << subSnaps;
    EXPECT_LT(glm::distance(ours->transform()->inverseTransformPoint(parked->transform()->position()), held),
              1e-3f);
  }
}

// Runs through the whole release: the press, the dropped follow, a cooldown that outlasts contact,
// the new snap and the end of the button subscription. The steps build on each other, so their
// order matters.
TEST(MagneticConnector, CustomButton1ReleasesWhicheverPartIsSelectedThenBothCoolDown) {
  Rig rig;
  testing_support::LogCapture log;
  engine::GameObject* sub = rig.body(MagneticConnector::kSubmarineName, {0, 0, 0});
  engine::GameObject* parked = rig.body("parked ship", {0.3f, 0, 0});
  MagneticConnector* ours = rig.magnetOn(sub);
  MagneticConnector* theirs = rig.magnetOn(parked);

  // A propeller part, selected: the press is its on/off switch, and it still releases the magnet.
  engine::GameObject* prop = engine::GameObject::create("propeller");
  game::Dpart propPart(7, nullptr);
  prop->addComponent<game::DpartParent>()->init(&propPart);
  auto* selector = prop->addComponent<game::SelectorRS>();
  auto* propeller = prop->addComponent<game::PropellerRS>();
  rig.frames();
  ASSERT_TRUE(ours->isConnected);
  // The selection is on the propeller and not on a magnet part, so the magnets must react to the
  // button without being selected.
  selector->setMainSelecting(true);
  rig.panel.OnCustom1ButtonClick.raise();
  EXPECT_FALSE(propeller->isOpen);
  EXPECT_FALSE(ours->isConnected);
  EXPECT_FALSE(theirs->isConnected);
  EXPECT_FALSE(ours->connectedTarget || theirs->connectedTarget);
  EXPECT_FALSE(ours->canConnect || theirs->canConnect);
  EXPECT_TRUE(
      log.contains(std::string(MagneticConnector::kSubmarineName) + " 进入冷却期：5 秒", LogLevel::Info));
  EXPECT_TRUE(log.contains("parked ship 进入冷却期：5 秒", LogLevel::Info));
  // The follow script is checked a frame after the release, whereas the connection flags above are
  // already clear when the raise returns.
  rig.frames();
  EXPECT_FALSE(parked->getComponent<SimulateParentFollow>()) << "the release drops the follow it added";

  // Touching, but cooling down for 5 s of game time.
  ours->transform()->setPosition(theirs->transform()->position());
  rig.frames(240);  // 4.82 s since the release
  EXPECT_FALSE(ours->isConnected);
  EXPECT_FALSE(log.contains("冷却结束", LogLevel::Info));
  // Now 1 + 240 + 15 = 256 frames have passed since the release, or 5.12 s, just past the 5 s
  // limit.
  rig.frames(15);
  EXPECT_TRUE(log.contains("parked ship 冷却结束，允许重新连接", LogLevel::Info));
  EXPECT_TRUE(ours->isConnected) << "free again, the two snap";

  // A magnet part that goes stops hearing the button.
  const size_t handlers = rig.panel.OnCustom1ButtonClick.size();
  // The magnet sits on "poles", while the run-script is on the parent, so the parent is the object
  // to destroy.
  engine::destroy(ours->transform()->parent()->gameObject());
  rig.frames();
  EXPECT_EQ(rig.panel.OnCustom1ButtonClick.size(), handlers - 1);
  rig.panel.OnCustom1ButtonClick.raise();  // reaches no freed script
}

TEST(MagneticConnector, ACarriedBodyIsLetGoAtRestNotWithTheFallItGatheredWhileHeld) {
  Rig rig;
  engine::GameObject* sub = rig.body(MagneticConnector::kSubmarineName, {0, 0, 0});
  engine::GameObject* parked = rig.body("parked ship", {0.3f, 0, 0});
  // Only the parked body has weight here, so any speed it gathers while carried comes from
  // gravity.
  parked->getComponent<engine::Rigidbody>()->setUseGravity(true);
  MagneticConnector* ours = rig.magnetOn(sub);
  rig.magnetOn(parked);
  rig.frames(50);  // a second held against its weight
  ASSERT_TRUE(ours->isConnected);
  ours->Detach();
  rig.frames();
  // With gravity at 9.81, one 0.02 s step adds about 0.2, which fits under 0.25; a full second of
  // stored fall would be nearly 10.
  EXPECT_LT(glm::length(parked->getComponent<engine::Rigidbody>()->velocity()), 0.25f)
      << "one step of falling, not a second of it";
}

TEST(MagneticConnector, WithoutABodyItLogsAndStaysOff) {
  Rig rig;
  testing_support::LogCapture log;
  engine::GameObject* loose = engine::GameObject::create("loose");
  // The chain upward is "poles", the part, then "loose", and none of them has a Rigidbody.
  MagneticConnector* magnet = rig.magnetOn(loose);
  rig.frames();
  EXPECT_TRUE(log.contains("错误：磁吸盘的父级链中找不到Rigidbody！"));
  EXPECT_FALSE(magnet->enabled());
}

TEST(MagneticConnector, TwoMagnetsOfOneBodyLeaveEachOtherAlone) {
  Rig rig;
  engine::GameObject* sub = rig.body(MagneticConnector::kSubmarineName, {0, 0, 0});
  // These two are 0.4 apart, inside the snap distance, so only their shared body can keep them
  // from connecting.
  MagneticConnector* a = rig.magnetOn(sub, {-0.2f, 0, 0});
  MagneticConnector* b = rig.magnetOn(sub, {0.2f, 0, 0});
  rig.frames(5);
  EXPECT_FALSE(a->isConnected || b->isConnected);
  // Exact comparison on purpose: no force at all may act, since even a tiny pull between magnets
  // of one body would make the submarine push itself along.
  EXPECT_EQ(sub->transform()->position(), glm::vec3(0.0f));
  EXPECT_EQ(sub->getComponent<engine::Rigidbody>()->velocity(), glm::vec3(0.0f));
}

// The submarine with parts of the given uids; the first part's root holds a moving piece with
// the link script, linked to `linked`.
struct LinkRig : Rig {
  LinkRig(const std::vector<int>& uids, const std::vector<int>& linked) {
    engine::GameObject* body = engine::GameObject::create("3D MainSubmarine");
    body->addComponent<engine::Rigidbody>()->setUseGravity(false);
    body->addComponent<game::MainSubmarine>();
    for (int uid : uids) parts.push_back(addPart(body, uid));
    parts.front()->linkedUid = linked;
    engine::GameObject* piece = engine::GameObject::create("table");
    piece->transform()->setParent(parts.front()->getDpartObject()->transform(), false);
    piece->transform()->setLocalPosition({0, 0.2f, 0});
    link = piece->addComponent<game::LinkRS>();
  }
  game::Dpart* addPart(engine::GameObject* under, int uid) {
    // Held through pointers so that a part's address survives growth of the vector; the scene
    // objects and `parts` keep raw pointers to it.
    owned.push_back(std::make_unique<game::Dpart>(0, nullptr));
    game::Dpart* part = owned.back().get();
    part->uid = uid;
    engine::GameObject* o = engine::GameObject::create("part " + std::to_string(uid));
    o->transform()->setParent(under ? under->transform() : nullptr, false);
    o->transform()->setLocalPosition({static_cast<float>(uid), 0, 0});
    // Ties both directions: the object learns its part here, and the part learns its object on the
    // next line. Finding a part by uid and then moving its object needs both.
    o->addComponent<game::DpartParent>()->init(part);
    part->dpartObject = o;
    return part;
  }
  static bool follows(const game::Dpart* part) {
    return part->getDpartObject()->getComponent<SimulateParentFollow>() != nullptr;
  }
  std::vector<std::unique_ptr<game::Dpart>> owned;
  std::vector<game::Dpart*> parts;
  game::LinkRS* link;
};

TEST(LinkRS, TwoFramesInTheLinkedPartsOfTheSubmarineFollowTheLinkPiece) {
  // Each uid covers a case: 1 is the link part itself, 2 an ordinary target, 4 an inactive one and
  // 9 a part elsewhere. Part 3 is on the submarine but not listed. Indexes run one lower, so
  // parts[1] is uid 2.
  LinkRig rig({1, 2, 3, 4}, {1, 2, 4, 9});
  game::Dpart* outside = rig.addPart(nullptr, 9);    // uid 9 is not on the submarine
  rig.parts[3]->getDpartObject()->setActive(false);  // inactive parts are linked too
  rig.frames(2);
  EXPECT_FALSE(LinkRig::follows(rig.parts[1])) << "not before the second frame has passed";
  rig.frames();
  EXPECT_TRUE(LinkRig::follows(rig.parts[1]));
  EXPECT_TRUE(LinkRig::follows(rig.parts[3]));
  EXPECT_FALSE(LinkRig::follows(rig.parts[2])) << "not linked";
  EXPECT_FALSE(LinkRig::follows(rig.parts[0])) << "the link part itself";
  EXPECT_FALSE(LinkRig::follows(outside)) << "outside the submarine";
  EXPECT_EQ(rig.parts[1]->getDpartObject()->getComponent<SimulateParentFollow>()->targetParent.get(),
            rig.link->transform());

  // The piece turns a quarter about Y: the follower swings round it, keeping its distance.
  engine::Transform* follower = rig.parts[1]->getDpartObject()->transform();
  const glm::vec3 before = rig.link->transform()->inverseTransformPoint(follower->position());
  rig.link->transform()->setLocalEulerAngles({0, 90, 0});
  rig.frames();
  EXPECT_LT(glm::distance(rig.link->transform()->inverseTransformPoint(follower->position()), before), 1e-4f);
  // A quarter turn about Y takes +x to -z, so the offset (1, -0.2, 0) from the piece becomes (0,
  // -0.2, -1).
  EXPECT_NEAR(follower->position().z, -1, 1e-4f) << "part 2 sat 1 along +x from the piece";
}

TEST(LinkRS, APartWithoutLinksOrOutsidePlayLinksNothing) {
  {
    LinkRig rig({1, 2}, {});
    // One frame more than the three after which links appear in the test above, so a missing
    // follow is not just a late one.
    rig.frames(4);
    EXPECT_FALSE(LinkRig::follows(rig.parts[1]));
  }
  {
    LinkRig rig({1, 2}, {2});
    // The base rig has already chosen the play mode, so the change comes after construction but
    // before the first frame. Part 2 is linked, which leaves the mode as the only reason for no
    // follow.
    game::World::GameMode = game::World::GameMode_Assembler;
    rig.frames(4);
    EXPECT_FALSE(LinkRig::follows(rig.parts[1]));
  }
}

TEST(SimulateParentFollow, WithoutATargetItLogsAndTurnsOff) {
  Rig rig;
  testing_support::LogCapture log;
  // The target is left unset, and the first frame must report that and disable the component.
  auto* follow = engine::GameObject::create("follower")->addComponent<SimulateParentFollow>();
  rig.frames();
  EXPECT_TRUE(log.contains("请指定 Target Parent (物体 A)！"));
  EXPECT_FALSE(follow->enabled());
}

}  // namespace
