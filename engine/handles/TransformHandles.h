// The move, rotate and scale handles of the editor's selection, drawn as coloured lines at the
// active object (x red, y green, z blue; arrows for move, rings for rotate, lines with a bar for
// scale) and dragged with the left pointer button. A drag changes every selected object and is
// one undo step. Move and rotate work along the world axes, scale along the active object's own.
#pragma once
#include <array>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/effects/LineRenderer.h"
#include "engine/handles/RuntimeEditor.h"
#include "engine/render/Camera.h"

namespace engine::handles {

class TransformHandles : public Component {
 public:
  Handle<Camera> camera;
  float screenSize = 0.18f;  // handle length as a share of the distance to the camera
  float pickPixels = 10.0f;  // how near the pointer must come to a handle on screen
  float lineWidth = 0.012f;  // ribbon width as a share of the distance to the camera

  void awake() override;
  void update() override;
  void onDisable() override;

  // -1 when no handle is held, else the axis (0 x, 1 y, 2 z) being dragged.
  int draggedAxis() const { return dragAxis_; }
  bool isDragging() const { return dragAxis_ >= 0; }
  // The axis under the screen point (pixels, origin bottom-left), or -1.
  int axisAt(glm::vec2 screen) const;
  // The screen polyline of an axis's handle as drawn this frame.
  std::vector<glm::vec2> screenHandle(int axis) const;
  glm::vec3 pivot() const { return pivot_; }

  // Drag steps, also for tests that steer the handle without a window.
  bool beginDrag(int axis, glm::vec2 screen);
  void drag(glm::vec2 screen);
  void endDrag();

 private:
  RuntimeEditor* editor() const { return RuntimeEditor::get(); }
  glm::vec3 axisDirection(int axis) const;
  std::vector<glm::vec3> handlePoints(int axis) const;
  void refresh();
  void hide();

  std::array<Handle<LineRenderer>, 3> lines_;
  glm::vec3 pivot_{0.0f};
  glm::quat pivotRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  float size_ = 1.0f;
  bool shown_ = false;

  struct Start {
    Handle<GameObject> object;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{1.0f};
  };
  int dragAxis_ = -1;
  Tool dragTool_ = Tool::None;
  glm::vec3 dragPivot_{0.0f}, dragAxisDir_{0.0f};
  float dragStartT_ = 0.0f;
  glm::vec2 dragStartScreen_{0.0f};
  std::vector<Start> starts_;
};

}  // namespace engine::handles
