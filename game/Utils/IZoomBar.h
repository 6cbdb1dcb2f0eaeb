// IZoomBar: a vertical drag strip that zooms the 2D camera (orthographic size, following the
// drag) or the 3D camera (field of view in aim mode, else distance, as a rate), and while the
// pointer is over it puts the editor's tool back to its default. A bar that is a scene root lives
// for the process and a bar of a later scene hands its cameras to it and is discarded; a bar
// inside a canvas goes with its canvas's scene, and the next scene's bar takes its place.
#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"

namespace game::Vornak {

class IZoomBar : public engine::Component {
 public:
  // What the bar asks of the builder and the sea camera; those screens fill these in while they
  // run. Unset, the answers are false.
  struct Hooks {
    std::function<bool()> builderIsLoadParts;  // a loaded fragment is being placed
    std::function<bool()> subCameraIsAimMode;
    std::function<bool()> subCameraCanScale;
  };
  static Hooks hooks;

  // Tool modes the bar switches to.
  static constexpr int kToolModeDefault = 0;       // the sea scene's (and builder's) first tool
  static constexpr int kBuilderModeView = 1;       // the builder's view mode, after a 2D zoom
  static constexpr int kBuilderModeMoveParts = 5;  // the builder's fragment-moving mode
  static constexpr float kMinFov = 2.0f, kMaxFov = 60.0f;

  static engine::Handle<IZoomBar> instance;

  engine::Handle<engine::Transform> camera3DTrans;
  engine::Handle<engine::Camera> camera2D;
  engine::Handle<engine::Camera> camera3D;
  float zoomSpeed2D = 0.005f;
  float minOrthoSize = 0.5f;
  float maxOrthoSize = 10.0f;
  bool enableDebugLogs = false;
  bool enableGizmos = false;
  glm::vec4 gizmoColor{0.0f, 1.0f, 0.0f, 0.3f};
  glm::vec4 rect{0.0f};  // x, y, width, height in canvas units
  glm::vec3 dragStartMousePos{0.0f};
  bool isDragging = false;
  float defaultOrthoSize = 5.0f;
  float dragStartOrthoSize = 2.0f;
  bool isMouseOver = false;
  bool isDragCaptured = false;
  static float canvasW;

  bool IsDragging() const { return isDragging; }
  float CurrentOrthoSize() const;
  void HandleDragInput(glm::vec3 currentMousePos);
  void HandleZoom(float dy);
  void camera2DMethod(float dy);
  void camera3DMethod(float dy);

  // The debug overlay's state lines, as drawn while enableGizmos is set.
  std::string debugText() const;
  // The overlay's root object (a child of the bar's canvas), or null before it was first drawn.
  engine::GameObject* debugOverlay() const { return overlay_.get(); }

  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

 private:
  void adoptCameras(const IZoomBar& other);
  void drawDebugOverlay();

  engine::Handle<engine::GameObject> overlay_;
  engine::Handle<engine::GameObject> overlayBox_;
  engine::Handle<engine::ui::Text> overlayText_;
};

}  // namespace game::Vornak
