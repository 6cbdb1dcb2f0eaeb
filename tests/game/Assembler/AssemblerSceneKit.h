// The assembler scene document played through a hidden window (thumbnails need its GL
// context, clicks go through SDL's event queue): a temporary data folder with the files a test
// puts there, the default submarine as a ready assembly text, a selection to watch, and the
// statics put back afterwards.
#pragma once
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/Assembler/Assembler.h"
#include "game/Assembler/AssemblerLoader.h"
#include "game/Assembler/AssemblerSenceSelector.h"
#include "game/Assembler/ObjImport/ImportStringDict.h"
#include "game/Builder/Builder.h"
#include "game/Dparts/AssemblerBridge.h"
#include "game/Dparts/DpartsEngine.h"
#include "game/GamePath.h"
#include "game/GameSetting.h"
#include "game/GameSetup.h"
#include "game/Pooler/Career/ISecretLoad.h"
#include "game/Pooler/Gui/PoolerMenu.h"
#include "game/Pooler/Pooler.h"
#include "game/Pooler/ShipFiles/AssemblyFile.h"
#include "game/Utils/IToast.h"
#include "game/Utils/IUtils.h"
#include "game/World.h"
#include "tests/game/Builder/BuilderSceneFixture.h"
#include "tests/support/DesktopPointer.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestPaths.h"

namespace assembler_test {

using Files = std::vector<std::pair<std::string, std::string>>;

// The built-in default submarine's assembly text.
inline std::string submarineText() {
  const std::filesystem::path file =
      engine::Resources::fileFor("Pooler/submarine", engine::ResourceKind::Json);
  return game::IUtils::readFromTxt(file.string()).value_or("");
}

// The same file with its editor values replaced; nullopt members are left out.
inline std::string withValues(const std::string& text, std::optional<float> plane, std::optional<float> mass,
                              std::optional<float> ratio) {
  game::Json json = *game::IUtils::parseJson(text);
  for (const char* key : {"plane", "mass", "scaleRatio"}) json.erase(key);
  if (plane) game::IUtils::keyValue2Writer(json, "plane", *plane);
  if (mass) game::IUtils::keyValue2Writer(json, "mass", *mass);
  if (ratio) game::IUtils::keyValue2Writer(json, "scaleRatio", *ratio);
  return game::IUtils::toJsonText(json);
}

// One record of catalogue part `id` (the cube by default) at "x^y^z".
inline game::Json partRecord(int uid, const char* pos, int id = 0) {
  return game::Json{
      {"id", id},           {"uid", uid}, {"mat", "normal"},  {"pos", pos},       {"rot", "0^0^0"},
      {"sca", "1^1^1"},     {"m", 0},     {"col1", "4D545E"}, {"col2", "7A8085"}, {"linked", "start"},
      {"meshPoint", "null"}};
}

// A palette or assembly file of those records, keyed "0" ... by position.
inline std::string partsFileText(const std::vector<game::Json>& records) {
  game::Json file = game::Json::object();
  file["dparts"] = game::IUtils::numberedObject(records.size(), [&](size_t i) { return records[i]; });
  file["count"] = static_cast<int>(records.size());
  file["import_mesh_dict"] = game::Json::object();
  return game::IUtils::toJsonText(file);
}

inline std::string assemblyPath(const std::string& name) {
  return game::AssemblyFile::pathOf(game::GamePath::dpartFolder, name);
}

// The selection the part model hands new parts to, recorded.
class WatchedSelection : public game::DpartSelection {
 public:
  WatchedSelection() { setCurrent(this); }
  ~WatchedSelection() override {
    if (current() == this) setCurrent(nullptr);
  }
  bool hasActiveObject() const override { return !objects_.empty(); }
  std::vector<engine::Handle<engine::GameObject>> objects() const override { return objects_; }
  void setObjects(std::vector<engine::Handle<engine::GameObject>> objects) override {
    objects_ = std::move(objects);
    notifyChanged();
  }

 private:
  std::vector<engine::Handle<engine::GameObject>> objects_;
};

inline void resetStatics() {
  game::Assembler::IS_LOAD_LAST = false;
  game::Assembler::IS_FORM_POOLER = false;
  game::Assembler::ASSEMBLER_PLACE_MODE = 0;
  game::Assembler::ASSEMBLER_GROUP_MODE = 0;
  game::Assembler::massOffset = 0.0f;
  game::Assembler::scaleRatio = 1.0f;
  game::Assembler::IS_Show_WeighCenter = true;
  game::AssemblerSenceSelector::raiseTutorialStep = {};
  game::AssemblerSenceSelector::setLoadingSprite = {};
  game::PoolerMenu::requestInterstitial = {};
  game::Pooler::IS_Form_StationCenter = false;
  game::World::stopUpdata = false;
  game::ImportStringDict::clear();
  game::GameSetting::reset();
  builder_test::resetStatics();
}

// The game's scenes over a temporary data folder, driven through a hidden window.
class AssemblerDesk : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!window.ok()) GTEST_SKIP() << "no OpenGL context here";
    engine::platform::setResourcesPath(std::string(testing_support::fixturesDir()) + "/../../resources");
    engine::Resources::clearCache();
    game::GamePath::init();
    game::BlocksManager::reset();
    rt.emplace();
    engine::PhysicsWorld::install(*rt);
    static const bool registered = (game::registerGame(*rt), true);
    (void)registered;
    window.attach(*rt);
  }
  void TearDown() override {
    if (rt) rt->quit();
    rt.reset();
    resetStatics();
    engine::platform::setResourcesPath({});
    engine::Resources::clearCache();
  }

  // Writes the files under the data folder, then loads the scene and lets it start.
  void open(const char* scene, const Files& files = {}) {
    for (const auto& [name, text] : files) game::IUtils::write2txt(game::GamePath::SDPATH + name, text);
    ASSERT_TRUE(engine::SceneManager::get().loadScene(scene)) << scene;
    frames(2);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) window.frame();
  }
  engine::GameObject* find(const std::string& path) const { return rt->findObject(path); }
  void click(const std::string& path) {
    engine::GameObject* o = find(path);
    ASSERT_TRUE(o && o->activeInHierarchy()) << path << " is not there to click";
    window.click(testing_support::DesktopWindow::centre(o));
    window.frame();  // a scene the click loads replaces this one at the frame's end
  }
  std::string sceneName() const { return rt->activeScene() ? rt->activeScene()->name() : std::string(); }
  std::string toast() const {
    auto* t = game::Vornak::IToast::instance.get();
    return t && t->isShown() && t->toastText ? t->toastText->text() : std::string();
  }
  std::string text(const std::string& path) const {
    engine::GameObject* o = find(path);
    auto* t = o ? o->getComponent<engine::ui::Text>() : nullptr;
    return t ? t->text() : std::string("<no text>");
  }
  game::Assembler& assembler() const { return *game::Assembler::instance; }
  int partCount() const { return assembler().dpartsEngine->storedCount(); }

  testing_support::DesktopWindow window;  // outlives the runtime
  testing_support::TempDir data;
  std::optional<engine::Runtime> rt;
};

}  // namespace assembler_test
