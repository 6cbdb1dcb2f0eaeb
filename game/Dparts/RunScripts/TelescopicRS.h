// TelescopicRS: a two-stage telescopic rod in play. While the part is selected and joystick 1 is
// held, pulling the stick down slides the pieces out along their local z and pushing it up
// slides them in; the first piece moves first, and only the motion its limit stops goes on to
// the second piece.
#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "game/Dparts/RunScripts/RunScript.h"

namespace game {

class SelectorRS;
namespace Vornak {
class IJoystick;
}

class TelescopicRS : public RunScript {
 public:
  // Template data: the pieces, local units per second per unit of stick, and each piece's
  // [min, max] of local z.
  engine::Handle<engine::Transform> base1Transform;
  engine::Handle<engine::Transform> base2Transform;
  engine::Handle<SelectorRS> selectorRS;
  float speed = 10;
  engine::Handle<Vornak::IJoystick> joystick1;
  std::vector<float> base1MoveLimit;
  std::vector<float> base2MoveLimit;

  void start() override;
  void update() override;

  // Slides t to local (0, 0, z + delta) clamped to the limit, and returns the part of delta the
  // limit stopped when t now sits at the limit in the direction of motion (else 0).
  static float MoveApply(engine::Transform* t, float delta, const std::vector<float>& limit);
};

}  // namespace game
