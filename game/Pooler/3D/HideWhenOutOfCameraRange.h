// HideWhenOutOfCameraRange: hides an object and everything below it while it is farther than
// a threshold from the 3D view's camera, by switching its renderers off or by moving it to a
// layer the camera does not draw. The distance is measured from one point whether shown or
// hidden: the centre of the object's own mesh bounds, its place on the object taken while that
// renderer is on and kept while it is off, else the object's position.
#pragma once
#include <glm/vec3.hpp>
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Camera;
class Renderer;
class Transform;
}  // namespace engine

namespace game {

enum class HideMethod { DisableRenderer = 0, SwitchLayer = 1 };

class HideWhenOutOfCameraRange : public engine::Component {
 public:
  float distanceThreshold = 350;
  HideMethod hideMethod = HideMethod::DisableRenderer;
  int hiddenLayer = 15;
  bool useBoundsCenter = true;

  float CalculateDistanceToCamera();
  void HideObject();
  void ShowObject();
  bool isCurrentlyHidden() const { return _isCurrentlyHidden; }

  void start() override;
  void update() override;

 private:
  glm::vec3 measuringPoint();

  engine::Handle<engine::Camera> _mainCamera;
  std::vector<engine::Handle<engine::Transform>> _allTransforms;
  std::vector<std::pair<engine::Handle<engine::Transform>, int>> _originalLayers;
  std::vector<std::pair<engine::Handle<engine::Renderer>, bool>> _originalRendererStates;
  bool _isCurrentlyHidden = false;
  bool hasCenter_ = false;
  glm::vec3 center_{0.0f};  // the bounds centre in the object's own space
};

}  // namespace game
