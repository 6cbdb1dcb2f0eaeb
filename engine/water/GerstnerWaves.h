// The sea's one wave function: a sum of Gerstner waves. The drawn surface and every height query
// (buoyancy, cameras, weapons) go through this class, so what floats is what is drawn.
#pragma once
#include <glm/glm.hpp>
#include <vector>

namespace engine {

struct GerstnerWave {
  glm::vec2 direction{1.0f, 0.0f};  // travel direction in the XZ plane; normalised on use
  float wavelength = 10.0f;         // metres, crest to crest
  float amplitude = 0.5f;           // metres, crest height above rest
  float steepness = 0.5f;           // 0 round sine .. 1 sharpest crest without folding
  float speed = 0.0f;               // phase speed m/s; 0 takes deep water's sqrt(g / k)
  bool operator==(const GerstnerWave&) const = default;
};

class GerstnerWaves {
 public:
  GerstnerWaves() = default;
  explicit GerstnerWaves(std::vector<GerstnerWave> waves) { setWaves(std::move(waves)); }

  void setWaves(std::vector<GerstnerWave> waves);
  const std::vector<GerstnerWave>& waves() const { return waves_; }

  // Where the water particle resting at (x, 0, z) is at time t, as an offset from that rest point.
  //   f = k (D . p) - w t,  k = 2 pi / L,  w = k c
  //   offset.xz += D (Q / k) cos f,  Q = steepness / n
  //   offset.y  += A sin f
  glm::vec3 displacement(float x, float z, float t) const;
  // Height of the surface above the world point (x, z): the rest point whose displaced position
  // lies over (x, z) is found first, since crests lean towards their travel direction.
  float height(float x, float z, float t) const;
  // Upward unit normal of the surface at the particle resting at (x, z).
  glm::vec3 normal(float x, float z, float t) const;

  // displacement() and normal() for a square grid of (n + 1)^2 rest points from `origin` in steps
  // of `spacing`, row by row along +X: vertex (ix, iz) at index iz * (n + 1) + ix, raised by
  // `level`. The phase splits into a column and a row part, so each point costs multiply-adds
  // instead of sines; results match the single-point forms to float rounding.
  void sampleGrid(glm::vec2 origin, float spacing, int n, float t, float level, glm::vec3* positions,
                  glm::vec3* normals) const;

 private:
  struct Term {
    glm::vec2 dir;
    float k, omega, amplitude, horizontal;  // horizontal = Q / k
  };
  std::vector<GerstnerWave> waves_;
  std::vector<Term> terms_;
};

}  // namespace engine
