// The move, rotate and scale handles and the picking under the pointer, driven through the
// runtime's scripted pointer with a camera looking down +z at the origin.
#include "engine/handles/TransformHandles.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/handles/SceneInteraction.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeColliders.h"
#include "engine/render/Screen.h"

using namespace engine;
using engine::handles::RuntimeEditor;
using engine::handles::Tool;

namespace {

// A camera ten units back on z, one tool object carrying both the handles and the picker, and a
// box at the origin as the active object. The closing frame of SetUp runs the components once
// before a test queries the handles.
class Handles : public ::testing::Test {
 protected:
  void SetUp() override {
    Screen::setHeadlessSize(400, 300);
    PhysicsWorld::install(rt);
    GameObject* cam = GameObject::create("camera");
    cam->transform()->setPosition({0, 0, -10});
    camera = cam->addComponent<Camera>();
    GameObject* tool = GameObject::create("handles");
    handles = tool->addComponent<handles::TransformHandles>();
    handles->camera = camera;
    picker = tool->addComponent<handles::SceneInteraction>();
    picker->camera = camera;
    picker->handles = handles;
    box->addComponent<BoxCollider>();
    editor.selection.setActiveObject(box);
    frame();
  }
  // The size is set through a static call, so it would outlive the fixture if it were not put
  // back.
  void TearDown() override { Screen::setHeadlessSize(1280, 720); }
  glm::vec2 screenOf(glm::vec3 world) const { return glm::vec2(camera->worldToScreenPoint(world)); }
  // Runs one step of 0.02 s, in which feed may set the pointer. Without feed the frame just lets
  // the components catch up with a changed tool, selection or transform.
  void frame(std::function<void(Input&)> feed = {}) {
    rt.runFrames(1, 0.02f, [&](int, Input& in) {
      if (feed) feed(in);
    });
  }
  // Press at from, move to each point, release there.
  void dragPointer(glm::vec2 from, std::vector<glm::vec2> path) {
    // Press, each move and release get a frame of their own, so the press is seen at from before
    // the pointer moves. The release sets no position: it happens at the last point, or at from
    // when the path is empty.
    frame([&](Input& in) {
      in.setMousePosition(from);
      in.setMouseButton(0, true);
    });
    for (glm::vec2 p : path) frame([&](Input& in) { in.setMousePosition(p); });
    frame([&](Input& in) { in.setMouseButton(0, false); });
  }
  float size() const { return glm::length(handles->screenHandle(0).at(1) - handles->screenHandle(0).at(0)); }

  // Declared first, so the runtime exists before editor and box are made by their initializers,
  // and goes after the editor does.
  Runtime rt;
  RuntimeEditor editor;
  Camera* camera = nullptr;
  handles::TransformHandles* handles = nullptr;
  handles::SceneInteraction* picker = nullptr;
  GameObject* box = GameObject::create("box");
};

TEST_F(Handles, MovingAlongAnAxisFollowsThePointerSnapsToUnitsAndIsOneUndoStep) {
  const glm::vec2 grab = screenOf({0.5f, 0, 0});
  ASSERT_EQ(handles->axisAt(grab), 0);
  dragPointer(grab, {screenOf({1.5f, 0, 0}), screenOf({2.8f, 0.4f, 0})});
  // Grabbed at 0.5 and released at 2.8, the box moves 2.3: the offset of the grab from the pivot
  // is kept.
  EXPECT_NEAR(box->transform()->position().x, 2.3f, 1e-2f);  // the pointer passes above the axis
  EXPECT_NEAR(box->transform()->position().y, 0.0f, 1e-4f);
  EXPECT_EQ(editor.undo.undoCount(), 1);

  // Snapping rounds the distance moved, not the position: from about 2.3 the box goes to about
  // 4.3, not to a whole number.
  editor.tools.unitSnapping = true;
  const float before = box->transform()->position().x;
  dragPointer(screenOf({before + 0.5f, 0, 0}), {screenOf({before + 2.1f, 0, 0})});  // +1.6 goes to +2
  EXPECT_NEAR(box->transform()->position().x, before + 2.0f, 1e-4f);
  // One undo for each drag brings the box back to the origin.
  ASSERT_TRUE(editor.undo.undo());
  ASSERT_TRUE(editor.undo.undo());
  EXPECT_NEAR(box->transform()->position().x, 0.0f, 1e-5f);
}

TEST_F(Handles, RotatingTurnsAboutTheAxisAsThePointerGoesRoundTheRing) {
  editor.tools.current = Tool::Rotate;
  frame();
  // The box stays at the origin, so its projection is the ring's centre, and the distance to the
  // first ring point is the radius in pixels that the pointer follows.
  const float r = glm::length(handles->screenHandle(2).at(0) - screenOf({0, 0, 0}));
  const glm::vec2 c = screenOf({0, 0, 0});
  struct Case {
    bool snapping;
    float toDegrees, wantDegrees;
  };
  // The snapped case sweeps 40 degrees but wants 45, so it fails if the setting is ignored.
  for (const Case& k : {Case{false, 90, 90}, Case{true, 40, 45}}) {
    // Back to no rotation, or the turn of the case before would add to this one.
    box->transform()->setRotation(glm::quat(1, 0, 0, 0));
    editor.tools.unitSnapping = k.snapping;
    // The ring of z faces the camera; its first point lies on the x side.
    const glm::vec2 start = handles->screenHandle(2).at(0);
    const glm::vec2 startDir = glm::normalize(start - c);
    ASSERT_EQ(handles->axisAt(start), 2);
    const float a = std::atan2(startDir.y, startDir.x);
    // Turning the pointer the way the ring's points run turns x towards the ring's second axis.
    const glm::vec2 second = handles->screenHandle(2).at(1) - c;
    // The sign of the 2D cross product tells whether the second ring point lies towards larger or
    // smaller atan2 angles from the start.
    const float sense = (startDir.x * second.y - startDir.y * second.x) > 0 ? 1.0f : -1.0f;
    const float to = a + sense * glm::radians(k.toDegrees);
    dragPointer(start, {c + r * glm::vec2(std::cos(to), std::sin(to))});
    const glm::vec3 right = box->transform()->right();
    const glm::vec3 want =
        glm::angleAxis(glm::radians(k.wantDegrees), glm::vec3(0, 0, 1)) * glm::vec3(1, 0, 0);
    const glm::vec3 wantOther =
        glm::angleAxis(glm::radians(-k.wantDegrees), glm::vec3(0, 0, 1)) * glm::vec3(1, 0, 0);
    // The handedness of the ring decides the sign; the angle is what the pointer swept.
    EXPECT_TRUE(glm::length(right - want) < 1e-2f || glm::length(right - wantOther) < 1e-2f)
        << k.toDegrees << ": " << right.x << "," << right.y;
    // A turn about z keeps the right vector in the xy plane; a z part would mean another axis took
    // part.
    EXPECT_NEAR(right.z, 0.0f, 1e-4f);
  }
}

TEST_F(Handles, ScalingStretchesTheObjectAlongItsOwnAxis) {
  editor.tools.current = Tool::Scale;
  box->transform()->setEulerAngles({0, 0, 90});  // its own x points up the screen
  // The handle points are read only after a frame has run with the new tool and rotation.
  frame();
  const glm::vec2 from = handles->screenHandle(0).at(1);
  const glm::vec2 pivot = handles->screenHandle(0).at(0);
  // Point 0 is the pivot and point 1 the tip. Pulling the tip to twice its distance from the pivot
  // doubles the scale, and although the drag runs up the screen it is the box's own x that grows.
  dragPointer(from, {pivot + (from - pivot) * 2.0f});
  EXPECT_NEAR(box->transform()->localScale().x, 2.0f, 1e-2f);
  EXPECT_FLOAT_EQ(box->transform()->localScale().y, 1.0f);
}

TEST_F(Handles, AClickPicksTheObjectUnderThePointerAndAClickOnNothingClears) {
  GameObject* other = GameObject::create("other");
  other->transform()->setPosition({0, -3, 0});
  other->addComponent<BoxCollider>();
  editor.tools.current = Tool::View;  // no handles in the way
  frame();
  auto click = [&](glm::vec3 world) { dragPointer(screenOf(world), {}); };
  click({0, -3, 0});
  EXPECT_EQ(editor.selection.objectArray(), std::vector<GameObject*>{other});
  // While this is on, a click toggles: the box joins the selection, and a second click on other
  // takes it out. The box is listed first although other was selected before it.
  handles::Selection::multiSelect = true;
  click({0, 0, 0});
  EXPECT_EQ(editor.selection.objectArray(), (std::vector<GameObject*>{box, other}));
  click({0, -3, 0});
  EXPECT_EQ(editor.selection.objectArray(), std::vector<GameObject*>{box});
  // The flag is static and would stay on for tests that run later.
  handles::Selection::multiSelect = false;
  click({5, 3, 0});
  EXPECT_TRUE(editor.selection.empty());
  // Clearing by a click is a step of its own, so a single undo restores the box.
  ASSERT_TRUE(editor.undo.undo());
  EXPECT_EQ(editor.selection.objectArray(), std::vector<GameObject*>{box});

  // A press on a handle drags it; it picks nothing.
  editor.tools.current = Tool::Move;
  frame();
  // Grabbed at 0.6 and released at 1.0 on the y handle, the box goes up by 0.4.
  dragPointer(screenOf({0, 0.6f, 0}), {screenOf({0, 1.0f, 0})});
  EXPECT_EQ(editor.selection.objectArray(), std::vector<GameObject*>{box});
  EXPECT_NEAR(box->transform()->position().y, 0.4f, 1e-3f);
}

TEST_F(Handles, NoHandlesWithoutASelectionOrWithTheViewTool) {
  for (Tool tool : {Tool::None, Tool::View}) {
    editor.tools.current = tool;
    frame();
    EXPECT_TRUE(handles->screenHandle(0).empty());
  }
  editor.tools.current = Tool::Move;
  editor.selection.clear();
  frame();
  // The same point hits the x axis in the move test; -1 means no axis.
  EXPECT_EQ(handles->axisAt(screenOf({0.5f, 0, 0})), -1);
}

}  // namespace
