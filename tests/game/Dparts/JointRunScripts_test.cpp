// The joint run-scripts on small hand-made parts: the limit clamp, the joystick and steering
// steps, the gate, the claw's mirrored jaw and the telescopic rod's overflow.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/Dparts/Dpart.h"
#include "game/Dparts/DpartParent.h"
#include "game/Dparts/RunScripts/ClawRS.h"
#include "game/Dparts/RunScripts/PartPanel.h"
#include "game/Dparts/RunScripts/Rotation2RS.h"
#include "game/Dparts/RunScripts/RotationRS.h"
#include "game/Dparts/RunScripts/SelectorRS.h"
#include "game/Dparts/RunScripts/TelescopicRS.h"
#include "game/Pooler/SeaRun.h"
#include "game/Utils/IJoystick.h"
#include "game/Utils/IUtils.h"
#include "game/World.h"

namespace {

using game::RotationJoint;
using game::SelectorRS;
using game::Vornak::IJoystick;

// A stick step is deflection times speed times this frame time: half a stick at speed 100 gives
// 0.5 * 100 * 0.02 = 1 degree a frame.
constexpr float kDt = 0.02f;

// A panel whose three sticks the test sets by hand.
struct StickPanel : game::PartPanel {
  engine::Handle<IJoystick> sticks[3];
  IJoystick* GetJoystick1() const override { return sticks[0].get(); }
  IJoystick* GetJoystick2() const override { return sticks[1].get(); }
  IJoystick* GetJoystick3() const override { return sticks[2].get(); }
};

// A play scene of its own sea run with the panel; parts are roots with a selector and one
// script, their pieces children made by the test.
struct Rig {
  // Sets the game mode and the panel instance, which are both static, so only one Rig can be alive
  // at a time. The tests that loop over cases make a new one in each pass.
  Rig() {
    engine::PhysicsWorld::install(rt);
    game::World::GameMode = game::World::GameMode_Freedom;
    for (auto& s : panel.sticks) s = engine::GameObject::create("stick")->addComponent<IJoystick>();
    game::PartPanel::instance = &panel;
  }
  // The panel pointer is cleared before the runtime quits, so nothing that runs during the
  // shutdown can reach the panel through it.
  ~Rig() {
    game::PartPanel::instance = nullptr;
    rt.quit();
    game::World::GameMode = 0;
  }
  // Builds a part without a model and binds it to a new root object. The selector goes on before
  // the script, so it is already there when the script is added. The kind is only the id given to
  // the Dpart.
  template <class T>
  T* part(int kind = 88) {
    parts.push_back(std::make_unique<game::Dpart>(kind, nullptr));
    engine::GameObject* o = engine::GameObject::create("part");
    o->addComponent<game::DpartParent>()->init(parts.back().get());
    o->addComponent<SelectorRS>();
    return o->addComponent<T>();
  }
  // Sets the parent first, so position and angles count as local to it. A null parent leaves the
  // piece a root.
  static engine::Transform* piece(engine::Transform* parent, glm::vec3 euler = {}, glm::vec3 pos = {}) {
    engine::GameObject* o = engine::GameObject::create("piece");
    o->transform()->setParent(parent);
    o->transform()->setLocalPosition(pos);
    o->transform()->setLocalEulerAngles(euler);
    return o->transform();
  }
  // After the first frame: a selector's start clears its selection.
  static void select(engine::Component* script, bool on = true) {
    script->gameObject()->getComponent<SelectorRS>()->setMainSelecting(on);
  }
  // Sticks are numbered from 1 here, as in the panel's getters, hence the n - 1.
  void stick(int n, float x, float y, bool held = true) {
    IJoystick* s = panel.sticks[n - 1].get();
    s->x = x;
    s->y = y;
    s->isPointed = held;
  }
  void frames(int n = 1) { rt.runFrames(n, kDt); }

  // Declared first, so the sea run exists before the runtime and is destroyed after it.
  game::SeaRun run;
  engine::Runtime rt;
  StickPanel panel;
  // Owns the parts whose raw pointers were handed to DpartParent. As the last member it is
  // destroyed first, which works because the destructor has already quit the runtime by then.
  std::vector<std::unique_ptr<game::Dpart>> parts;
};

// The engine reports angles in [0, 360), so a head at -30 reads as 330 in the expectations below.
float zAngle(const engine::Transform* t) { return t->localEulerAngles().z; }

TEST(RotationJoint, TheLimitClampWrapsIntoPlusMinus180FirstAndNoLimitKeepsTheRawAngle) {
  struct Case {
    const char* name;
    float angle;
    RotationJoint::Limit limit;
    float expected;
  };
  // Two values make a limit, lower bound first. With one, 300 turns into -60 and is raised to -30;
  // with an empty or three-value limit the angle comes back unwrapped, so 360.5 stays 360.5.
  const Case cases[] = {
      {"350 - 50 wraps to -60 and clamps to the lower bound", 300, {-30, 30}, -30},
      {"355 wraps to -5 inside the limit", 355, {-30, 30}, -5},
      {"200 wraps to -160: the lower bound is tested first", 200, {-30, 30}, -30},
      {"40 clamps to the upper bound", 40, {-30, 30}, 30},
      {"no limit: above 360 stays", 360.5f, {}, 360.5f},
      {"no limit: below 0 stays", -0.5f, {}, -0.5f},
      {"a limit of three values is none", 300, {-30, 0, 30}, 300},
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(RotationJoint::rotatelimit(c.angle, c.limit), c.expected) << c.name;

  // The axis works as a selector: the component where it holds an exact 1 is returned, here z. An
  // axis without an exact 1 gives 0, so the scripts' axes have to be unit vectors along x, y or z.
  EXPECT_EQ(RotationJoint::getVector3Component({1, 2, 3}, {0, 0, 1}), 3);
  EXPECT_EQ(RotationJoint::getVector3Component({1, 2, 3}, {1, 1, 0}), 1)
      << "the first exact 1 names the angle";
  EXPECT_EQ(RotationJoint::getVector3Component({1, 2, 3}, {0.5f, 0, 0}), 0) << "the comparison is exact";
}

TEST(RotationRS, AStickStepStartsFromTheEngineReportedAngle) {
  struct Case {
    const char* name;
    float start;  // the head's local z, as the engine reports it in [0, 360)
    RotationJoint::Limit limit;
    float y, speed;
    float expected;  // read back after one frame
  };
  // The other rows go the same way. Down from 350 is 350 + 50 = 400, wrapped to 40 and clamped to
  // 30. The small step gives 351, which is -9 and inside the limit. Without a limit 359.5 + 1 =
  // 360.5 is set as it is and reads back as 0.5.
  const Case cases[] = {
      // Stick up lowers the head angle: 350 - 0.02 * 0.5 * 5000 = 300, wrapped -60, clamped -30.
      {"up against [-30, 30] from 350", 350, {-30, 30}, 0.5f, 5000, 330},
      {"down against [-30, 30] from 350", 350, {-30, 30}, -0.5f, 5000, 30},
      {"small step inside the limit", 350, {-30, 30}, -0.5f, 100, 351},
      {"no limit, across 360", 359.5f, {}, -0.5f, 100, 0.5f},
  };
  for (const Case& c : cases) {
    Rig rig;
    auto* joint = rig.part<game::RotationRS>();
    joint->headTransform = Rig::piece(joint->transform(), {0, 0, c.start});
    joint->headAxis = {0, 0, 1};
    joint->headRotateLimit = c.limit;
    joint->headSpeed = c.speed;
    rig.frames();
    Rig::select(joint);
    rig.stick(1, 0, c.y);
    rig.frames();
    EXPECT_NEAR(zAngle(joint->headTransform.get()), c.expected, 1e-3f) << c.name;
    // The script keeps the angles it read at the start of the step, not the result, so this still
    // shows the starting angle after the head has moved.
    EXPECT_NEAR(joint->headEulerAngles.z, c.start, 1e-3f) << c.name << ": the angles read are kept";
  }
}

TEST(RotationRS, NothingMovesUnlessThePartIsSelectedAndItsStickHeld) {
  struct Case {
    const char* name;
    bool selected, held;
    bool moves;
  };
  const Case cases[] = {
      {"selected and held", true, true, true},
      {"stick released", true, false, false},
      {"not selected", false, true, false},
  };
  for (const Case& c : cases) {
    Rig rig;
    auto* joint = rig.part<game::RotationRS>();
    joint->headTransform = Rig::piece(joint->transform());
    joint->baseTransform = Rig::piece(joint->transform());
    joint->headAxis = {0, 0, 1};
    joint->baseAxis = {0, 1, 0};
    joint->headSpeed = joint->baseSpeed = 100;
    rig.frames();
    Rig::select(joint, c.selected);
    // One stick drives both pieces: y turns the head with its sign reversed and x turns the base.
    // Both move 1 degree a frame, so three frames give 3.
    rig.stick(1, 0.5f, -0.5f, c.held);
    rig.frames(3);
    EXPECT_EQ(zAngle(joint->headTransform.get()) != 0, c.moves) << c.name;
    EXPECT_EQ(joint->baseTransform->localEulerAngles().y != 0, c.moves) << c.name;
    // In the other cases the checks above already demand an angle of exactly 0.
    if (c.moves) {
      EXPECT_NEAR(zAngle(joint->headTransform.get()), 3, 1e-3f) << "stick down raises the head";
      EXPECT_NEAR(joint->baseTransform->localEulerAngles().y, 3, 1e-3f) << "stick right raises the base";
    }
  }

  // Outside play the script stays idle whatever the panel says.
  Rig rig;
  auto* joint = rig.part<game::RotationRS>();
  joint->headTransform = Rig::piece(joint->transform());
  joint->headAxis = {0, 0, 1};
  joint->headSpeed = 100;
  // Switched after the Rig set play mode but before the first frame, so the script never runs a
  // frame in play.
  game::World::GameMode = game::World::GameMode_Assembler;
  rig.stick(1, 0, -0.5f);
  rig.frames(2);
  EXPECT_EQ(zAngle(joint->headTransform.get()), 0);
}

TEST(Rotation2RS, EachStageTurnsOnlyWhileItsOwnStickIsHeld) {
  Rig rig;
  auto* joint = rig.part<game::Rotation2RS>();
  engine::Transform* pieces[4];
  // All four pieces rest at 10, so any piece that turns shows as a departure from 10.
  for (auto*& p : pieces) p = Rig::piece(joint->transform(), {0, 0, 10});
  joint->base1Transform = pieces[0];
  joint->head1Transform = pieces[1];
  joint->base2Transform = pieces[2];
  joint->head2Transform = pieces[3];
  joint->base1Axis = joint->head1Axis = joint->base2Axis = joint->head2Axis = {0, 0, 1};
  joint->base1Speed = joint->head1Speed = joint->base2Speed = joint->head2Speed = 100;
  rig.frames();
  Rig::select(joint);
  rig.stick(1, 0.5f, 0, true);
  // Pushed just as far as stick 1 but not held, so the held flag alone keeps the second stage
  // still.
  rig.stick(2, 0.5f, 0, false);
  rig.frames();
  EXPECT_NEAR(zAngle(pieces[0]), 11, 1e-3f);
  EXPECT_NEAR(zAngle(pieces[2]), 10, 1e-3f) << "stick 2 is not held";
  EXPECT_FLOAT_EQ(joint->startBase2Angles, 10) << "rest angles are read at start";

  rig.stick(1, 0.5f, 0, false);
  rig.stick(2, 0, 0.5f, true);
  // Stick 2 up lowers the second head by 1 degree, from 10 to 9, while the first base stays at the
  // 11 it reached before.
  rig.frames();
  EXPECT_NEAR(zAngle(pieces[0]), 11, 1e-3f);
  EXPECT_NEAR(zAngle(pieces[3]), 9, 1e-3f);
  // The first head never moves, since stick 1 had no y deflection in either frame.
  EXPECT_NEAR(zAngle(pieces[1]), 10, 1e-3f);
}

TEST(RotationRS, AfterASteeringCallTheFirstStickFrameOfThatPieceMovesNothing) {
  Rig rig;
  auto* joint = rig.part<game::RotationRS>();
  joint->headTransform = Rig::piece(joint->transform(), {0, 0, 5});
  joint->baseTransform = Rig::piece(joint->transform());
  joint->headAxis = {0, 0, 1};
  joint->baseAxis = {0, 1, 0};
  joint->headSpeed = 20;
  joint->baseSpeed = 100;
  rig.frames();  // start: rest angle 5
  ASSERT_FLOAT_EQ(joint->startHeadAngles, 5);

  // Steering toward 10 from rest, i.e. 15, at half the head's speed: 0.5 * 20 * 0.02 = 0.2.
  joint->setHeadAngle(10);
  // The steering call moves the head itself, without waiting for a frame, and closes the head's
  // gate to the stick.
  EXPECT_NEAR(zAngle(joint->headTransform.get()), 5.2f, 1e-4f);
  EXPECT_FALSE(joint->enableHeadContron);

  Rig::select(joint);
  rig.stick(1, 0.5f, -0.5f);
  // The first held frame finds the head's gate closed and does nothing but open it. The base was
  // never steered, so the same frame turns it by 0.5 * 100 * 0.02 = 1.
  rig.frames();
  EXPECT_NEAR(zAngle(joint->headTransform.get()), 5.2f, 1e-4f) << "the gate only reopens";
  EXPECT_NEAR(joint->baseTransform->localEulerAngles().y, 1, 1e-4f) << "the base's gate stayed open";
  // With the gate open again the stick turns the head by 0.5 * 20 * 0.02 = 0.2, from 5.2 to 5.4.
  rig.frames();
  EXPECT_NEAR(zAngle(joint->headTransform.get()), 5.4f, 1e-4f);

  // A joint without a head ignores steering of it; the base's call always closes its gate.
  joint->headTransform = {};
  joint->setHeadAngle(30);
  // The stick frames above had reopened this gate, so finding it open shows that the call without
  // a head left it alone.
  EXPECT_TRUE(joint->enableHeadContron);
  joint->baseTransform = {};
  joint->setBaseAngle(30);
  EXPECT_FALSE(joint->enableBaseContron);
}

TEST(RotationJoint, TheSteeringStepSlowsNearTheTargetSnapsAndLeavesTinyDifferencesAlone) {
  // Target 10, speed 10 per second: a full step is 0.2, a fifth 0.04.
  struct Case {
    const char* name;
    float from, expected;
  };
  // The difference d is the target minus the angle wrapped into plus or minus 180. From 10.5 it is
  // -0.5, taken as 359.5, so it does not count as near and the piece goes back by the full 0.2 to
  // 10.3. From 9.5 it is 0.5, near enough to slow the step to 0.04.
  const Case cases[] = {
      {"d = 0.05: still", 9.95f, 9.95f},
      {"d = 0.15: snaps", 9.85f, 10},
      {"d = 0.5: a fifth of the speed", 9.5f, 9.54f},
      {"d = 2: full speed", 8, 8.2f},
      {"d = 359.5: full speed the negative way", 10.5f, 10.3f},
      {"from 350 (read -10): d = 20, up", 350, 350.2f},
  };
  Rig rig;
  auto* joint = rig.part<game::RotationRS>();
  rig.frames();  // the frame time the step reads
  for (const Case& c : cases) {
    engine::Transform* t = Rig::piece(joint->transform(), {0, 0, c.from});
    // A rest angle of 0 makes the target plain 10, and the empty braces mean no limit. Each case
    // gets its own piece, so no step builds on an earlier one.
    joint->setAngle(10, t, 0, {}, {0, 0, 1}, 10);
    EXPECT_NEAR(zAngle(t), c.expected, 1e-4f) << c.name;
  }
  // The target is clamped by the limit too: steering to 50 within [-30, 30] settles at 30.
  engine::Transform* t = Rig::piece(joint->transform(), {0, 0, 29.85f});
  // The clamped target 30 is 0.15 away from 29.85, which is within the snapping distance, so a
  // single call lands on it.
  joint->setAngle(50, t, 0, {-30, 30}, {0, 0, 1}, 10);
  EXPECT_NEAR(zAngle(t), 30, 1e-4f);
}

TEST(ClawRS, TheSecondJawMirrorsTheFirstWithinTheMirroredRange) {
  Rig rig;
  auto* claw = rig.part<game::ClawRS>(89);
  claw->headTransform = Rig::piece(claw->transform(), {5, 0, 0});
  // The two jaws start with different x and y angles, so it shows whether the second one takes
  // over the head's.
  claw->head2Transform = Rig::piece(claw->transform(), {0, 30, 0});
  claw->headAxis = {0, 0, 1};
  // The second jaw turns by the negated angle, so the head's range of -40 to 0 becomes 0 to 40 for
  // it.
  claw->headRotateLimit = {-40, 0};
  claw->headSpeed = 1000;  // 10 degrees a frame at full stick
  rig.frames();
  Rig::select(claw);
  struct Step {
    float y;
    int frames;
    float head, jaw;
  };
  // The steps run on one claw, each from where the last one ended. Three more frames from -20
  // would reach -50 but stop at -40; four frames back from -20 would reach 20 but stop at 0.
  const Step steps[] = {
      {0.5f, 2, -20, 20},   // stick up closes both jaws alike
      {0.5f, 3, -40, 40},   // the head stops at -40, the second jaw at 40
      {-0.5f, 2, -20, 20},  // and back
      {-0.5f, 4, 0, 0},     // the head stops at 0
  };
  for (const Step& s : steps) {
    rig.stick(1, 0, s.y);
    rig.frames(s.frames);
    const glm::vec3 head = claw->headTransform->localEulerAngles();
    const glm::vec3 jaw = claw->head2Transform->localEulerAngles();
    // The engine would report -20 as 340, so the angle is wrapped into plus or minus 180 before
    // comparing.
    EXPECT_NEAR(game::IUtils::angleRoundIn180(head.z), s.head, 1e-3f);
    EXPECT_NEAR(game::IUtils::angleRoundIn180(jaw.z), s.jaw, 1e-3f);
    // The second jaw takes the head's other angles, not its own earlier ones.
    EXPECT_NEAR(jaw.x, 5, 1e-3f);
    // The jaw was built with y = 30 and now has the head's 0.
    EXPECT_NEAR(game::IUtils::angleRoundIn180(jaw.y), 0, 1e-3f);
  }
}

TEST(TelescopicRS, MoveApplyClampsBringsThePieceOntoZAndReturnsWhatTheLimitStopped) {
  struct Case {
    const char* name;
    glm::vec3 at;
    float delta;
    std::vector<float> limit;
    float z, rest;
  };
  // The rest is the part of the move that the limit cut off, with its sign: 0.08 + 0.05 = 0.13
  // stops at 0.1 and returns 0.03, while 0.01 - 0.03 = -0.02 stops at 0 and returns -0.02.
  // TelescopicRS passes such a rest on to its second piece.
  const Case cases[] = {
      {"inside the limit", {0, 0, 0.05f}, 0.02f, {0, 0.1f}, 0.07f, 0},
      {"out against the maximum", {0, 0, 0.08f}, 0.05f, {0, 0.1f}, 0.1f, 0.03f},
      {"back from the maximum", {0, 0, 0.1f}, -0.03f, {0, 0.1f}, 0.07f, 0},
      {"in against the minimum", {0, 0, 0.01f}, -0.03f, {0, 0.1f}, 0, -0.02f},
      {"no limit never overflows", {0, 0, 0}, 5, {}, 5, 0},
      {"an off-axis piece is moved onto z", {0.3f, -0.2f, 0.05f}, 0, {0, 0.1f}, 0.05f, 0},
  };
  Rig rig;
  for (const Case& c : cases) {
    engine::Transform* t = Rig::piece(nullptr, {}, c.at);
    EXPECT_NEAR(game::TelescopicRS::MoveApply(t, c.delta, c.limit), c.rest, 1e-6f) << c.name;
    EXPECT_NEAR(t->localPosition().z, c.z, 1e-6f) << c.name;
    // Compared exactly, because x and y are set to 0 and not worked out; this holds even when the
    // delta is 0.
    EXPECT_EQ(t->localPosition().x, 0) << c.name;
    EXPECT_EQ(t->localPosition().y, 0) << c.name;
  }
}

TEST(TelescopicRS, TheSecondPieceTakesWhatTheFirstCannotAndTheFirstMovesBackFirst) {
  Rig rig;
  auto* rod = rig.part<game::TelescopicRS>(90);
  // The first piece starts at its maximum of 0.1, so any outward move overflows from the first
  // frame.
  engine::Transform* first = Rig::piece(rod->transform(), {}, {0, 0, 0.1f});
  // A child of the first piece, so it rides along and its own z counts from there. It starts off
  // the axis, and the first move brings x to 0.
  engine::Transform* second = Rig::piece(first, {}, {0.02f, 0, 0});
  rod->base1Transform = first;
  rod->base2Transform = second;
  rod->base1MoveLimit = {0, 0.1f};
  rod->base2MoveLimit = {0, 0.1f};
  rod->speed = 2;  // 0.02 a frame at full stick
  rig.frames();
  Rig::select(rod);

  // Two frames of 0.02 out: the first piece cannot take any of it, so the second goes from 0 to
  // 0.04.
  rig.stick(1, 0, -0.5f);  // down: out
  rig.frames(2);
  EXPECT_NEAR(first->localPosition().z, 0.1f, 1e-6f);
  EXPECT_NEAR(second->localPosition().z, 0.04f, 1e-6f) << "all of it went to the second piece";
  EXPECT_EQ(second->localPosition().x, 0);

  // Two frames in take the first piece from 0.1 to 0.06. The next four are worth 0.08, of which it
  // can take 0.06 before it stops at 0, and the remaining 0.02 pulls the second piece from 0.04 to
  // 0.02.
  rig.stick(1, 0, 0.5f);  // up: in
  rig.frames(2);
  EXPECT_NEAR(first->localPosition().z, 0.06f, 1e-6f) << "the first piece moves back first";
  EXPECT_NEAR(second->localPosition().z, 0.04f, 1e-6f);
  rig.frames(4);
  EXPECT_NEAR(first->localPosition().z, 0, 1e-6f);
  EXPECT_NEAR(second->localPosition().z, 0.02f, 1e-6f) << "then the second";

  // The deflection stays the same and only the held flag changes, so it is the release that stops
  // the rod.
  rig.stick(1, 0, 0.5f, false);
  rig.frames(2);
  EXPECT_NEAR(second->localPosition().z, 0.02f, 1e-6f) << "a released stick moves nothing";
}

}  // namespace
