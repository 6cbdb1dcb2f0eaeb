// The light parts. At sea they follow the main submarine's light level (its powered searchlight
// blocks) and colour; the assembler shows a plain white light, the builder none. "_Open" is the
// one global shader value that gives every light material its lit look.
#pragma once
#include "engine/core/Handle.h"
#include "game/Dparts/RunScripts/RunScript.h"

namespace engine {
class Light;
class MeshRenderer;
}  // namespace engine

namespace game {

class PointLightRS : public RunScript {
 public:
  engine::Handle<engine::Light> pointLight;  // template
  int lightPropertyId = 0;

  void start() override;
  void update() override;
};

class SpotLightRS : public RunScript {
 public:
  engine::Handle<engine::Light> spotLight;         // template
  engine::Handle<engine::MeshRenderer> lightBeam;  // the visible cone, template
  int lightPropertyId = 0;

  void start() override;
  void update() override;
};

}  // namespace game
