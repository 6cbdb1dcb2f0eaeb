// Test binaries run headless and silent however they are started: SDL's off-screen video and
// dummy audio drivers unless the caller chose others. (ctest's ENVIRONMENT list reaches
// discovered tests with only its first entry.)
#include <cstdlib>

namespace {
const bool headless = [] {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  return true;
}();
}  // namespace
