/*
 * Publishes a camera through static handles in awake and lends it to shot, which poses it,
 * captures a rect, saves the picture and returns it. shot depends on awake having run, as it reads
 * the shared handle.
 */
#include "game/Pooler/3D/PoolerShotCamera.h"

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/Utils/IUtils.h"
#include "game/Utils/Log/Log.h"

namespace game {

engine::Handle<PoolerShotCamera> PoolerShotCamera::instance;
engine::Handle<engine::Camera> PoolerShotCamera::shotCamera;
engine::Handle<engine::GameObject> PoolerShotCamera::preShotParent;

void PoolerShotCamera::awake() {
  instance = this;
  shotCamera = gameObject()->getComponent<engine::Camera>();
  if (engine::Camera* c = shotCamera.get())
    c->setEnabled(false);
  else
    Log::input().warn("PoolerShotCamera: \"" + gameObject()->name() +
                      "\" has no camera; station thumbnails are off");
  preShotParent = engine::Runtime::current().findObject(kPreShotParentPath);
}

void PoolerShotCamera::onDestroy() {
  // Another instance may have taken the handle in its own awake; clearing it without the check
  // would drop that one.
  if (instance.get() == this) instance = nullptr;
}

std::shared_ptr<engine::Texture2D> PoolerShotCamera::shot(glm::vec3 position, glm::vec3 eulerAngle,
                                                          float size, const std::string& savePath,
                                                          const engine::Rect& rect) {
  engine::Camera* camera = shotCamera.get();
  if (!camera) return nullptr;
  camera->setEnabled(true);
  camera->transform()->setPosition(position);
  camera->transform()->setEulerAngles(eulerAngle);
  camera->orthographicSize = size;
  std::shared_ptr<engine::Texture2D> texture = IUtils::captureScreen(camera, rect);
  // A failed capture writes no file, and the camera is still switched off before the null texture
  // is returned.
  if (texture) IUtils::saveTexture2D2SD(texture.get(), savePath);
  camera->setEnabled(false);
  return texture;
}

}  // namespace game
