// Whole frames as a player meets them, on the off-screen driver at 1280 x 720: the sea scene
// with the demo ship (2D block view, HUD, 3D inset) and the builder with its full palette and a
// small ship on the grid. Each reports the frame's wall time (the benchmark's time, GL finished)
// and, apart, the CPU the frame spends before drawing starts (input, physics, components, the
// grid tick with its worker pass). Also the sea's 2D block layer drawn on its own.
// Pin to one core for figures: taskset -c 3 ./bench_frame --benchmark_repetitions=5
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/DataFolder.h"
#include "engine/render/Camera.h"
#include "engine/render/GridLayer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SceneBuilders.h"
#include "engine/render/Window.h"
#include "engine/scene/SceneManager.h"
#include "game/GamePath.h"
#include "game/GameSetup.h"
#include "game/Pooler/2D/ShipGridView.h"
#include "game/Utils/IUtils.h"
#include "tools/snapshot/BuilderScenes.h"
#include "tools/snapshot/DemoShip.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr float kFrameTime = 1.0f / 60.0f;
constexpr int kWarmUpFrames = 120;  // the ring floods, the ship settles, the palette is built

double processCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// Added before the render system: its beginFrame opens the frame, its render marks where
// drawing starts. Process CPU, so the grid worker's pass counts too.
class UpdateClock final : public engine::System {
 public:
  void beginFrame() override { start_ = processCpuSeconds(); }
  void render() override { total += processCpuSeconds() - start_; }
  double total = 0.0;

 private:
  double start_ = 0.0;
};

// A window, a fresh data folder and the game's runtime with the render system, torn down in
// the right order (the window outlives the runtime).
struct GameFrame {
  std::unique_ptr<engine::Window> window;
  std::filesystem::path data;
  std::unique_ptr<engine::Runtime> runtime;
  UpdateClock* clock = nullptr;

  bool open() {
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (!std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 0);
    window = engine::Window::open({.title = "bench",
                                   .width = kWidth,
                                   .height = kHeight,
                                   .visible = false,
                                   .resizable = false,
                                   .vsync = false});
    if (!window) return false;
    char pattern[] = "/tmp/bench-frame-XXXXXX";
    if (!mkdtemp(pattern)) return false;
    data = pattern;
    engine::platform::setPersistentDataPath(data);
    runtime = std::make_unique<engine::Runtime>();
    engine::PhysicsWorld::install(*runtime);
    game::registerGame(*runtime);
    game::startGame(*runtime);
    clock = runtime->addSystem(std::make_unique<UpdateClock>());
    runtime->addSystem(std::make_unique<engine::RenderSystem>(*runtime, *window));
    return true;
  }
  void frame() {
    runtime->runFrame(kFrameTime);
    glFinish();  // the off-screen driver draws when flushed: count it in this frame
  }
  ~GameFrame() {
    if (runtime) runtime->quit();
    runtime.reset();
    window.reset();
    if (!data.empty()) std::filesystem::remove_all(data);
  }
};

void timeFrames(benchmark::State& state, GameFrame& g) {
  for (int i = 0; i < kWarmUpFrames; ++i) g.frame();
  g.clock->total = 0.0;
  for (auto _ : state) g.frame();
  state.counters["update_cpu_ms"] =
      benchmark::Counter(g.clock->total * 1e3, benchmark::Counter::kAvgIterations);
}

bool openSea(benchmark::State& state, GameFrame& g) {
  if (!g.open()) {
    state.SkipWithError("no GL context");
    return false;
  }
  if (!game::IUtils::write2txt(game::GamePath::shipsFolder + "Last Ship.ship", snapshot::demoShipDesign()) ||
      !engine::SceneManager::of(*g.runtime).loadScene("Pooler")) {
    state.SkipWithError("the sea scene did not load");
    return false;
  }
  return true;
}

void BM_FrameSea(benchmark::State& state) {
  GameFrame g;
  if (openSea(state, g)) timeFrames(state, g);
}
BENCHMARK(BM_FrameSea)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(600);

// The sea's 2D block view alone: its grid layer drawn through the 2D camera, GL finished.
void BM_FrameSeaGridLayerDraw(benchmark::State& state) {
  GameFrame g;
  if (!openSea(state, g)) return;
  for (int i = 0; i < kWarmUpFrames; ++i) g.frame();
  engine::GameObject* map = g.runtime->findObject("2D Builder Map");
  auto* view = map ? map->getComponent<game::ShipGridView>() : nullptr;
  engine::Camera* camera = engine::Camera::main();
  if (!view || !view->layer() || !camera) {
    state.SkipWithError("no 2D block view or camera");
    return;
  }
  engine::DrawContext ctx;
  ctx.camera = camera;
  ctx.view = camera->viewMatrix();
  ctx.projection = camera->projectionMatrix();
  ctx.viewProjection = ctx.projection * ctx.view;
  ctx.cameraPosition = camera->transform()->position();
  ctx.cameraForward = camera->transform()->forward();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, kWidth, kHeight);
  for (auto _ : state) {
    view->layer()->drawItem(0, ctx);
    glFinish();
  }
}
BENCHMARK(BM_FrameSeaGridLayerDraw)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(300);

// An assembly of n parts, 20 to a row, rows stacked and a row ahead: hull pieces, every
// fourth a propeller (a tap target that spins while it runs).
std::string manyPartsAssembly(int n) {
  std::string text = "{\"dparts\":{";
  for (int i = 0; i < n; ++i) {
    const float x = 0.3f * static_cast<float>(i % 20) - 3.0f, y = 0.3f * static_cast<float>(i / 20 % 5);
    const float z = 0.3f * static_cast<float>(i / 100);
    if (i) text += ",";
    text += "\"" + std::to_string(i) + "\":{\"id\":" + (i % 4 == 3 ? "37" : "51") +
            ",\"uid\":" + std::to_string(i) + ",\"mat\":\"normal\",\"pos\":\"" +
            game::IUtils::floatToString(x) + "^" + game::IUtils::floatToString(y) + "^" +
            game::IUtils::floatToString(z) +
            "\",\"rot\":\"0^0^0\",\"sca\":\"1^1^1\",\"m\":0,\"col1\":\"4D545E\",\"col2\":\"7A8085\"," +
            "\"linked\":\"start\",\"meshPoint\":\"null\"}";
  }
  return text + "},\"count\":" + std::to_string(n) + "}";
}

// The sea scene's update alone (no window: nothing drawn) with the demo ship carrying 400
// parts, each a collider of the submarine's body with its tap trigger: components, the grid
// tick and the physics steps of a frame.
void BM_FrameSeaUpdate400Parts(benchmark::State& state) {
  char pattern[] = "/tmp/bench-frame-XXXXXX";
  if (!mkdtemp(pattern)) return;
  const std::filesystem::path data = pattern;
  engine::platform::setPersistentDataPath(data);
  {
    engine::Runtime runtime;
    engine::PhysicsWorld::install(runtime);
    game::registerGame(runtime);
    game::startGame(runtime);
    game::IUtils::write2txt(game::GamePath::shipsFolder + "Last Ship.ship", snapshot::demoShipDesign());
    game::IUtils::write2txt(game::GamePath::dpartFolder + "Last Ship.ass", manyPartsAssembly(400));
    if (!engine::SceneManager::of(runtime).loadScene("Pooler")) {
      state.SkipWithError("the sea scene did not load");
    } else {
      for (int i = 0; i < kWarmUpFrames; ++i) runtime.runFrame(kFrameTime);
      for (auto _ : state) runtime.runFrame(kFrameTime);
      if (engine::GameObject* sub = runtime.findObject("3D MainSubmarine"))
        state.counters["colliders"] =
            static_cast<double>(sub->getComponentsInChildren<engine::Collider>().size());
    }
    runtime.quit();
  }
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_FrameSeaUpdate400Parts)->Unit(benchmark::kMillisecond)->Iterations(600);

// The builder with every block type in its palette and a small ship on the grid, the engine
// selected so its panels show.
void BM_FrameBuilder(benchmark::State& state) {
  GameFrame g;
  if (!g.open()) {
    state.SkipWithError("no GL context");
    return;
  }
  static const bool registered = (snapshot::registerBuilderScenes(), true);
  (void)registered;
  const engine::SceneBuilders::Builder* build = engine::SceneBuilders::find("Builder/ship");
  if (!build) {
    state.SkipWithError("no builder scene");
    return;
  }
  (*build)(*g.runtime);
  timeFrames(state, g);
}
BENCHMARK(BM_FrameBuilder)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(600);

}  // namespace
