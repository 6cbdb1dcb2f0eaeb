// Scene-wide light settings every lit shader reads: ambient light, distance fog towards a colour,
// and depth darkening below the sea surface (the underwater look).
#pragma once
#include <glm/glm.hpp>

namespace engine {

struct Environment {
  glm::vec3 ambient{0.25f};
  // Linear fog by distance from the camera: none before fogStart, all fogColor from fogEnd on.
  bool fog = false;
  glm::vec3 fogColor{0.145f, 0.2549f, 0.3137f};
  float fogStart = 20.0f;
  float fogEnd = 300.0f;
  // Below surfaceHeight, lit colour is scaled by exp(-depth * darkeningPerMetre), never below
  // minBrightness.
  bool depthDarkening = false;
  float surfaceHeight = 0.0f;
  float darkeningPerMetre = 0.01f;
  float minBrightness = 0.1f;

  // Fraction of fog colour at `distance` from the camera (0 without fog).
  float fogFactor(float distance) const;
  // Light factor for a point at world height `y` (1 without darkening).
  float depthFactor(float y) const;

  // The one instance the renderer reads. Main thread only.
  static Environment& current();
};

}  // namespace engine
