// Editing in the assembler scene through a hidden window: picking and dragging parts with the
// handles, the handle tool bar, placing from a palette in the three modes, the history across
// loads, the hierarchy list, the camera and the keys.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/Assembler/AssemblerCamera.h"
#include "game/Assembler/AssemblerHierarchy.h"
#include "game/Assembler/AssemblerInput.h"
#include "game/Assembler/AssemblerMenu.h"
#include "game/Assembler/AssemblerPlaceMode.h"
#include "game/Assembler/AssemblerRuntimeBander.h"
#include "game/Assembler/IRT.h"
#include "game/Dparts/DpartChild.h"
#include "game/Dparts/DpartsManager.h"
#include "game/Dparts/GroupDpart.h"
#include "game/Utils/IJoystick.h"
#include "tests/game/Assembler/AssemblerSceneKit.h"

namespace {

using engine::handles::Tool;
using game::Assembler;
using game::AssemblerInput;
using game::IRT;

// Two cubes: one at the origin, one at (3, 0, 0).
std::string twoCubes() {
  // Vectors are text with ^ between the components, so "3^0^0" places a cube at (3, 0, 0). Each
  // record's key repeats its uid, and id 0 is the catalogue's cube.
  game::Json file = game::Json::object();
  auto cube = [](int uid, const char* pos) {
    return game::Json{{"id", 0},
                      {"uid", uid},
                      {"mat", "normal"},
                      {"pos", pos},
                      {"rot", "0^0^0"},
                      {"sca", "1^1^1"},
                      {"m", 0},
                      {"col1", "4D545E"},
                      {"col2", "7A8085"},
                      {"linked", "start"},
                      {"meshPoint", "null"}};
  };
  file["dparts"] = game::Json{{"0", cube(0, "0^0^0")}, {"1", cube(1, "3^0^0")}};
  // The count is written by hand, so a third record needs it raised to 3 as well.
  file["count"] = 2;
  return game::IUtils::toJsonText(file);
}

// Fixture of the editing tests. It turns world points into pixels, stands in for the palette
// through the static hooks of AssemblerInput, and reads results back from the slots of
// dpartsEngine, the selection and the undo history.
class AssemblerEditing : public assembler_test::AssemblerDesk {
 protected:
  // These settings are static and outlive the scene, so a test that changes one would otherwise
  // hand it to the next test. They are put back before the base class takes the desk down.
  void TearDown() override {
    AssemblerInput::chosenTemplate = {};
    AssemblerInput::clearChosen = {};
    Assembler::IS_UnitSnapping = false;
    engine::handles::Selection::multiSelect = false;
    game::GameSetting::isAndroid = true;
    AssemblerDesk::TearDown();
  }
  // Loads the file and lets two frames pass. Afterwards slot 0 is the cube at the origin and slot
  // 1 the cube at (3, 0, 0), which is how the tests address them.
  void openCubes() {
    open("Assembler", {{"ships3D/cubes.ass", twoCubes()}}), assembler().onLoadAssemblerMap("cubes"),
        frames(2);
  }
  engine::Camera* camera() const { return find("Main Camera")->getComponent<engine::Camera>(); }
  // The depth is dropped and only the pixel kept. The point depends on where the camera stands at
  // the call, so it has to be computed again after the camera moves.
  glm::vec2 screenOf(glm::vec3 world) const { return glm::vec2(camera()->worldToScreenPoint(world)); }
  engine::GameObject* slot(int i) const { return assembler().dpartsEngine->getSlot(i)->getDpartObject(); }
  game::Dpart* part(int i) const { return assembler().dpartsEngine->getSlot(i); }
  std::vector<engine::GameObject*> selected() const { return IRT::Selection->objectArray(); }
  // Looks at child parts that are marked as holding a collider and have one. A part without such a
  // child reads as off, and with several the last one visited decides.
  static bool collidersOn(game::Dpart& p) {
    bool on = false;
    for (game::DpartChild* c : p.getDpartObject()->getComponentsInChildren<game::DpartChild>(true))
      if (c->isContainCollider && c->childCollider) on = c->childCollider->enabled();
    return on;
  }
  // Plays the palette's role: the hook offers the catalogue's cube for mode 0 and null for the
  // other modes. Clearing empties the hook itself, so a test can tell that a choice was used up by
  // finding chosenTemplate empty.
  void chooseCube() {
    AssemblerInput::chosenTemplate = [](int mode) {
      return mode == 0 ? game::DpartsManager::get().getDPartById(0) : nullptr;
    };
    AssemblerInput::clearChosen = [] { AssemblerInput::chosenTemplate = {}; };
  }
  // Only queues the event; it takes effect at the next window.frame(). SDL counts y from the top
  // while screen points count from the bottom, hence the flip: in a window 600 high, y 200 becomes
  // 400.
  void pushButton(glm::vec2 at, int sdlButton, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = static_cast<Uint8>(sdlButton);
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = static_cast<int>(at.x);
    e.button.y = window.height() - static_cast<int>(at.y);
    SDL_PushEvent(&e);
  }
  engine::handles::TransformHandles& handles() const { return *assembler().irt->handles(); }
};

TEST_F(AssemblerEditing, AClickSelectsThePartAndTheMoveHandleDragsItAsOneUndoableStep) {
  openCubes();
  window.click(screenOf({3, 0, 0}));
  ASSERT_EQ(selected(), std::vector<engine::GameObject*>{slot(1)}) << "the part's root, not its mesh";
  EXPECT_TRUE(part(1)->isSelecting);
  click("Canvas/selector small arrow");  // the part panel covers the handle's far end, the palette its end
  // Handle 0 is the x axis, returned as points on the screen. At least two are needed, since the
  // first two give both the place to grab and the direction to pull.
  const std::vector<glm::vec2> axis = handles().screenHandle(0);
  ASSERT_GE(axis.size(), 2u);
  // Grabbing at 30 percent of the length stays clear of the far end. The pull then follows the
  // handle's own direction on the screen, so it works for whatever angle the camera has.
  const glm::vec2 grab = glm::mix(axis[0], axis[1], 0.3f);
  window.drag(grab, grab + glm::normalize(axis[1] - axis[0]) * 60.0f);
  const glm::vec3 moved = slot(1)->transform()->position();
  // How far 60 pixels reach in the world depends on the view, so only a lower bound is checked for
  // x. The other two axes must stay put, which shows that the drag was held to one axis.
  EXPECT_GT(moved.x, 3.2f);
  EXPECT_NEAR(moved.y, 0.0f, 1e-4f);
  EXPECT_NEAR(moved.z, 0.0f, 1e-4f);
  EXPECT_EQ(selected(), std::vector<engine::GameObject*>{slot(1)}) << "a handle drag picks nothing";

  // One undo has to go all the way back to x = 3, although the drag passed through several mouse
  // moves. Redo must then give the exact end of the drag, not some point on the way.
  click("Canvas/RTBtn/undo");
  EXPECT_NEAR(slot(1)->transform()->position().x, 3.0f, 1e-4f);
  click("Canvas/RTBtn/redo");
  EXPECT_NEAR(slot(1)->transform()->position().x, moved.x, 1e-4f);
  // A click on empty space lets go of the selection.
  window.click(screenOf({-8, 0, 8}));
  EXPECT_TRUE(selected().empty());
}

TEST_F(AssemblerEditing, TheToolSwitchCyclesWithItsPicturesAndSnappingFlipsGridAndContinuity) {
  openCubes();
  window.click(screenOf({-8, 0, 8}));  // the first press wires the bar
  struct Step {
    Tool from, to;
    const char* key;
    int sprite;
  };
  // Move, Rotate and Scale form a ring, while View and None both lead into it at Move. The last
  // column is an index into runtimeBtnSprites.
  const Step steps[] = {{Tool::Move, Tool::Rotate, "rotate", 1},
                        {Tool::Rotate, Tool::Scale, "scale", 2},
                        {Tool::Scale, Tool::Move, "move", 0},
                        {Tool::View, Tool::Move, "move", 0},
                        {Tool::None, Tool::Move, "move", 0}};
  for (const Step& s : steps) {
    // The starting tool is set directly, so each row stands alone and View and None can be tried
    // although the button does not lead to them.
    IRT::Tools->current = s.from;
    click("Canvas/RTBtn/switch");
    EXPECT_EQ(IRT::Tools->current, s.to) << s.key;
    auto* shown = game::AssemblerRuntimeBander::TxtCurrentControl.get();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->showString, s.key);
    EXPECT_EQ(shown->imageSprite, game::AssemblerRuntimeBander::runtimeBtnSprites[s.sprite]);
  }
  // The order of the pair matters: snapping starts off, so the first click must turn it on and
  // show "grid", and the second must turn it off and show "continuity".
  for (const auto& [on, key, sprite] : {std::tuple{true, "grid", 6}, std::tuple{false, "continuity", 7}}) {
    click("Canvas/RTBtn/unit");
    EXPECT_EQ(Assembler::IS_UnitSnapping, on);
    // The choice is held in two flags, one of the assembler and one of the tools. The button has
    // to change both together, or they would disagree about snapping.
    EXPECT_EQ(IRT::Tools->unitSnapping, on);
    auto* grid = game::AssemblerRuntimeBander::GirdCurrentControl.get();
    EXPECT_EQ(grid->showString, key);
    EXPECT_EQ(grid->imageSprite, game::AssemblerRuntimeBander::runtimeBtnSprites[sprite]);
  }
}

TEST_F(AssemblerEditing, ResetPutsBackWhatTheCurrentToolChangesAndNothingElse) {
  openCubes();
  window.click(screenOf({-8, 0, 8}));
  // What is expected after a reset under the given tool; rotated tells whether the turn given
  // beforehand should still be there.
  struct Case {
    Tool tool;
    glm::vec3 position, scale;
    bool rotated;
  };
  const glm::vec3 pos(1, 2, 3), scale(2, 2, 2);
  // Each tool resets its own property only: Move the position to 0, Rotate the turn, Scale the
  // size to 1. View owns none of them, so its row expects all three to survive.
  for (const Case& c : {Case{Tool::Move, {0, 0, 0}, scale, true}, Case{Tool::Rotate, pos, scale, false},
                        Case{Tool::Scale, pos, {1, 1, 1}, true}, Case{Tool::View, pos, scale, true}}) {
    // All three properties are set away from their reset values on every pass, since the pass
    // before has already reset one of them.
    engine::Transform* t = slot(0)->transform();
    t->setLocalPosition(pos);
    t->setLocalScale(scale);
    t->setEulerAngles({0, 40, 0});
    IRT::Selection->setObjects({slot(0)});
    IRT::Tools->current = c.tool;
    // Counted after the selection is set, so the difference covers the click on reset and nothing
    // earlier.
    const int steps = IRT::Undo->undoCount();
    click("Canvas/RTBtn/reset");
    EXPECT_EQ(t->localPosition(), c.position) << static_cast<int>(c.tool);
    EXPECT_EQ(t->localScale(), c.scale);
    // Compares the x axis before and after the rotation. The turn of 40 degrees about y moves its
    // tip by 2 * sin(20°), about 0.68, far above the threshold, while no turn leaves it where it
    // was.
    EXPECT_EQ(glm::length(t->rotation() * glm::vec3(1, 0, 0) - glm::vec3(1, 0, 0)) > 1e-3f, c.rotated);
    EXPECT_EQ(IRT::Undo->undoCount(), steps) << "reset records no step";
  }
}

TEST_F(AssemblerEditing, SelectAllAndSelectInverseTakeEveryPartRemovedOnesToo) {
  openCubes();
  window.click(screenOf({-8, 0, 8}));
  engine::GameObject* removed[] = {slot(1)};
  // Deleting only makes the object inactive. It keeps its slot, which is why slot(1) can still be
  // asked for and why the selection buttons can reach it.
  IRT::deleteGameObjects(removed);
  ASSERT_FALSE(slot(1)->activeSelf());
  const std::vector<engine::GameObject*> both{slot(0), slot(1)};
  click("Canvas/RTBtn/select inverse");  // none selected: all
  EXPECT_EQ(selected(), both);
  click("Canvas/RTBtn/select inverse");  // all selected: none
  EXPECT_TRUE(selected().empty());
  // With one part selected, the inverse must be exactly the other one, here the removed part.
  IRT::Selection->setObjects({slot(0)});
  click("Canvas/RTBtn/select inverse");
  EXPECT_EQ(selected(), std::vector<engine::GameObject*>{slot(1)});
  click("Canvas/RTBtn/select all");
  EXPECT_EQ(selected(), both);
}

TEST_F(AssemblerEditing, MirrorPlacingMakesAPairedPartThatFollowsAndUndoAndDeleteTakeBoth) {
  open("Assembler");
  click("Canvas/PlaceModeBtn/mirror");
  EXPECT_EQ(Assembler::ASSEMBLER_PLACE_MODE, Assembler::PLACE_MODE_MIRROR);
  // With mirror on, the three buttons show pictures 4, 3 and 0 of btnSprites. They are found by
  // index, so reordering that array changes what the buttons look like.
  EXPECT_EQ(game::AssemblerPlaceMode::NoneButton->imageSprite, assembler().assemblerPlaceMode->btnSprites[4]);
  EXPECT_EQ(game::AssemblerPlaceMode::MirrorButton->imageSprite,
            assembler().assemblerPlaceMode->btnSprites[3]);
  EXPECT_EQ(game::AssemblerPlaceMode::CenterButton->imageSprite,
            assembler().assemblerPlaceMode->btnSprites[0]);
  chooseCube();
  const glm::vec2 at = screenOf({1, 0, 2});
  window.press(at);
  // The press alone already creates the part and its partner; the release only settles them.
  ASSERT_EQ(partCount(), 2);
  // The plain pointer is kept because the static handle is empty once the part is placed, and the
  // checks below still need the part.
  game::Dpart* placed = AssemblerInput::mouseSelectUnplaceDPart.get();
  ASSERT_TRUE(placed && placed->getMirrorDpart());
  game::Dpart* partner = placed->getMirrorDpart();
  // While the pair hangs on the cursor its colliders are off, and the release has to switch them
  // on again for both parts.
  EXPECT_FALSE(collidersOn(*placed));
  EXPECT_FALSE(collidersOn(*partner));
  EXPECT_FALSE(assembler().irt->sceneComponent()->enabled()) << "no picking while placing";
  EXPECT_FALSE(assembler().irt->handles()->enabled()) << "nor handle drags";
  window.move(screenOf({2, 0, 3}));
  window.release(screenOf({2, 0, 3}));
  EXPECT_FALSE(AssemblerInput::mouseSelectUnplaceDPart);
  EXPECT_FALSE(AssemblerInput::chosenTemplate) << "one palette choice places one part";
  EXPECT_TRUE(collidersOn(*placed));
  EXPECT_TRUE(collidersOn(*partner));
  EXPECT_TRUE(assembler().irt->sceneComponent()->enabled());
  // Only the part under the cursor becomes selected, not its partner, so the handle drag below
  // acts on one part and the partner has to follow by itself.
  EXPECT_EQ(selected(), std::vector<engine::GameObject*>{placed->getDpartObject()});
  const glm::vec3 p = placed->getDpartTrans()->localPosition();
  // The margin of 0.05 allows for the trip from the world to a pixel and back to the drag plane.
  EXPECT_NEAR(p.x, 2.0f, 0.05f);
  EXPECT_NEAR(p.z, 3.0f, 0.05f);

  // Moving the placed part with the handles brings the partner to (x, y, -z).
  frames(1);
  // Handle 2 is the z axis, the one the mirror negates. Dragging along it makes the two parts move
  // in opposite directions, which a drag along x would not show.
  const std::vector<glm::vec2> axis = handles().screenHandle(2);
  const glm::vec2 grab = glm::mix(axis[0], axis[1], 0.6f);
  window.drag(grab, grab + glm::normalize(axis[1] - axis[0]) * 40.0f);
  frames(1);
  // The partner is compared with the position read back from the placed part, not with a guessed
  // one: a part at (2, 0, 3.5) needs its partner at (2, 0, -3.5).
  const glm::vec3 q = placed->getDpartTrans()->localPosition();
  EXPECT_GT(q.z, 3.1f);
  const glm::vec3 r = partner->getDpartTrans()->localPosition();
  EXPECT_NEAR(r.x, q.x, 1e-4f);
  EXPECT_NEAR(r.y, q.y, 1e-4f);
  EXPECT_NEAR(r.z, -q.z, 1e-4f);

  // Delete takes the partner too; undo brings both back.
  engine::GameObject* one[] = {placed->getDpartObject()};
  // Only the placed part is handed over, so the partner can go only through the link between the
  // two.
  IRT::deleteGameObjects(one);
  EXPECT_FALSE(placed->getDpartObject()->activeSelf());
  EXPECT_FALSE(partner->getDpartObject()->activeSelf());
  assembler().serializeDpart();
  // Serializing recounts the parts to be saved. With both inactive the count is 0, and after the
  // undo it is 1 although two objects are active.
  EXPECT_EQ(assembler().dpartsCount, 0) << "removed parts are not saved";
  click("Canvas/RTBtn/undo");
  EXPECT_TRUE(placed->getDpartObject()->activeSelf());
  EXPECT_TRUE(partner->getDpartObject()->activeSelf());
  assembler().serializeDpart();
  EXPECT_EQ(assembler().dpartsCount, 1) << "the pair is one record";
  // Back to before the creation: both gone from view, and back again with redo.
  for (int i = 0; i < 3; ++i) click("Canvas/RTBtn/undo");
  // The deletion is undone by now, so three more undos pass the handle drag and end at the
  // creation. A single redo then suffices to show both parts again.
  EXPECT_FALSE(placed->getDpartObject()->activeSelf());
  EXPECT_FALSE(partner->getDpartObject()->activeSelf());
  click("Canvas/RTBtn/redo");
  EXPECT_TRUE(placed->getDpartObject()->activeSelf());
  EXPECT_TRUE(partner->getDpartObject()->activeSelf());
}

TEST_F(AssemblerEditing, CentreModeDropsAtZZeroAndAPressWithNothingChosenDoesNothing) {
  openCubes();
  window.click(screenOf({-8, 0, 8}));
  click("Canvas/PlaceModeBtn/center");
  // The click would place a part if the hook offered one; the count staying at 2 shows that the
  // mode alone creates nothing.
  window.click(screenOf({1, 0, 2}));
  EXPECT_EQ(partCount(), 2) << "nothing chosen in the palette";
  for (glm::vec3 over : {glm::vec3(-2, 0, 4), glm::vec3(0, 0, 0)}) {  // empty plane, then onto a cube
    // Chosen anew on each pass, since a finished placing empties the choice.
    chooseCube();
    window.press(screenOf(over));
    window.move(screenOf(over));
    window.release(screenOf(over));
    // A new part takes the last slot. The cursor's z is ignored in this mode: pointing at (-2, 0,
    // 4) still has to give z = 0.
    const glm::vec3 p = assembler().dpartsEngine->getSlot(partCount() - 1)->getDpartTrans()->position();
    EXPECT_FLOAT_EQ(p.z, 0.0f) << over.x;
  }
  EXPECT_EQ(partCount(), 4);
}

TEST_F(AssemblerEditing, CancellingAPlacingRemovesBothPartsAndLeavesNoHistory) {
  open("Assembler");
  click("Canvas/PlaceModeBtn/mirror");
  // Counted after the mode button was clicked, so that only the placing can change the number.
  const int steps = IRT::Undo->undoCount();
  chooseCube();
  window.press(screenOf({1, 0, 2}));
  ASSERT_EQ(partCount(), 2);
  // Cancelled while the button is still held down. The release that follows must find nothing to
  // place, hence the second check of the part count.
  AssemblerInput::cancelPlacing();
  EXPECT_EQ(partCount(), 0);
  EXPECT_EQ(IRT::Undo->undoCount(), steps);
  EXPECT_TRUE(assembler().irt->sceneComponent()->enabled());
  window.release(screenOf({1, 0, 2}));
  EXPECT_EQ(partCount(), 0);
}

TEST_F(AssemblerEditing, TheDragPlaneSnapsAndOutsideTheBoxThePartGoesToTheOrigin) {
  open("Assembler");
  // Raises the drag plane to y = 1. The points aimed at below have y = 1 as well, so that the ray
  // through their pixel meets the plane exactly there.
  assembler().setPlaneOffset(1.0f);
  game::AssemblerInput* input = find("Assembler Input")->getComponent<game::AssemblerInput>();
  Assembler::IS_UnitSnapping = true;
  window.move(screenOf({2.3f, 1.0f, -1.6f}));
  glm::vec3 p;
  ASSERT_TRUE(input->GetPointOnDragPlane(p));
  // Snapping rounds to whole units: 2.3 becomes 2 and -1.6 becomes -2. Rounding hides the small
  // error of the pixel, so an exact comparison works.
  EXPECT_EQ(p, glm::vec3(2, 1, -2));
  Assembler::IS_UnitSnapping = false;
  chooseCube();
  // z = 60 lies beyond the box, which reaches 15 units each way. No point is reported there, and
  // the part waits at the origin instead of staying at its last place.
  window.press(screenOf({-40, 1.0f, 60}));
  window.move(screenOf({-40, 1.0f, 61}));
  EXPECT_FALSE(input->GetPointOnDragPlane(p));
  EXPECT_EQ(AssemblerInput::mouseSelectUnplaceDPart->getDpartTrans()->position(), glm::vec3(0));
  // Coming back into the box picks the part up again, so leaving it does not end the placing.
  window.move(screenOf({2, 1.0f, 2}));
  EXPECT_NEAR(AssemblerInput::mouseSelectUnplaceDPart->getDpartTrans()->position().x, 2.0f, 0.05f);
  window.release(screenOf({2, 1.0f, 2}));
}

TEST(AssemblerInputRules, HalvesRoundToEvenAndTheBoxHoldsItsBounds) {
  // A half goes to the even neighbour: 2.5 gives 2 but 3.5 gives 4. 1.49 is no tie and simply goes
  // to the nearest.
  for (const auto& [v, want] :
       {std::pair{2.5f, 2.0f}, {3.5f, 4.0f}, {-2.5f, -2.0f}, {0.5f, 0.0f}, {1.49f, 1.0f}})
    EXPECT_EQ(AssemblerInput::roundHalfEven(v), want) << v;
  // The bounds belong to the box, so exactly 15 on an axis is inside and 15.01 is outside. One
  // axis beyond the bounds is enough to fail.
  for (const auto& [p, inside] : {std::pair{glm::vec3(15, 0, 0), true},
                                  {glm::vec3(-15, 15, -15), true},
                                  {glm::vec3(15.01f, 0, 0), false},
                                  {glm::vec3(0, -15.01f, 0), false}})
    EXPECT_EQ(AssemblerInput::isAt3DMap(p), inside) << p.x << "," << p.y;
}

TEST_F(AssemblerEditing, LoadingOrClearingTheMapForgetsTheHistory) {
  openCubes();
  window.click(screenOf({3, 0, 0}));
  // The selecting click counts as a step. Without this check the zero after loading could just
  // mean that nothing had been recorded.
  ASSERT_GT(IRT::Undo->undoCount(), 0);
  engine::Handle<engine::GameObject> old = slot(1);
  assembler().onLoadAssemblerMap("cubes");
  EXPECT_EQ(IRT::Undo->undoCount(), 0);
  EXPECT_TRUE(selected().empty());
  // Fills the history again, so that clearing the map also has something to forget.
  window.click(screenOf({3, 0, 0}));
  ASSERT_GT(IRT::Undo->undoCount(), 0);
  click("Canvas/bander/menu");
  click("Canvas/menu/Clear map");
  EXPECT_EQ(IRT::Undo->undoCount(), 0);
  EXPECT_FALSE(IRT::Undo->undo());
}

TEST_F(AssemblerEditing, TheHierarchyListsTopLevelPartsAndGroupsAndSelectsByTap) {
  openCubes();
  // A group of two cubes at the top of the assembly.
  auto file = game::AssemblyFile::parse(twoCubes());
  ASSERT_TRUE(file);
  // The group has to be added to the engine's slots as well as created, as the list is expected to
  // show it beside the two loaded cubes.
  game::Dpart* group = assembler().dpartsEngine->addDpartArr(
      file.value->createGroup(game::World::dpartParentObject.get(), "pair", *assembler().dpartsEngine));
  ASSERT_TRUE(group);
  click("Canvas/bander/showHierarchy");
  game::AssemblerHierarchy& list = *game::AssemblerHierarchy::instance;
  ASSERT_TRUE(list.isShow);
  frames(1);
  // Collects the names of the active cells only. The array may also hold empty or inactive
  // entries, so its size says nothing about the rows shown.
  auto rows = [&] {
    std::vector<std::string> names;
    for (auto& cell : list.cellsArray)
      if (cell && cell->isActivity) names.push_back(cell->nameText());
    return names;
  };
  const std::string cube = game::ILang::get("cube", "dpart");
  // The two cubes inside the group are not listed; the group stands for them under its own name.
  EXPECT_EQ(rows(), (std::vector<std::string>{cube, cube, "pair"}));
  // Three rows of 22.4 each, 67.2 in all.
  EXPECT_FLOAT_EQ(list.contentHeight(), 3 * 22.4f);
  engine::GameObject* removed[] = {slot(1)};
  IRT::deleteGameObjects(removed);
  frames(1);
  EXPECT_EQ(rows(), (std::vector<std::string>{cube, "pair"}));
  EXPECT_FLOAT_EQ(list.contentHeight(), 3 * 22.4f) << "a removed part still takes its row's height";

  // With the second cube removed the rows have moved up, so cell 1 now stands for the group and no
  // longer for slot 1.
  window.click(testing_support::DesktopWindow::centre(list.cellsArray[1]->getCellObject()));
  EXPECT_EQ(selected(), std::vector<engine::GameObject*>{group->getDpartObject()});
  frames(1);
  EXPECT_EQ(list.cellsArray[1]->isActivity, true);
  // With multi-select on, a tap adds a row that is not selected and takes out one that is.
  engine::handles::Selection::multiSelect = true;
  window.click(testing_support::DesktopWindow::centre(list.cellsArray[0]->getCellObject()));
  // The group was tapped first, yet slot 0 comes first in the result, so the order is not that of
  // the taps.
  EXPECT_EQ(selected(), (std::vector<engine::GameObject*>{slot(0), group->getDpartObject()}));
  window.click(testing_support::DesktopWindow::centre(list.cellsArray[1]->getCellObject()));
  EXPECT_EQ(selected(), std::vector<engine::GameObject*>{slot(0)});
  click("Canvas/bander/showHierarchy");
  EXPECT_FALSE(list.isShow);
}

TEST_F(AssemblerEditing, TheMouseTurnsTheCameraAboutTheSelectionButNotOverTheUi) {
  game::GameSetting::isAndroid = false;
  openCubes();
  window.click(screenOf({3, 0, 0}));
  // Taken before any turning, as the point the rig has to circle.
  const glm::vec3 centre = game::AssemblerCamera::selectionCenter();
  engine::Transform* rig = find("Main Camera")->transform();
  const glm::vec3 before = rig->position();
  // A button event waits in the queue until a frame runs, so the press needs its own frame before
  // the moves. The path is cut into four moves: from x 300 to 420 they end at 330, 360, 390 and
  // 420.
  auto turn = [&](glm::vec2 from, glm::vec2 to) {
    window.move(from);
    pushButton(from, SDL_BUTTON_RIGHT, true);
    window.frame();
    for (int i = 1; i <= 4; ++i) window.move(glm::mix(from, to, i / 4.0f));
    pushButton(to, SDL_BUTTON_RIGHT, false);
    window.frame();
  };
  // Over the top bar: nothing turns.
  const glm::vec2 bar = testing_support::DesktopWindow::centre(find("Canvas/bander"));
  turn(bar, bar + glm::vec2(100, 0));
  EXPECT_EQ(rig->position(), before);
  turn({300, 300}, {420, 300});
  // Turning means that the rig moves while its distance to the centre stays the same; one check
  // without the other would also accept standing still or sliding away.
  EXPECT_GT(glm::length(rig->position() - before), 0.5f);
  EXPECT_NEAR(glm::length(rig->position() - centre), glm::length(before - centre), 1e-3f);
}

TEST_F(AssemblerEditing, TheStickTurnsAboutTheOriginWithoutASelectionAndKeysAndWheelMoveTheRig) {
  game::GameSetting::isAndroid = false;
  open("Assembler");
  engine::GameObject* cameraObject = find("Main Camera");
  auto* control = cameraObject->getComponent<game::AssemblerCamera>();
  // A stick of the test's own takes the place of the camera's joystick, so its fields can be set
  // directly.
  auto* stick = engine::GameObject::create("stick")->addComponent<game::Vornak::IJoystick>();
  control->joystick = stick;
  engine::Transform* rig = cameraObject->transform();
  const glm::vec3 start = rig->position();
  // The stick works only as long as it is pointed at; x = 0.5 is then applied on each of the ten
  // frames.
  stick->isPointed = true;
  stick->x = 0.5f;
  frames(10);
  stick->isPointed = false;
  EXPECT_GT(glm::length(rig->position() - start), 0.1f);
  EXPECT_NEAR(glm::length(rig->position()), glm::length(start), 1e-3f) << "about the world origin";

  const glm::vec3 up = rig->up(), at = rig->position();
  rt->input().setKey("w", true);
  frames(30);
  rt->input().setKey("w", false);
  frames(1);
  // Moving at 5 units a second for 30 frames of 1/60 second gives 2.5 units along the rig's up
  // direction.
  EXPECT_NEAR(glm::dot(rig->position() - at, up), 30 * 5.0f / 60.0f, 0.05f);
  // The direction and place are read again, because the key has moved the rig since.
  const glm::vec3 forward = rig->forward(), before = rig->position();
  window.wheel({480, 300}, 1);
  // One notch of the wheel brings the rig 0.3 units forward.
  EXPECT_NEAR(glm::dot(rig->position() - before, forward), 3 * 0.1f, 1e-3f);
}

TEST_F(AssemblerEditing, AHeldArrowNudgesTheSelectionAlongItsOwnAxesEveryFrame) {
  openCubes();
  window.click(screenOf({3, 0, 0}));
  slot(1)->transform()->setEulerAngles({0, 0, 90});  // its own up is world -x
  const int steps = IRT::Undo->undoCount();
  rt->input().setKey("up", true);
  frames(60);
  rt->input().setKey("up", false);
  frames(1);
  const glm::vec3 p = slot(1)->transform()->position();
  // Sixty frames of 0.001 each make 0.06. The part's own up points to -x, so x falls from 3 to
  // 2.94 while y stays; a nudge along the world's up would change y instead.
  EXPECT_NEAR(p.x, 3.0f - 0.06f, 1e-4f);
  EXPECT_NEAR(p.y, 0.0f, 1e-4f);
  // Nudging by key leaves no step in the history, unlike a drag with the handles.
  EXPECT_EQ(IRT::Undo->undoCount(), steps);

  // Typing a name: the keys belong to the field.
  click("Canvas/InputField");
  ASSERT_TRUE(assembler().inputField->isFocused());
  // Both keys would act on the selected part if the field did not have the focus: one would move
  // it, the other remove it.
  rt->input().setKey("up", true);
  rt->input().setKey("delete", true);
  frames(10);
  rt->input().setKey("up", false);
  rt->input().setKey("delete", false);
  frames(1);
  EXPECT_EQ(slot(1)->transform()->position(), p);
  EXPECT_TRUE(slot(1)->activeSelf());
}

}  // namespace
