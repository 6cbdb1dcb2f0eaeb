// The submarine's own light: on while more than one powered searchlight shines (lightLevel > 1),
// in the colour the water gives the light at the submarine's depth.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/lighting/Light.h"

namespace game {

class FollowLight : public engine::Component {
 public:
  engine::Handle<engine::Light> pointLight;  // the light on its object

  void start() override;
  void update() override;
};

}  // namespace game
