// The transform-handle toolkit's editor service: one selection, one history and the tool state,
// found through a one-slot service registry by whoever edits the scene.
#pragma once
#include "engine/handles/Selection.h"
#include "engine/handles/UndoStack.h"

namespace engine::handles {

// Tools by number: what the handles do with the pointer.
enum class Tool { None = 0, Move = 1, Rotate = 2, Scale = 3, View = 4 };

struct Tools {
  Tool current = Tool::Move;
  bool unitSnapping = false;
  // Snapping steps of the three handles.
  float moveUnit = 1.0f;
  float rotateUnitDegrees = 15.0f;
  float scaleUnit = 0.25f;
};

class RuntimeEditor {
 public:
  RuntimeEditor() { registered_ = this; }
  ~RuntimeEditor() {
    if (registered_ == this) registered_ = nullptr;
  }
  RuntimeEditor(const RuntimeEditor&) = delete;
  RuntimeEditor& operator=(const RuntimeEditor&) = delete;

  // The editor made last that still lives, or null.
  static RuntimeEditor* get() { return registered_; }

  Selection selection;
  UndoStack undo{selection};
  Tools tools;

 private:
  static inline RuntimeEditor* registered_ = nullptr;
};

}  // namespace engine::handles
