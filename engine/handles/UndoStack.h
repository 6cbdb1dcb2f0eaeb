// The editor's history: steps of created objects, undoable removals, transform changes and
// selection changes. Removal never destroys: the object is switched off and undo switches it
// on again, so a step can always be taken back. Records of objects destroyed meanwhile are
// skipped, and a step left with none is dropped.
#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <span>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/handles/Selection.h"

namespace engine::handles {

class UndoStack {
 public:
  explicit UndoStack(Selection& selection) : selection_(selection) {}

  // Off: nothing is recorded (the operations still act).
  bool enabled = true;

  // Records between begin and end make one step; nested pairs join the outer step. A step with
  // no records is not kept.
  void beginRecord();
  void endRecord();

  // The objects were just made: undo switches them off, redo on again.
  void registerCreatedObjects(std::span<GameObject* const> objects);
  // Switches the objects off now, undoably.
  void destroyObjects(std::span<GameObject* const> objects);
  // Marks the object's transform before a change; the step keeps the state at its end too.
  void recordTransform(GameObject* object);
  // Changes the selection, undoably.
  void select(Selection::Objects objects, GameObject* active);

  bool canUndo() const { return !undo_.empty(); }
  bool canRedo() const { return !redo_.empty(); }
  bool undo();
  bool redo();
  // Forgets every step (a scene emptied).
  void clear();
  // Drops every record of the object (a part taken away before it was ever placed).
  void forget(const GameObject* object);
  int undoCount() const { return static_cast<int>(undo_.size()); }
  int redoCount() const { return static_cast<int>(redo_.size()); }
  bool isRecording() const { return depth_ > 0; }

 private:
  struct Pose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
  };
  enum class Kind { Created, Removed, Moved, Selected };
  struct Record {
    Record(Kind k, GameObject* o = nullptr) : kind(k), object(o) {}
    Kind kind;
    Handle<GameObject> object;  // Created, Removed, Moved
    Pose before, after;         // Moved: local pose
    Selection::Objects selectedBefore, selectedAfter;
    Handle<GameObject> activeBefore, activeAfter;
  };
  using Step = std::vector<Record>;

  void add(Record record);
  // Plays the step backwards (undo) or forwards; false when none of its objects is left.
  bool play(Step& step, bool backwards);
  static Pose poseOf(const GameObject& object);
  static void apply(GameObject& object, const Pose& pose);

  Selection& selection_;
  std::vector<Step> undo_, redo_;
  Step open_;
  int depth_ = 0;
};

}  // namespace engine::handles
