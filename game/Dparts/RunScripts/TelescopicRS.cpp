// The telescopic rod's slide with its overflow into the second piece.
#include "game/Dparts/RunScripts/TelescopicRS.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/Dparts/RunScripts/PartPanel.h"
#include "game/Dparts/RunScripts/SelectorRS.h"
#include "game/Utils/IJoystick.h"

namespace game {

namespace {

// Equal within a millionth of the larger magnitude, or within a few of the smallest floats.
bool approximately(float u, float v) {
  return std::fabs(u - v) < std::max(1e-6f * std::max(std::fabs(u), std::fabs(v)),
                                     8.0f * std::numeric_limits<float>::denorm_min());
}

}  // namespace

// Outside play both handles stay empty, and update checks the mode again before it uses them.
void TelescopicRS::start() {
  if (!inPlay()) return;
  selectorRS = gameObject()->getComponent<SelectorRS>();
  if (const PartPanel* panel = PartPanel::instance) joystick1 = panel->GetJoystick1();
}

void TelescopicRS::update() {
  const SelectorRS* s = selectorRS.get();
  const Vornak::IJoystick* stick = joystick1.get();
  if (!inPlay() || !s || !s->isSelecting || !stickHeld(stick)) return;
  // The stick's y is negated, so pulling down extends: at speed 10, y = -1 and a 0.02 s frame,
  // delta is 0.2.
  const float delta = speed * -stick->y * engine::Time::deltaTime();
  const float rest = MoveApply(base1Transform.get(), delta, base1MoveLimit);
  if (rest != 0.0f) MoveApply(base2Transform.get(), rest, base2MoveLimit);
}

float TelescopicRS::MoveApply(engine::Transform* t, float delta, const std::vector<float>& limit) {
  if (!t) return 0.0f;
  const float z = t->localPosition().z;
  float a = z + delta;
  const bool limited = limit.size() == 2;
  if (limited) {
    if (a < limit[0])
      a = limit[0];
    else if (a > limit[1])
      a = limit[1];
  }
  // x and y are set to zero, so a piece must be modelled to slide on its parent's z axis.
  t->setLocalPosition({0.0f, 0.0f, a});
  // With z at 0.9, delta 0.2 and a limit of [0, 1], the piece stops at 1 and 0.1 is left for the
  // next one.
  const float rest = delta - (a - z);
  if (rest == 0.0f || !limited) return 0.0f;
  // Rounding can leave a tiny rest in mid-travel. Only a piece at the end it is moving towards
  // passes its rest on, so the second one does not creep.
  if (delta > 0.0f && approximately(a, limit[1])) return rest;
  if (delta < 0.0f && approximately(a, limit[0])) return rest;
  return 0.0f;
}

}  // namespace game
