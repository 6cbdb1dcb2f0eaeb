// Integer arithmetic of the gates and their input-clearing count. The arithmetic is defined
// for every float input: t() truncates toward zero, NaN reads 0 and values beyond the 32-bit
// range read as the nearest bound; sums, differences, products and the one overflowing
// quotient (INT_MIN / -1) wrap around.
#pragma once
#include <cstdint>
#include <limits>

namespace game {

struct GateMath {
  using I = int32_t;
  using U = uint32_t;

  static constexpr I t(float x) {
    if (x != x) return 0;  // NaN
    if (x >= 2147483648.0f) return std::numeric_limits<I>::max();
    if (x <= -2147483648.0f) return std::numeric_limits<I>::min();
    return static_cast<I>(x);
  }
  static constexpr I add(I a, I b) { return static_cast<I>(static_cast<U>(a) + static_cast<U>(b)); }
  static constexpr I sub(I a, I b) { return static_cast<I>(static_cast<U>(a) - static_cast<U>(b)); }
  static constexpr I mul(I a, I b) { return static_cast<I>(static_cast<U>(a) * static_cast<U>(b)); }
  // Truncating division; 0 when b is 0; INT_MIN / -1 wraps to INT_MIN.
  static constexpr I div(I a, I b) {
    if (b == 0) return 0;
    if (b == -1) return sub(0, a);
    return a / b;
  }
  // a - (a / b) x b, taking a's sign; a when b is 0; 0 for b = -1 (INT_MIN included).
  static constexpr I rem(I a, I b) {
    if (b == 0) return a;
    if (b == -1) return 0;
    return a % b;
  }
  // Inputs are forgotten at the end of a gate's 3rd, 5th, 7th ... tick.
  template <class... F>
  static void countInputTick(int& inputStack, F&... inputs) {
    if (inputStack > 1) {
      ((inputs = 0.0f), ...);
      inputStack = 0;
    }
    ++inputStack;
  }
  // An integer result as a signal: the 0.99 tells readers that truncate the integer intact.
  static constexpr float out(I r) { return static_cast<float>(r) + 0.99f; }
};

}  // namespace game
