/*
 * Forwards every read and write to the current Runtime's TimeState, looked up per call, with
 * deltaTime and time switching to the fixed-step clock inside a fixed step.
 */
#include "engine/core/Time.h"

#include "engine/core/Runtime.h"

namespace engine {
namespace {
TimeState& t() { return Runtime::current().time(); }
}  // namespace

float Time::deltaTime() { return t().inFixedStep ? t().fixedDeltaTime : t().deltaTime; }
float Time::unscaledDeltaTime() { return t().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return t().fixedDeltaTime; }
// Zero or negative steps are ignored, keeping the old value.
void Time::setFixedDeltaTime(float s) {
  if (s > 0.0f) t().fixedDeltaTime = s;
}
float Time::timeScale() { return t().timeScale; }
// Negative scales become 0.
void Time::setTimeScale(float s) { t().timeScale = s < 0.0f ? 0.0f : s; }
float Time::time() { return static_cast<float>(t().inFixedStep ? t().fixedTime : t().time); }
float Time::unscaledTime() { return static_cast<float>(t().unscaledTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(t().realtime); }
int Time::frameCount() { return t().frameCount; }

}  // namespace engine
