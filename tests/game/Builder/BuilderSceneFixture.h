// A builder scene built in code: a temporary data folder, the scene roots the controller looks
// up, a toast strip to read refusals from, and the statics put back afterwards.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/platform/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Blocks/BlocksEngine.h"
#include "game/Blocks/BlocksManager.h"
#include "game/Builder/Builder.h"
#include "game/Builder/BuilderInput.h"
#include "game/Builder/CardManager.h"
#include "game/GamePath.h"
#include "game/GameSetting.h"
#include "game/GameSetup.h"
#include "game/Pooler/Career/ISecretLoad.h"
#include "game/Pooler/Pooler.h"
#include "game/Utils/IToast.h"
#include "game/Utils/IUtils.h"
#include "game/World.h"
#include "tests/support/TempDir.h"

namespace builder_test {

constexpr int kSteel = 2, kShaft = 8, kPropeller = 9, kWireless = 16, kBattery = 19;

// Runs one call inside the next frame, as a button click does.
struct FrameCall : engine::Component {
  std::function<void()> fn;
  void update() override {
    if (auto f = std::exchange(fn, {})) f();
  }
};

// The statics a builder scene (and a launch from it) leaves behind, put back.
inline void resetStatics() {
  game::Builder::IS_Can_Cover = false;
  game::Builder::IS_LOAD_LAST = false;
  game::Builder::BUILDER_MODE = 0;
  game::Builder::requestInterstitial = {};
  game::CardManager::selectBlockStatic = nullptr;
  game::GameSetting::isCareer = false;
  game::World::GameMode = 0;
  game::World::dpartName.clear();
  game::World::mapName.clear();
  game::Pooler::mainStationRemaindeCargoCounts.clear();
  game::BlocksManager::reset();
  game::ISecretLoad::reset();
  game::GamePath::reset();
}

// The scene document "Builder" over a temporary data folder; files: name -> text written under
// the data folder before the scene loads.
struct BuilderDocument {
  explicit BuilderDocument(bool career = false,
                           const std::vector<std::pair<std::string, std::string>>& files = {}) {
    game::registerGame(runtime);
    game::GamePath::init();
    game::GameSetting::isCareer = career;
    game::BlocksManager::reset();
    for (const auto& [name, text] : files) game::IUtils::write2txt(game::GamePath::SDPATH + name, text);
    loaded = engine::SceneManager::of(runtime).loadScene("builder");
  }
  ~BuilderDocument() {
    runtime.quit();
    resetStatics();
  }
  testing_support::TempDir data;
  engine::Runtime runtime;
  bool loaded = false;
};

// Scripted mouse input on the running scenes: UI objects by their rectangles, grid cells
// through the builder's camera.
class Pointer {
 public:
  explicit Pointer(engine::Runtime& rt) : rt_(rt) {}
  void frame(glm::vec2 at, bool down) {
    rt_.runFrames(1, 0.02f, [&](int, engine::Input& in) {
      in.setMousePosition(at);
      in.setMouseButton(0, down);
    });
  }
  void click(glm::vec2 at) {
    frame(at, false);
    frame(at, true);
    frame(at, false);
  }
  void click(const engine::GameObject* ui) { click(centre(ui)); }
  void click(const char* path) {
    const engine::GameObject* o = rt_.findObject(path);
    ASSERT_TRUE(o) << path;
    click(o);
  }
  // Holds the button down over each cell in turn, then lets go over the last.
  void drag(const std::vector<game::IPoint>& cells) {
    frame(screenOf(cells.front()), false);
    for (game::IPoint c : cells) frame(screenOf(c), true);
    frame(screenOf(cells.back()), false);
  }
  void tap(game::IPoint cell) { drag({cell}); }
  static glm::vec2 centre(const engine::GameObject* ui) {
    auto* rect = dynamic_cast<const engine::ui::RectTransform*>(ui->transform());
    return rect ? rect->localToScreen(rect->rect().center()) : glm::vec2(-1);
  }
  static glm::vec2 screenOf(game::IPoint cell) {
    const glm::vec3 world((cell.x - game::World::mapSize.x / 2) * game::BlocksEngine::kCellSize,
                          (cell.y - game::World::mapSize.y / 2) * game::BlocksEngine::kCellSize, 0.0f);
    return glm::vec2(engine::Camera::main()->worldToScreenPoint(world));
  }

 private:
  engine::Runtime& rt_;
};

// The headless screen at the builder canvas's reference size for pointer tests, put back after.
struct ReferenceScreen {
  ReferenceScreen() { engine::Screen::setHeadlessSize(960, 540); }
  ~ReferenceScreen() { engine::Screen::setHeadlessSize(saved.x, saved.y); }
  glm::ivec2 saved{engine::Screen::width(), engine::Screen::height()};
};

class BuilderScene {
 public:
  // files: name -> text written under the data folder before the scene starts.
  explicit BuilderScene(bool career = false,
                        const std::vector<std::pair<std::string, std::string>>& files = {}) {
    static const bool registered = (game::registerGame(runtime), true);
    (void)registered;
    game::GameSetting::isCareer = career;
    game::GamePath::init();
    game::BlocksManager::reset();
    for (const auto& [name, text] : files) game::IUtils::write2txt(game::GamePath::SDPATH + name, text);
    engine::GameObject::create("2D Builder Map");
    engine::GameObject::create("3D DParts Map");
    engine::GameObject::create("Parts Map");
    engine::GameObject* strip = engine::GameObject::create("Toast");
    engine::GameObject* label = engine::GameObject::create("Text");
    label->transform()->setParent(strip->transform());
    label->addComponent<engine::ui::Text>();
    strip->addComponent<game::Vornak::IToast>();
    engine::GameObject* canvas = engine::GameObject::create("Canvas");
    engine::GameObject::create("cargo count", canvas)->addComponent<engine::ui::Text>();
    engine::GameObject* world = engine::GameObject::create("World");
    world->addComponent<game::World>()->gameMode = game::World::GameMode_Builder;
    game::World::GameMode = game::World::GameMode_Builder;
    engine::GameObject* controller = engine::GameObject::create("Builder");
    controller->transform()->setParent(world->transform());
    builder = controller->addComponent<game::Builder>();
    input = controller->addComponent<game::BuilderInput>();
  }
  ~BuilderScene() {
    runtime.quit();
    resetStatics();
  }

  game::BlocksEngine& grid() const { return *builder->blocksEngine; }
  game::BlocksManager& registry() const { return *builder->blocksManager; }
  const game::Block& type(int id) const { return *registry().getBlockById(id); }
  // The palette's choice and mode 0.
  void choose(int id) const { builder->cardManager->selectBlock(type(id)); }
  // Places a block the way the pointer does.
  game::Block* put(int id, game::IPoint at) const {
    game::Block* b = grid().createBlock(at, type(id), false);
    builder->onBlockCreate(*b, at);
    return grid().getBlock(at);
  }
  int idAt(game::IPoint at) const {
    const game::Block* b = grid().getBlock(at);
    return b ? b->getId() : -1;
  }
  // One frame of pointer at a cell.
  void press(game::IPoint cell) const { frame(cell, true, true, false); }
  void hold(game::IPoint cell) const { frame(cell, false, true, false); }
  void release(game::IPoint cell) const { frame(cell, false, false, true); }
  void frame(game::IPoint cell, bool down, bool held, bool up) const {
    game::BuilderPointer p;
    p.cell = cell;
    p.primaryDown = down;
    p.primaryHeld = held;
    p.primaryUp = up;
    input->apply(*builder, p);
  }
  // Presses the run button inside a frame, so that a launch loads the sea scene at the frame's
  // end; the toast shown right after the press. The builder is gone after a launch.
  std::string launch() {
    std::string seen;
    auto* call = engine::GameObject::create("launch")->addComponent<FrameCall>();
    call->fn = [&] {
      builder->onRunButtonClick();
      seen = toast();
    };
    runtime.runFrame(0.0f);
    return seen;
  }
  std::string toast() const {
    auto* t = game::Vornak::IToast::instance.get();
    return t && t->isShown() && t->toastText ? t->toastText->text() : std::string();
  }
  static std::string read(const std::string& path) {
    return game::IUtils::readFromTxt(path).value_or("<missing>");
  }

  testing_support::TempDir data;
  engine::Runtime runtime;
  game::Builder* builder = nullptr;
  game::BuilderInput* input = nullptr;
};

}  // namespace builder_test
