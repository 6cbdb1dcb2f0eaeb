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
    if (glm::dot(g, g) < 1e-10f) break;  // within 1e-5 m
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

void GerstnerWaves::sampleGrid(glm::vec2 origin, float spacing, int n, float t, float level,
                               glm::vec3* positions, glm::vec3* normals) const {
  const size_t row = static_cast<size_t>(n) + 1;
  // Per wave: sin and cos of the column phase k Dx x and of the row phase k Dz z - w t.
  std::vector<float> colSin(terms_.size() * row), colCos(colSin.size());
  std::vector<float> rowSin(colSin.size()), rowCos(colSin.size());
  for (size_t w = 0; w < terms_.size(); ++w) {
    const Term& term = terms_[w];
    for (size_t i = 0; i < row; ++i) {
      float along = static_cast<float>(i) * spacing;
      float a = term.k * term.dir.x * (origin.x + along);
      float b = term.k * term.dir.y * (origin.y + along) - term.omega * t;
      colSin[w * row + i] = std::sin(a);
      colCos[w * row + i] = std::cos(a);
      rowSin[w * row + i] = std::sin(b);
      rowCos[w * row + i] = std::cos(b);
    }
  }
  for (size_t iz = 0; iz < row; ++iz)
    for (size_t ix = 0; ix < row; ++ix) {
      glm::vec3 p(origin.x + static_cast<float>(ix) * spacing, level,
                  origin.y + static_cast<float>(iz) * spacing);
      glm::vec3 dx(1.0f, 0.0f, 0.0f), dz(0.0f, 0.0f, 1.0f);
      for (size_t w = 0; w < terms_.size(); ++w) {
        const Term& term = terms_[w];
        float sa = colSin[w * row + ix], ca = colCos[w * row + ix];
        float sb = rowSin[w * row + iz], cb = rowCos[w * row + iz];
        float s = sa * cb + ca * sb, c = ca * cb - sa * sb;
        p.x += term.dir.x * term.horizontal * c;
        p.z += term.dir.y * term.horizontal * c;
        p.y += term.amplitude * s;
        float q = term.horizontal * term.k * s, a = term.amplitude * term.k * c;
        dx += glm::vec3(-q * term.dir.x * term.dir.x, a * term.dir.x, -q * term.dir.x * term.dir.y);
        dz += glm::vec3(-q * term.dir.x * term.dir.y, a * term.dir.y, -q * term.dir.y * term.dir.y);
      }
      positions[iz * row + ix] = p;
      normals[iz * row + ix] = glm::normalize(glm::cross(dz, dx));
    }
}

}  // namespace engine
