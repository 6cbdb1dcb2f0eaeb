/*
 * Binds two type names to their component classes, each with a reader that copies document fields
 * into the component.
 */
#include "game/Achievement/AchievementComponentTypes.h"

#include <functional>

#include "engine/scene/ComponentTypes.h"
#include "game/Achievement/ACBarMono.h"
#include "game/Achievement/Achievement.h"

namespace game {

void registerAchievementComponentTypes() {
  engine::ComponentTypes::add<ACBarMono>("ACBarMono", std::function<void(ACBarMono&, engine::FieldReader&)>(
                                                          [](ACBarMono& b, engine::FieldReader& r) {
                                                            // Only the tuning values are read; the banner finds
                                                            // its text and rectangle itself in take().
                                                            r.read("speed", b.speed);
                                                            r.read("stay", b.stay);
                                                          }));
  // Achievement::start() lists nothing when this reference is empty.
  engine::ComponentTypes::add<Achievement>(
      "Achievement",
      std::function<void(Achievement&, engine::FieldReader&)>(
          [](Achievement& a, engine::FieldReader& r) { r.ref("iScrollView", a.iScrollView); }));
}

}  // namespace game
