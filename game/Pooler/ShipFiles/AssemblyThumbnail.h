// The assembly thumbnail (".thu"): an 800 x 480 RGB PNG of an object (the parts root, or the
// palettes' "PreShotParent") taken by a shot camera aimed at the centre of its mesh bounds.
#pragma once
#include <memory>
#include <string>

#include "engine/core/Geometry.h"

namespace engine {
class Camera;
class GameObject;
class Texture2D;
}  // namespace engine

namespace game {

class AssemblyThumbnail {
 public:
  static constexpr int kWidth = 800;
  static constexpr int kHeight = 480;
  static constexpr const char* kSuffix = ".thu";
  static constexpr engine::Rect kRect{0.0f, 0.0f, static_cast<float>(kWidth), static_cast<float>(kHeight)};

  // Turns the camera to the centre of the world bounds of the object's mesh renderers ("Lightbeam"
  // objects left out) and sets its orthographic size to the length of the bounds' half size; its
  // position and projection mode stay its own. Needs no GL context.
  static void aimCamera(engine::Camera& camera, const engine::GameObject& pictured);
  // aimCamera, then one render into a target of the rect's size (800 x 480 unless asked) with a
  // 24-bit depth buffer, the rect read back as RGB. Null, with a log line, without an object, a
  // camera or a GL context.
  static std::shared_ptr<engine::Texture2D> createGameObjectThumbnailImage(engine::GameObject* pictured,
                                                                           engine::Camera* camera,
                                                                           const engine::Rect& rect = kRect);
  // The picture's PNG at pathOf(folder, name), the folder made when missing. False, with a log
  // line, when there is no picture or the file cannot be written.
  static bool createThumbnailFile(engine::GameObject* pictured, engine::Camera* camera,
                                  const std::string& folder, const std::string& name);
  static std::string pathOf(const std::string& folder, const std::string& name);
};

}  // namespace game
