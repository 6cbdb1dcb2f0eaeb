#include "engine/water/GerstnerWaves.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr float kTwoPi = 6.28318530718f;
constexpr float kGravity = 9.81f;
}  // namespace

void GerstnerWaves::setWaves(std::vector<GerstnerWave> waves) {
  waves_ = std::move(waves);
  terms_.clear();
  const float n = static_cast<float>(std::max<size_t>(waves_.size(), 1));
  for (const GerstnerWave& w : waves_) {
    if (w.wavelength <= 0.0f) continue;  // a wave without length has no shape; skip it
    Term t;
    float len = glm::length(w.direction);
    t.dir = len > 0.0f ? w.direction / len : glm::vec2(1.0f, 0.0f);
    t.k = kTwoPi / w.wavelength;
    float speed = w.speed > 0.0f ? w.speed : std::sqrt(kGravity / t.k);
    t.omega = t.k * speed;
    t.amplitude = w.amplitude;
    // Q summed over the waves stays at most 1, so the surface never folds over itself.
    t.horizontal = std::clamp(w.steepness, 0.0f, 1.0f) / n / t.k;
    terms_.push_back(t);
  }
}

glm::vec3 GerstnerWaves::displacement(float x, float z, float t) const {
  glm::vec3 d(0.0f);
  for (const Term& w : terms_) {
    float f = w.k * (w.dir.x * x + w.dir.y * z) - w.omega * t;
    float c = std::cos(f);
    d.x += w.dir.x * w.horizontal * c;
    d.z += w.dir.y * w.horizontal * c;
    d.y += w.amplitude * std::sin(f);
  }
  return d;
}

float GerstnerWaves::height(float x, float z, float t) const {
  // Newton on p + H(p) = target, H the horizontal offset. Its Jacobian I - sum(Q D D^T sin f)
  // stays invertible because the Qs sum to at most 1; three or four steps reach 1e-5 m.
  glm::vec2 target(x, z), p = target;
  for (int i = 0; i < 8; ++i) {
    glm::vec2 g = p - target;
    float jxx = 1.0f, jxz = 0.0f, jzz = 1.0f;
    for (const Term& w : terms_) {
      float f = w.k * glm::dot(w.dir, p) - w.omega * t;
      float c = std::cos(f), s = std::sin(f);
      g += w.dir * (w.horizontal * c);
      float q = w.horizontal * w.k * s;
      jxx -= q * w.dir.x * w.dir.x;
      jxz -= q * w.dir.x * w.dir.y;
      jzz -= q * w.dir.y * w.dir.y;
    }
    if (glm::dot(g, g) < 1e-12f) break;
    float det = jxx * jzz - jxz * jxz;
    if (std::fabs(det) < 1e-6f) {
      p -= g;  // at a cusp: a plain fixed-point step still moves towards the root
      continue;
    }
    p -= glm::vec2(jzz * g.x - jxz * g.y, jxx * g.y - jxz * g.x) / det;
  }
  return displacement(p.x, p.y, t).y;
}

glm::vec3 GerstnerWaves::normal(float x, float z, float t) const {
  glm::vec3 dx(1.0f, 0.0f, 0.0f), dz(0.0f, 0.0f, 1.0f);  // surface tangents along rest x and z
  for (const Term& w : terms_) {
    float f = w.k * (w.dir.x * x + w.dir.y * z) - w.omega * t;
    float c = std::cos(f), s = std::sin(f);
    float q = w.horizontal * w.k * s, a = w.amplitude * w.k * c;
    dx += glm::vec3(-q * w.dir.x * w.dir.x, a * w.dir.x, -q * w.dir.x * w.dir.y);
    dz += glm::vec3(-q * w.dir.x * w.dir.y, a * w.dir.y, -q * w.dir.y * w.dir.y);
  }
  return glm::normalize(glm::cross(dz, dx));
}

}  // namespace engine
