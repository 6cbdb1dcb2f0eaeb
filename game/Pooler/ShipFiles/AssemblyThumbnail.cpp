// Assembly thumbnails through the off-screen capture.
#include "game/Pooler/ShipFiles/AssemblyThumbnail.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "game/Pooler/ShipFiles/ShipFileText.h"
#include "game/Utils/IUtils.h"
#include "game/Utils/Log/Log.h"

namespace game {

// Points a camera at an object, renders it off screen and saves the picture as a PNG.
// createThumbnailFile gets its picture from createGameObjectThumbnailImage, which aims the camera
// just before the capture. Aiming changes the caller's own camera, and its old rotation and
// orthographic size are not put back afterwards.
void AssemblyThumbnail::aimCamera(engine::Camera& camera, const engine::GameObject& pictured) {
  const engine::Bounds bounds = IUtils::GetBounds(&pictured);
  camera.transform()->lookAt(bounds.center);
  // The distance from the centre to a corner of the bounds, so it is the same from whichever side
  // the camera looks: extents (3, 4, 0) give 5.
  camera.orthographicSize = glm::length(bounds.extents);
}

std::shared_ptr<engine::Texture2D> AssemblyThumbnail::createGameObjectThumbnailImage(
    engine::GameObject* pictured, engine::Camera* camera, const engine::Rect& rect) {
  if (!pictured || !camera) {
    Log::input().warn("assembly thumbnail: needs the pictured object and a shot camera");
    return nullptr;
  }
  aimCamera(*camera, *pictured);
  return IUtils::captureScreen(camera, rect);
}

bool AssemblyThumbnail::createThumbnailFile(engine::GameObject* pictured, engine::Camera* camera,
                                            const std::string& folder, const std::string& name) {
  std::shared_ptr<engine::Texture2D> picture = createGameObjectThumbnailImage(pictured, camera);
  if (!picture) return false;
  // Reached with a picture in hand, so a failed capture leaves no new folder behind.
  IUtils::createFolder(folder);
  return IUtils::saveTexture2D2SD(picture.get(), pathOf(folder, name));
}

std::string AssemblyThumbnail::pathOf(const std::string& folder, const std::string& name) {
  return ShipFileText::pathOf(folder, name, kSuffix);
}

}  // namespace game
