// The sea scene's thumbnail camera: kept disabled, it is switched on only to render one station
// thumbnail. Station components are staged for their thumbnails under `preShotParent`.
#pragma once
#include <glm/vec3.hpp>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Geometry.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"

namespace game {

class PoolerShotCamera : public engine::Component {
 public:
  static constexpr const char* kPreShotParentPath = "PreShotParent";

  static engine::Handle<PoolerShotCamera> instance;
  static engine::Handle<engine::Camera> shotCamera;
  static engine::Handle<engine::GameObject> preShotParent;

  // Renders rect from the given world pose with that orthographic size, writes the picture as a
  // PNG to savePath and returns it; null without a camera or a GL context.
  std::shared_ptr<engine::Texture2D> shot(glm::vec3 position, glm::vec3 eulerAngle, float size,
                                          const std::string& savePath, const engine::Rect& rect);

  void awake() override;
  void onDestroy() override;
};

}  // namespace game
