// BuilderInput: turns the pointer into a grid cell every frame and applies the builder's mode:
// place (with the multi-cell preview and the cover switch), delete, bind-select, drag the ship
// fragment, and two-touch panning.
#pragma once
#include <glm/vec2.hpp>
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/Builder/LargeBlockTap.h"
#include "game/Utils/IPoint.h"

namespace engine {
class Transform;
}

namespace game {

class Builder;

// One frame of pointer input, already turned into a cell.
struct BuilderPointer {
  std::optional<IPoint> cell;  // none: the ray missed the click plane or the pointer is over the UI
  bool overUi = false;
  bool primaryDown = false;
  bool primaryHeld = false;
  bool primaryUp = false;
  bool secondaryDown = false;
  bool secondaryHeld = false;
  int touchCount = 0;
  glm::vec2 screen{0.0f};
};

class BuilderInput : public engine::Component {
 public:
  std::unique_ptr<LargeBlockTap> largeBlockTap;
  glm::vec2 lastPonitPos{0.0f};
  glm::vec3 lastMapPos{0.0f};
  IPoint lastPointCoor;
  IPoint lastPartsCoor;

  BuilderInput();
  ~BuilderInput() override;
  void awake() override;
  void lateUpdate() override;

  // The frame's pointer from the input system and the main camera.
  static BuilderPointer readPointer();
  // Applies one frame to the builder. A press that began over the UI (a palette click, a drag
  // out of a list) is the UI's until it is let go: it never places, deletes or selects.
  void apply(Builder& builder, const BuilderPointer& p);

 private:
  bool primaryFromUi_ = false, secondaryFromUi_ = false;

  void pan(const BuilderPointer& p);
  void place(Builder& builder, IPoint cell, const BuilderPointer& p);
  void moveParts(Builder& builder, IPoint cell, const BuilderPointer& p);
};

}  // namespace game
