// The mod loader over real packages: settings, which module loads, what a switched-off mod
// keeps, stable block ids, reloads and the language tables.
#include "game/ModManager/ModLoader.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <climits>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/Blocks/BlockSaveRecord.h"
#include "game/Blocks/BlocksEngine.h"
#include "game/Dparts/DpartParent.h"
#include "game/Dparts/DpartsManager.h"
#include "game/GameSetup.h"
#include "tests/game/ModManager/ModKit.h"
#include "tests/support/LogCapture.h"

namespace {

using game::BlocksManager;
using game::ModLoader;
using mod_test::ModFolders;

// The module file is mapped into the process (a lookup that loads nothing).
bool mapped(const std::string& path) {
  // With RTLD_NOLOAD dlopen gives a handle only for a library that is already resident. That
  // handle adds a reference, so it is closed again; otherwise the question itself would keep the
  // module mapped.
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
  if (handle) dlclose(handle);
  return handle != nullptr;
}

// A missing block gives -1, so one comparison covers both "not registered" and "registered under
// this id".
int idOf(const std::string& name) {
  const game::Block* b = BlocksManager::get().findBlockByName(name);
  return b ? b->getId() : -1;
}

// A restart: nothing of the last run but the data folder.
void restart() {
  // The paths are left as they are, so load() finds the same folder and the ids.json written by
  // the run before. DpartsManager is not reset here: parts stay registered across a restart.
  ModLoader::reset();
  BlocksManager::reset();
  ModLoader::load();
}

TEST(ModConfig, ReadsTheSwitchAndThePid) {
  struct Case {
    const char* text;  // null: no config.txt
    bool on;
    uint64_t pid;
    bool logged;
  };
  // A missing switch means on, and 1 counts as on whether it is a number or a string; other values
  // such as "yes" or true mean off. A pid that is not wholly an unsigned number becomes 0 and is
  // logged, as is text that is not a JSON object.
  const Case cases[] = {
      {nullptr, true, 0, false},
      {R"({"name":"x","isActivited":"1","pid":"42"})", true, 42, false},
      {R"({"isActivited":1})", true, 0, false},
      {R"({"isActivited":"0"})", false, 0, false},
      {R"({"isActivited":0,"pid":7})", false, 7, false},
      {R"({"isActivited":"yes"})", false, 0, false},
      {R"({"isActivited":true})", false, 0, false},
      {R"({"pid":"18446744073709551615"})", true, ULLONG_MAX, false},
      {R"({"pid":"12ab"})", true, 0, true},
      {R"({"pid":"-1"})", true, 0, true},
      {"isActivited=0", true, 0, true},
      {"[0]", true, 0, true},
  };
  for (const Case& c : cases) {
    // A new folder and cleared statics for each row, so no config or log state passes from one row
    // to the next.
    ModFolders mods;
    ModFolders::install("m", "");
    if (c.text) ModFolders::setConfig("m", c.text);
    testing_support::LogCapture log;
    ModLoader::load();
    const game::ModConfig& config = ModLoader::modConfigs.at("m");
    // A null pointer must not reach std::string, so the row without a file gets a label of its
    // own.
    const std::string shown = c.text ? c.text : "(none)";
    EXPECT_EQ(config.isActivited, c.on) << shown;
    EXPECT_EQ(config.pid, c.pid) << shown;
    // The name is the folder's: the second row's config says "x" and the mod is still "m".
    EXPECT_EQ(config.name, "m") << shown;
    // Compared both ways, so a row with a readable config must also stay out of the log.
    EXPECT_EQ(log.contains("mod m: config.txt", engine::LogLevel::Info), c.logged) << shown;
  }
}

TEST(ModConfig, SavesOneCompactObjectThatReadsBack) {
  ModFolders mods;
  ModFolders::install("m", "");
  game::ModConfig config("m");
  config.isActivited = false;
  config.pid = 9007199254740993ULL;  // beyond a double's exact integers
  ASSERT_TRUE(config.saveFile());
  // The whole text is compared, which fixes the key order and the spacing. The pid is written as a
  // string; read as a double, 9007199254740993 would turn into 9007199254740992.
  EXPECT_EQ(*game::IUtils::readFromTxt(ModFolders::folder("m") + "config.txt"),
            R"({"name":"m","isActivited":0,"pid":"9007199254740993"})");
  const game::ModConfig read("m", *game::IUtils::readFromTxt(config.GetFolderPath() + "config.txt"));
  EXPECT_FALSE(read.isActivited);
  EXPECT_EQ(read.pid, 9007199254740993ULL);
  EXPECT_EQ(config.GetFolderPath(), game::GamePath::modFolder + "m/");
  EXPECT_EQ(config.GetZipPath(), game::GamePath::cacheFolder + "m.zip");
}

TEST(ModLoader, APackageWithoutACodeModuleHasNoDescriptionButTheNextOneHas) {
  ModFolders mods;
  ModFolders::install("alpha", "");
  ModFolders::install("beta");
  ModLoader::load();
  // A description comes from the code module, so alpha has a config and an asset bundle but no
  // entry here.
  ASSERT_EQ(ModLoader::modInfos.size(), 1u);
  const game::ModInfo& info = *ModLoader::modInfos.at("beta");
  EXPECT_EQ(info.name, "beta");
  EXPECT_EQ(info.author, "Quillomar");
  EXPECT_EQ(info.version, "1.2");
  EXPECT_EQ(info.game_version, "0.9");
  EXPECT_EQ(info.describe, "A brass plate for hulls and a small fin.");
  EXPECT_EQ(ModLoader::modConfigs.size(), 2u);
  EXPECT_TRUE(ModLoader::assetBundleDictionary.at("alpha"));
  EXPECT_TRUE(ModLoader::assetBundleDictionary.at("beta")->contains("beta_fin"));
  EXPECT_FALSE(ModLoader::assemblytDictionary.contains("alpha"));
  EXPECT_EQ(idOf("alpha_plate"), -1);
  // alpha comes first by name but registers no block, so it uses up no id and beta starts at 182.
  EXPECT_EQ(idOf("beta_plate"), 182);
  const game::Dpart* fin = game::DpartsManager::get().getDPartByName("beta_fin");
  ASSERT_TRUE(fin);
  EXPECT_EQ(fin->getId(), 96);
  EXPECT_EQ(fin->getModInfo()->name, "beta");
}

TEST(ModLoader, TheModsTypesTakeTheirPictureAndModelFromThePackage) {
  ModFolders mods;
  ModFolders::install("sample");
  // Declared after mods, so it is destroyed first, while the folder and the statics are still
  // there.
  engine::Runtime rt;
  engine::PhysicsWorld::install(rt);
  static const bool registered = (game::registerGame(rt), true);  // the types are process-wide
  (void)registered;
  ModLoader::load();
  const game::Block* plate = BlocksManager::get().findBlockByName("sample_plate");
  ASSERT_TRUE(plate && plate->getSprites());
  EXPECT_TRUE(plate->getSprites()->hasPicture());
  // The installed picture is 64 x 16, cut into 16 x 16 tiles: 64 / 16 = 4.
  EXPECT_EQ(plate->getSprites()->count(), 4);
  EXPECT_EQ(plate->getAttributeCardName(), "structure");
  EXPECT_EQ(plate->getThumbnailColor(game::Json::object()), glm::vec4(0.85f, 0.65f, 0.2f, 1.0f));

  engine::GameObject* parent = engine::GameObject::create("3D DParts Map");
  const game::Dpart* fin = game::DpartsManager::get().getDPartByName("sample_fin");
  ASSERT_TRUE(fin);
  std::unique_ptr<game::Dpart> placed = fin->clone(parent);
  ASSERT_TRUE(placed && placed->getDpartObject());
  EXPECT_EQ(placed->getDpartObject()->parent(), parent);
  ASSERT_TRUE(placed->getDpartParent());
  // The component must point at the placed copy, not at the registered type it was cloned from.
  EXPECT_EQ(placed->getDpartParent()->getDpart(), placed.get());
  EXPECT_EQ(placed->dpartChildCount, 1);
  placed->clear();
}

TEST(ModLoader, TakesCoreFirstElseTheModsOwnName) {
  struct Case {
    const char* core;  // "module", "junk" or null
    const char* own;
    const char* loaded;  // the file that loads, null for none
  };
  // The third row has both files and the path tells which one was taken. In the fourth a good m.so
  // is present but is not tried after core.so fails.
  const Case cases[] = {
      {"module", nullptr, "core.so"}, {nullptr, "module", "m.so"}, {"module", "junk", "core.so"},
      {"junk", "module", nullptr},  // core is taken when it is there, even if it does not load
      {nullptr, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    ModFolders mods;
    ModFolders::install("m", "");
    for (auto [file, kind] : {std::pair{"core.so", c.core}, std::pair{"m.so", c.own}}) {
      // Null means the file is not created at all, unlike "junk", which is there but cannot be
      // loaded.
      if (!kind) continue;
      // Made a std::string so that the text is compared and not two pointers.
      if (std::string(kind) == "module")
        std::filesystem::copy_file(SUB_SAMPLE_MOD, ModFolders::folder("m") + file);
      else
        game::IUtils::write2txt(ModFolders::folder("m") + file, "not a module");
    }
    ModLoader::load();
    const std::string row = std::string(c.core ? c.core : "-") + "/" + (c.own ? c.own : "-");
    if (c.loaded) {
      ASSERT_TRUE(ModLoader::assemblytDictionary.contains("m")) << row;
      EXPECT_EQ(ModLoader::assemblytDictionary.at("m")->path(), ModFolders::folder("m") + c.loaded) << row;
      EXPECT_TRUE(ModLoader::modInfos.contains("m")) << row;
    } else {
      EXPECT_FALSE(ModLoader::assemblytDictionary.contains("m")) << row;
      EXPECT_FALSE(ModLoader::modInfos.contains("m")) << row;
    }
    // The ModFolders destructor resets the loader once more at the end of the row, so reset() has
    // to accept a loader that is already empty.
    ModLoader::reset();
  }
}

TEST(ModLoader, ASwitchedOffModLoadsNoCodeAndKeepsItsRowFromItsInfoFile) {
  ModFolders mods;
  ModFolders::install("sample");
  ModLoader::load();  // on: the module describes the mod, and the description is kept beside it
  const std::string infoFile = ModFolders::folder("sample") + "info.json";
  // The first load wrote this file; the checks below make sure it holds the description without
  // the password.
  const std::string written = *game::IUtils::readFromTxt(infoFile);
  EXPECT_EQ(written.find("sample-secret"), std::string::npos) << "the upload password stays in memory";
  EXPECT_NE(written.find("A brass plate"), std::string::npos);

  // The same steps as restart(), but with the config changed and the parts counted before the
  // load.
  ModLoader::reset();
  BlocksManager::reset();
  ModFolders::setConfig("sample", R"({"name":"sample","isActivited":0,"pid":"0"})");
  // The fin from the first load is still registered, since parts outlive a reset. The count must
  // therefore stay equal: nothing added, nothing taken away.
  const int parts = game::DpartsManager::get().getBlockCount();
  ModLoader::load();
  EXPECT_FALSE(ModLoader::assemblytDictionary.contains("sample"));
  // This also needs the reset above to have let go of the module, because the first load had
  // mapped it.
  EXPECT_FALSE(mapped(ModFolders::folder("sample") + "core.so"));
  EXPECT_EQ(idOf("sample_plate"), -1);
  EXPECT_EQ(game::DpartsManager::get().getBlockCount(), parts);
  ASSERT_TRUE(ModLoader::modInfos.contains("sample"));
  EXPECT_EQ(ModLoader::modInfos.at("sample")->author, "Quillomar");
  // Empty because this description was read from the info file, which leaves the password out.
  EXPECT_EQ(ModLoader::modInfos.at("sample")->upload_password, "");

  // Without the file it is not listed, and still loads no code.
  std::filesystem::remove(infoFile);
  // The config still says off, so neither the module nor a file can supply a description now.
  restart();
  EXPECT_FALSE(ModLoader::modInfos.contains("sample"));
  EXPECT_FALSE(mapped(ModFolders::folder("sample") + "core.so"));
}

TEST(ModLoader, BlockIdsStayTheSameAfterARestartWithAnotherModAdded) {
  ModFolders mods;
  ModFolders::install("sample");
  ModLoader::load();
  ASSERT_EQ(idOf("sample_plate"), 182);

  // "aardvark" sorts first; counted afresh it would take 182 from "sample".
  ModFolders::install("aardvark");
  restart();
  EXPECT_EQ(idOf("sample_plate"), 182);
  EXPECT_EQ(idOf("aardvark_plate"), 183);
  const auto ids =
      game::IUtils::parseJson(*game::IUtils::readFromTxt(game::GamePath::modFolder + "ids.json"));
  ASSERT_TRUE(ids);
  // The stored key is the mod's folder name, a slash and the block name.
  EXPECT_EQ((*ids)["blocks"]["sample/sample_plate"], 182);
  EXPECT_EQ((*ids)["blocks"]["aardvark/aardvark_plate"], 183);

  // With "sample" gone a design's cell of its type is left out, and a new mod never takes its id.
  std::filesystem::remove_all(ModFolders::folder("sample"));
  // ids.json still lists sample's 182 and aardvark's 183 after the folder is gone, so the next
  // free id is 184.
  ModFolders::install("zebra");
  restart();
  EXPECT_EQ(BlocksManager::get().getBlockById(182), nullptr);
  EXPECT_EQ(idOf("aardvark_plate"), 183);
  EXPECT_EQ(idOf("zebra_plate"), 184);
  game::BlocksEngine grid({.mapSize = {8, 8}, .registry = &BlocksManager::get()});
  testing_support::LogCapture log;
  const game::Json record = game::Json::parse(R"({"id":182,"x":2,"y":2})");
  // An unknown id gives null and a log line, and the grid can still be used: the record after it
  // loads into the same one.
  EXPECT_EQ(game::BlockSaveRecord::load(grid, record), nullptr);
  EXPECT_TRUE(log.contains("no block type with id 182", engine::LogLevel::Info));
  const game::Json kept = game::Json::parse(R"({"id":184,"x":3,"y":2})");
  ASSERT_NE(game::BlockSaveRecord::load(grid, kept), nullptr);
  EXPECT_EQ(grid.getBlock(3, 2)->getName(), "zebra_plate");
}

TEST(ModLoader, AReloadRegistersEachModOnceAndOldTypesOutliveTheModule) {
  ModFolders mods;
  ModFolders::install("sample");
  // The ModFolders constructor resets the settings, so the language is chosen after it and before
  // the load. Language 0 is the one in which the plate is called "Brass plate".
  game::GameSetting::init();
  game::GameSetting::lang = 0;
  ModLoader::load();
  const std::string module = ModFolders::folder("sample") + "core.so";
  ASSERT_TRUE(mapped(module));
  // Holding the registry keeps it, and oldPlate inside it, alive through the reload; the raw
  // pointer alone would dangle.
  std::shared_ptr<BlocksManager> before = BlocksManager::shared();
  const game::Block* oldPlate = before->findBlockByName("sample_plate");
  ASSERT_TRUE(oldPlate);
  const int parts = game::DpartsManager::get().getBlockCount();

  ModFolders::setConfig("sample", R"({"name":"sample","isActivited":0,"pid":"0"})");
  ModLoader::reload();
  // The old registry is still alive, so a new one cannot have the same address and comparing
  // pointers is enough.
  EXPECT_NE(BlocksManager::instance, before.get());
  EXPECT_EQ(idOf("sample_plate"), -1);
  EXPECT_FALSE(mapped(module)) << "nothing holds its code once the registry is new";
  // The old registry's type, still held by whoever shares it, is the game's code and data.
  EXPECT_EQ(oldPlate->getName(), "sample_plate");
  EXPECT_STREQ(oldPlate->getModName(), "sample");
  EXPECT_EQ(oldPlate->getLangName(), "Brass plate");
  game::BlocksEngine grid({.mapSize = {8, 8}, .registry = before.get()});
  // The module is unmapped by now, so creating a block from the old type and reading its values
  // must not run module code or touch module data.
  ASSERT_TRUE(grid.createBlock({1, 1}, *oldPlate, false));
  EXPECT_FLOAT_EQ(grid.getBlock(1, 1)->getMeltingPoint(), 900.0f);

  ModFolders::setConfig("sample", R"({"name":"sample","isActivited":1,"pid":"0"})");
  // Two reloads in a row: the first brings the mod back, the second registers it while its fin is
  // already known.
  ModLoader::reload();
  ModLoader::reload();
  EXPECT_EQ(idOf("sample_plate"), 182);
  EXPECT_EQ(game::DpartsManager::get().getBlockCount(), parts) << "the fin is not registered again";
  // The total alone could hide one part lost and another doubled, so the fins are also counted by
  // name. An id without a part gives null and is skipped.
  int fins = 0;
  for (int id = 0; id < parts; ++id)
    if (const game::Dpart* p = game::DpartsManager::get().getDPartById(id); p && p->getName() == "sample_fin")
      ++fins;
  EXPECT_EQ(fins, 1);
}

TEST(ModLoader, ModTablesComeBackAfterALanguageChange) {
  ModFolders mods;
  ModFolders::install("sample");
  game::GameSetting::init();
  game::GameSetting::lang = 0;
  // The game's own tables are read before the mods load, so the mod's words are added to tables
  // that already exist.
  game::ILang::loadLangData();
  ModLoader::load();
  EXPECT_EQ(game::ILang::modGet("sample_plate", "sample"), "Brass plate");
  // What the settings screen does on a switch: the tables are read again on the next lookup.
  game::GameSetting::lang = 2;
  game::GameSetting::save();
  game::ILang::isLoaded = false;
  // This lookup finds isLoaded false and reads the tables again. The mod's table has to come back
  // with them, as ModLoader::reload is not called.
  EXPECT_EQ(game::ILang::get("Back"), "返回");
  EXPECT_EQ(game::ILang::modGet("sample_plate", "sample"), "黄铜板");
  // The block looks its name up when asked; a name stored at registration would still be the one
  // for language 0.
  EXPECT_EQ(BlocksManager::get().findBlockByName("sample_plate")->getLangName(), "黄铜板");
}

TEST(ModLoader, NamesFromModsAreCheckedBeforeTheyBecomePathsOrKeys) {
  struct Case {
    const char* name;
    bool safe;
  };
  // A space inside a name is fine, but one at the start is not, nor is a dot at the end, a control
  // character, a colon or a slash of either kind.
  for (Case c : {Case{"sample", true}, Case{"my mod", true}, Case{"", false}, Case{".", false},
                 Case{"..", false}, Case{"a/b", false}, Case{"a\\b", false}, Case{"a:b", false},
                 Case{" lead", false}, Case{"trail.", false}, Case{"tab\there", false}})
    EXPECT_EQ(ModLoader::isSafeName(c.name), c.safe) << c.name;

  ModFolders mods;
  ModFolders::install("bad:name");
  ModFolders::install("sample");
  // Replaces the sample's bundle with one that has a bad asset name and a good one. The bad asset
  // is dropped and the rest of the bundle still loads.
  game::IUtils::write2txt(
      ModFolders::folder("sample") + "sample.kestrune3d",
      R"({"assets":{"../evil":{"name":"e","objects":[]},"ok":{"name":"ok","objects":[]}}})");
  testing_support::LogCapture log;
  ModLoader::load();
  EXPECT_FALSE(ModLoader::modConfigs.contains("bad:name"));
  // The folder does hold a core.so, so this shows that a refused name stops the mod before its
  // code is mapped.
  EXPECT_FALSE(mapped(ModFolders::folder("bad:name") + "core.so"));
  EXPECT_TRUE(log.contains("mod folder name refused: bad:name"));
  const auto& bundle = ModLoader::assetBundleDictionary.at("sample");
  ASSERT_TRUE(bundle);
  EXPECT_FALSE(bundle->contains("../evil"));
  EXPECT_TRUE(bundle->contains("ok"));
}

TEST(ModLoader, ThePhoneBuildRunsNoCodeModule) {
  ModFolders mods;
  ModFolders::install("sample");
  // Set after ModFolders, whose constructor resets the settings, and before load(), which reads
  // it. The config is still read; the code module is what gets left out.
  game::GameSetting::isAndroid = true;
  ModLoader::load();
  EXPECT_TRUE(ModLoader::modConfigs.contains("sample"));
  EXPECT_FALSE(ModLoader::assemblytDictionary.contains("sample"));
  EXPECT_EQ(idOf("sample_plate"), -1);
}

}  // namespace
