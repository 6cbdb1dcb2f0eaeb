/*
 * Counts frames and the time they take, and writes their average rate to the Text on its own
 * object.
 */
#include "game/Utils/IFps.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/Utils/IUtils.h"

namespace game::Vornak {

void IFps::start() {
  timePassed = 0.0f;
  text = gameObject()->getComponent<engine::ui::Text>();
}

void IFps::update() {
  ++m_FrameCount;
  timePassed += engine::Time::deltaTime();
  if (timePassed > fpsMeasuringDelta) {
    // 26 frames over 0.52 s give 50.
    m_FPS = static_cast<float>(m_FrameCount) / timePassed;
    if (auto* t = text.get()) t->setText("FPS:" + IUtils::floatToString(m_FPS));
    m_FrameCount = 0;
    timePassed = 0.0f;
  }
}

}  // namespace game::Vornak
