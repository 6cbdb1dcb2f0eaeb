// Underwater: the underwater look of the 3D view, on the 3D camera's object. Every frame it
// compares the camera's height with the wave height at the camera (SubCamera's seaLevel) and
// sets the background colour, the sun and the under-surface light, the fog the lit shaders
// read (engine::Environment) and the far clipping distance by depth. The light-zero areas set
// the run's light factor (Underwater::run().maxLight), which the look reads.
#pragma once
#include <glm/vec4.hpp>
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/lighting/Environment.h"
#include "game/Pooler/SeaRun.h"

namespace engine {
class Camera;
class Light;
class Material;
class Transform;
}  // namespace engine

namespace game {

class Underwater : public engine::Component {
 public:
  // The light factor of the current run: 1 normally, 0 inside a light-zero area.
  static UnderwaterRun& run() { return SeaRun::current().underwater; }

  static constexpr glm::vec4 kBaseColor{0.145f, 0.2549f, 0.3137f, 1.0f};
  static constexpr glm::vec4 kDepthSlope{0.00967f, 0.017f, 0.02091f, 0.0f};
  static constexpr float kUnderMargin = 0.02f;  // this close above the wave counts as under
  static constexpr float kAboveFarClip = 2000.0f;

  // What one frame shows. `sky`: the camera clears to its sky colour (above water).
  struct Look {
    bool sky = true;
    glm::vec4 background{0.0f};
    float sunIntensity = 1, waterLightIntensity = 1;
    float farClip = kAboveFarClip;
    // The sea's underside as seen from below; only under water (above, it is left as it was).
    std::optional<glm::vec4> downWater;
  };

  static bool isUnderwater(float cameraY, float waveHeight) { return cameraY <= waveHeight + kUnderMargin; }
  // a: the lower of the camera's and the submarine's height; advSonar: the advanced terrain
  // sonar is open (the view reaches further down).
  static Look look(bool underwater, float a, float maxLight, bool advSonar);

  engine::Handle<engine::Light> directorLight;       // "Directional light", the sun
  engine::Handle<engine::Light> directorLightWater;  // "Directional Light Water"
  engine::Handle<engine::Transform> subTrans;
  engine::Handle<engine::Camera> camera3d;
  // The material of the sea's surface ("3D Water"), whose underside colour "_UnderColor" the
  // look drives.
  std::weak_ptr<engine::Material> downWater;
  float underwaterLevel = 0;
  bool isUnder = false;                          // this frame's camera is under the surface
  glm::vec4 skyColor{0.36f, 0.55f, 0.7f, 1.0f};  // the camera's own background, its sky

  void start() override;
  void lateUpdate() override;
  void onDestroy() override;

 private:
  void apply(const Look& look);
  engine::Environment savedEnvironment_;
  bool environmentSaved_ = false;
};

}  // namespace game
