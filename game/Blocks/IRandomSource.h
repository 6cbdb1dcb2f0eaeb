// The one source of random draws for the grid and every block rule, so tests can script
// draws and benchmarks repeat.
#pragma once
#include <cstdint>
#include <random>

namespace game {

class IRandomSource {
 public:
  virtual ~IRandomSource() = default;
  // Uniform in [0, 1], 1 included (the direction rules rely on the closed interval).
  virtual float value() = 0;
  // Uniform integer in [lo, hi] (both included).
  virtual int range(int lo, int hi) = 0;
};

// Seeded Mersenne twister: the same seed gives the same run.
class SeededRandom final : public IRandomSource {
 public:
  explicit SeededRandom(uint32_t seed = 20261226u) : gen_(seed) {}
  float value() override {
    return static_cast<float>(gen_() - gen_.min()) / static_cast<float>(gen_.max() - gen_.min());
  }
  int range(int lo, int hi) override { return std::uniform_int_distribution<int>(lo, hi)(gen_); }

 private:
  std::mt19937 gen_;
};

}  // namespace game
