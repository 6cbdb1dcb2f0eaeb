// The editor's selection and history: steps of creations, removals, moves and selections taken
// back and forth; what happens to steps whose objects are gone.
#include "engine/handles/UndoStack.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/handles/RuntimeEditor.h"

using namespace engine;
using engine::handles::RuntimeEditor;
using engine::handles::Selection;

namespace {

class History : public ::testing::Test {
 protected:
  Runtime rt;
  RuntimeEditor editor;
  handles::UndoStack& undo = editor.undo;
  Selection& selection = editor.selection;
  GameObject* a = GameObject::create("a");
  GameObject* b = GameObject::create("b");
};

TEST_F(History, CreationRemovalAndMovesGoBackAndForth) {
  GameObject* both[] = {a, b};
  undo.registerCreatedObjects(both);
  undo.beginRecord();
  undo.recordTransform(a);
  a->transform()->setLocalPosition({1, 2, 3});
  undo.recordTransform(a);  // a second mark keeps the first state
  a->transform()->setLocalPosition({4, 5, 6});
  undo.endRecord();
  GameObject* onlyB[] = {b};
  undo.destroyObjects(onlyB);
  EXPECT_FALSE(b->activeSelf());
  ASSERT_EQ(undo.undoCount(), 3);

  ASSERT_TRUE(undo.undo());  // the removal
  EXPECT_TRUE(b->activeSelf());
  ASSERT_TRUE(undo.undo());  // the move
  EXPECT_EQ(a->transform()->localPosition(), glm::vec3(0));
  ASSERT_TRUE(undo.undo());  // the creation
  EXPECT_FALSE(a->activeSelf());
  EXPECT_FALSE(b->activeSelf());
  EXPECT_FALSE(undo.undo());

  ASSERT_TRUE(undo.redo());
  EXPECT_TRUE(a->activeSelf() && b->activeSelf());
  ASSERT_TRUE(undo.redo());
  EXPECT_EQ(a->transform()->localPosition(), glm::vec3(4, 5, 6));
  // A new step forgets what could be redone.
  undo.recordTransform(a);
  EXPECT_FALSE(undo.canRedo());
}

TEST_F(History, StepsOfDestroyedObjectsAreDroppedAndForgettingTakesAnObjectOut) {
  GameObject* first[] = {a};
  GameObject* second[] = {b};
  undo.registerCreatedObjects(first);
  undo.registerCreatedObjects(second);
  rt.destroyImmediate(b);
  // The newest step holds only the destroyed object: undo goes past it to the one before.
  ASSERT_TRUE(undo.undo());
  EXPECT_FALSE(a->activeSelf());
  EXPECT_EQ(undo.undoCount(), 0);

  ASSERT_TRUE(undo.redo());
  undo.forget(a);
  EXPECT_EQ(undo.undoCount(), 0);
  EXPECT_TRUE(a->activeSelf());

  undo.registerCreatedObjects(first);
  undo.clear();
  EXPECT_FALSE(undo.canUndo());
}

TEST_F(History, NothingIsRecordedWhileSwitchedOffAndEmptyStepsAreNotKept) {
  undo.enabled = false;
  GameObject* objects[] = {a};
  undo.destroyObjects(objects);
  EXPECT_FALSE(a->activeSelf());  // the operation still acts
  EXPECT_EQ(undo.undoCount(), 0);
  undo.enabled = true;
  undo.beginRecord();
  undo.endRecord();
  EXPECT_EQ(undo.undoCount(), 0);
}

TEST_F(History, SelectionChangesAreStepsAndTheEventNamesWhatLeft) {
  std::vector<std::string> left;
  selection.subscribe([&](const Selection::Objects& unselected) {
    for (auto& o : unselected) left.push_back(o->name());
  });
  undo.select({a, b}, nullptr);
  EXPECT_EQ(selection.activeObject(), a);
  undo.select({}, b);
  EXPECT_EQ(selection.objectArray(), std::vector<GameObject*>{b});
  EXPECT_EQ(left, std::vector<std::string>{"a"});
  ASSERT_TRUE(undo.undo());
  EXPECT_EQ(selection.objectArray(), (std::vector<GameObject*>{a, b}));
  // The active object stays while listed, else the first one is.
  selection.setActiveObject(b);
  selection.setObjects({a, b});
  EXPECT_EQ(selection.activeObject(), b);
  selection.setObjects({a});
  EXPECT_EQ(selection.activeObject(), a);
  rt.destroyImmediate(a);
  EXPECT_TRUE(selection.empty());
  EXPECT_EQ(selection.activeObject(), nullptr);
}

}  // namespace
