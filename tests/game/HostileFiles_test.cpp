// Every loader of the game's own files against hostile shapes made from a file of its kind: deep
// nesting, cut text, byte-order marks, invalid UTF-8, numbers beyond a double, many members, and
// every value of the file replaced by values of the wrong type or out of range. Each load runs
// in a fresh data folder through the game's real load call. Shapes the reader cannot read are
// refused with a log line; the others load whole or in part. Nothing crashes (the sanitizer
// build runs this too).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "engine/EngineComponentTypes.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Resources.h"
#include "engine/scene/DocumentBuilder.h"
#include "game/GamePath.h"
#include "game/GameSetting.h"
#include "game/Pooler/Career/ISecretLoad.h"
#include "game/Pooler/ShipFiles/AssemblyFile.h"
#include "game/Pooler/ShipFiles/ShipDesign.h"
#include "game/Utils/Lang/ILang.h"
#include "tests/game/Dparts/DpartTestSupport.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SeaGrid.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using game::Json;

using Grid = testing_support::SeaGrid<testing_support::FakeSea>;

std::string nested(int depth, const std::string& open, const std::string& close) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += open;
  for (int i = 0; i < depth; ++i) text += close;
  return text;
}

void writeFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

struct Shape {
  std::string what;
  std::string text;
  bool refused;  // the reader cannot read it; otherwise it loads whole or in part
};

// The sample with `member` (a key and its value text) inserted first into its root object and
// into its first nested object.
std::vector<std::string> withMember(const std::string& sample, const std::string& member) {
  std::vector<std::string> out{"{" + member + "," + sample.substr(1)};
  const size_t inner = sample.find('{', 1);
  if (inner != std::string::npos && sample[inner + 1] != '}')
    out.push_back(sample.substr(0, inner + 1) + member + "," + sample.substr(inner + 1));
  return out;
}

// A value of the tree (members and array items at any depth) by JSON pointer, for each key name
// once (numbered records count as one name), so every kind of value is replaced but not every
// record of a long list.
void valuePaths(const Json& j, const std::string& at, std::set<std::string>& seen,
                std::vector<std::string>& out) {
  auto visit = [&](const std::string& key, const Json& value) {
    const bool numbered = !key.empty() && key.find_first_not_of("0123456789") == std::string::npos;
    if (seen.insert(numbered ? "#" : key).second) out.push_back(at + "/" + key);
    valuePaths(value, at + "/" + key, seen, out);
  };
  if (j.is_object())
    for (auto it = j.begin(); it != j.end(); ++it) visit(it.key(), it.value());
  if (j.is_array())
    for (size_t i = 0; i < j.size(); ++i) visit(std::to_string(i), j[i]);
}

std::vector<Shape> shapesOf(const std::string& sample) {
  const std::string bom = "\xEF\xBB\xBF";
  std::vector<Shape> shapes = {
      {"empty", "", true},
      {"cut by one brace", sample.substr(0, sample.size() - 1), true},
      {"an array", "[" + sample + "]", false},
      {"a number", "17", false},
      {"null", "null", false},
      {"deep arrays at the first key, a key after them",
       "{\"a\":" + nested(8000, "[", "]") + "," + sample.substr(1), true},
      {"two byte-order marks (the text reader skips one, the JSON reader the other)", bom + bom + sample,
       false},
      {"a UTF-16 byte-order mark", "\xFF\xFE" + sample, true},
      {"a byte-order mark", bom + sample, false},
      {"20 000 members", "", false},
  };
  std::string wide = "{";
  for (int i = 0; i < 20000; ++i) wide += "\"m" + std::to_string(i) + "\":" + std::to_string(i) + ",";
  shapes.back().text = wide + sample.substr(1);
  for (const std::string& text :
       withMember(sample, "\"deep\":" + nested(20000, "{\"o\":", "}").insert(100000, "1")))
    shapes.push_back({"20 000 nested objects in a member", text, true});
  for (const std::string& text : withMember(sample, "\"deep\":" + nested(100000, "[", "]")))
    shapes.push_back({"100 000 nested arrays in a member", text, true});
  for (const std::string& text : withMember(sample, "\"bad\":\"\xC3\x28\""))
    shapes.push_back({"invalid UTF-8", text, true});
  for (const std::string& text : withMember(sample, "\"big\":-1e999"))
    shapes.push_back({"a number beyond a double", text, true});

  // Wrong types and values out of range at every key of the file.
  const Json replacements[] = {
      Json::array(), Json::object(), "x",           "",      true,          nullptr,
      -2147483648LL, 2147483648LL,   99999999999LL, 1e308,   -1e308,        2.5,
      "nan",         "inf",          "-inf",        "1e999", "-2147483648", "\xEF\xBF\xBD"};
  const Json tree = Json::parse(sample);
  std::vector<std::string> paths;
  std::set<std::string> seen;
  valuePaths(tree, "", seen, paths);
  for (const std::string& path : paths)
    for (const Json& value : replacements) {
      Json mutated = tree;
      mutated[Json::json_pointer(path)] = value;
      shapes.push_back({path + " = " + value.dump(), mutated.dump(), false});
    }
  return shapes;
}

struct Loaded {
  Loaded(bool wasRead, std::string why = {}) : read(wasRead), reason(std::move(why)) {}
  bool read;           // the file was read, whole or in part
  std::string reason;  // why not, when the loader hands one back (its callers log it)
};

struct Loader {
  const char* name;
  std::function<std::string()> sample;  // a file of the kind as the game writes it
  // Puts the text where the game reads it and runs the game's load.
  std::function<Loaded(const std::string& text)> load;
};

// ---- the loaders ---------------------------------------------------------------------------

std::string sampleDesign() {
  Grid g({200, 200});
  g.placeBlock({50, 50}, "steel");
  g.placeBlock({51, 50}, "pump");
  g.placeBlock({60, 60}, "propeller");
  return game::ShipDesign::fromGrid(g.engine).toText();
}

// Loaded into the real registry's grid, saved, loaded and saved again: the same bytes.
Loaded loadDesign(const std::string& text) {
  game::GamePath::init();
  writeFile(game::GamePath::shipsFolder + "Last Ship.ship", text);
  auto design = game::ShipDesign::load(game::GamePath::shipsFolder, "Last Ship");
  if (!design) return {false, design.message};
  std::string saved[2];
  for (std::string& s : saved) {
    Grid g({200, 200});
    design.value->placeInto(g.engine);
    s = game::ShipDesign::fromGrid(g.engine).toText();
    design = game::ShipDesign::parse(s);
    if (!design)
      return ADD_FAILURE() << "a saved design does not read back: " << design.message, Loaded{true};
  }
  EXPECT_EQ(saved[0], saved[1]) << "re-saving changed the design";
  return {true};
}

std::string sampleAssembly() {
  return R"({"dparts":{"0":{"id":0,"uid":10,"mat":"normal","pos":"1^0^2","rot":"0^90^0","sca":"1^1^1","m":1,)"
         R"("col1":"FF0000","col2":"00FF00","linked":"start,11","meshPoint":"null"},)"
         R"("1":{"id":-1,"uid":12,"pos":"0^0^0","rot":"0^0^0","sca":"1^1^1","m":0,"count":1,"group":{"0":)"
         R"({"id":37,"uid":13,"mat":"normal","pos":"3^0^0","rot":"0^0^0","sca":"1^1^1","m":0,"col1":"FFFFFF",)"
         R"("col2":"FFFFFF","linked":"start","meshPoint":"null"}}}},"count":2,"plane":-0.25,"mass":1.5,)"
         R"("scaleRatio":2.0,"import_mesh_dict":{}})";
}

Loaded loadAssembly(const std::string& text) {
  dpart_test::PartScene scene;
  game::GamePath::init();
  writeFile(game::GamePath::dpartFolder + "Last Ship.ass", text);
  auto file = game::AssemblyFile::load(game::GamePath::dpartFolder, "Last Ship");
  if (!file) return {false, file.message};
  for (game::Dpart* part : file.value->createParts(scene.root, *scene.container)) part->onBuilderModeCreate();
  return {true};
}

// A deeply nested group, written as the assembler nests groups.
std::string deepGroups(int depth) {
  std::string text;
  for (int i = 0; i < depth; ++i)
    text += R"({"id":-1,"uid":)" + std::to_string(100 + i) + R"(,"count":1,"group":{"0":)";
  text += R"({"id":0,"uid":1})";
  for (int i = 0; i < depth; ++i) text += "}}";
  return R"({"dparts":{"0":)" + text + R"(},"count":1})";
}

std::string sampleSettings() {
  game::GameSetting::reset();
  game::GameSetting::isLoaded = true;
  game::GameSetting::save();
  return *game::IUtils::readFromTxt(game::GameSetting::setting_path);
}

Loaded loadSettings(const std::string& text) {
  game::GameSetting::reset();
  const fs::path file = engine::platform::persistentDataPath() / "config.data";
  writeFile(file, text);
  game::GameSetting::load();
  return {!fs::exists(file.string() + ".bad")};
}

Loaded loadKeyValues(const std::string& text) {
  const fs::path file = engine::platform::persistentDataPath() / "prefs.json";
  writeFile(file, text);
  engine::platform::KeyValueStore store(file);
  store.getInt("count");
  store.getFloat("volume");
  store.getString("user");
  return {!fs::exists(file.string() + ".bad")};
}

// A career file under its name in the world folder, read by `read`.
std::function<Loaded(const std::string&)> careerLoad(const std::string& name, std::function<void()> read) {
  return [name, read](const std::string& text) -> Loaded {
    game::GamePath::reset();
    game::ISecretLoad::reset();
    game::ISecretLoad::init();
    writeFile(game::ISecretLoad::pathOf(name), text);
    read();
    return {!fs::exists(game::ISecretLoad::pathOf(name) + ".bad")};
  };
}

Loaded loadLanguage(const std::string& text) {
  const fs::path file = engine::platform::persistentDataPath() / "mod" / "lang.txt";
  writeFile(file, text);
  game::ILang::loadLangFileFromExternal(file.string(), "modENG");
  const bool loaded = game::ILang::jsonDataArr.contains("modENG");
  game::ILang::get("hull", "modENG");
  game::ILang::jsonDataArr.erase("modENG");
  return {loaded};
}

Loaded loadScene(const std::string& text) {
  testing_support::TempDir resources(false);
  writeFile(resources.path() / "Scenes" / "Hostile.json", text);
  engine::platform::setResourcesPath(resources.path());
  engine::Resources::clearCache();
  static bool registered = (engine::registerEngineComponents(), true);
  (void)registered;
  bool loaded = false;
  {
    engine::Runtime rt;
    if (auto doc = engine::Resources::json("Scenes/Hostile")) {
      engine::DocumentBuilder::buildScene(doc->json, "Scenes/Hostile.json");
      rt.runFrames(1, 0.02f);
      loaded = true;
    }
  }
  engine::platform::setResourcesPath({});
  engine::Resources::clearCache();
  return {loaded};
}

std::string deepChildren(int depth) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += R"({"name":"c","children":[)";
  for (int i = 0; i < depth; ++i) text += "]}";
  return R"({"name":"Hostile","objects":[)" + text + "]}";
}

const Loader kLoaders[] = {
    {"ship design", sampleDesign, loadDesign},
    {"assembly", sampleAssembly, loadAssembly},
    {"settings", sampleSettings, loadSettings},
    {"key-value store", [] { return std::string(R"({"count":3,"volume":0.5,"user":"{\"id\":1}"})"); },
     loadKeyValues},
    {"career ships",
     [] {
       return std::string(
           R"({"count":1,"ships":{"0":{"realName":"a","shipName":"s","assName":"a","pos":"1^2^3",)"
           R"("rot":"0^0^0","tonnage":1.0,"mass":2.0,"massCenter":"0^0^0","isDel":0}}})");
     },
     careerLoad("ships_info", [] { game::ISecretLoad::loadWorldShipInfo(); })},
    {"career stations",
     [] {
       return std::string(
           R"({"count":1,"spwanPos":"1^2^3","spwanRot":"0^0^0","stations":{"4":{"isDefaultExit":0,)"
           R"("id":4,"name":"home","pos":"0^0^0","rot":"0^0^0","componentsCount":1,"components":{"0":)"
           R"({"isDefaultExit":1,"componentId":2,"pos":"0^0^0","rot":"0^0^0"}}}}})");
     },
     careerLoad("station_info", [] { game::ISecretLoad::loadStationsInfo(182); })},
    {"career cargo",
     [] { return std::string(R"({"powerCount":5.0,"cargosCount":3,"cargos":{"0":1,"1":2,"2":3}})"); },
     careerLoad(game::ISecretLoad::StringMD5("cargo7"), [] { game::ISecretLoad::loadCargo(7, 182); })},
    {"career science",
     [] { return std::string(R"({"scientific_key":12.5,"diamonds_key":3.0,"Interference":1.0})"); },
     careerLoad("sci_name", [] { game::ISecretLoad::loadScientificAndDiamonds(); })},
    {"career areas", [] { return std::string(R"({"count":1,"areas":{"reef":{"depth":3}}})"); },
     careerLoad("areas_name", [] { game::ISecretLoad::loadWorldAreaInfo(); })},
    {"language table", [] { return std::string(R"({"hull":"Hull","mode":"Mode"})"); }, loadLanguage},
    {"scene document",
     [] {
       return std::string(R"({"name":"Hostile","objects":[{"name":"a","layer":3,"transform":{"pos":[1,2,3]},)"
                          R"("children":[{"name":"b","active":false}]},{"name":"c","tag":"Finish"}]})");
     },
     loadScene},
};

class HostileFiles : public testing::TestWithParam<Loader> {};

TEST_P(HostileFiles, RefusedOrLoadedInPartNeverACrash) {
  const Loader& loader = GetParam();
  std::string sample;
  {
    testing_support::TempDir data;
    sample = loader.sample();
    EXPECT_TRUE(loader.load(sample).read) << "the game's own file reads";
  }
  std::vector<Shape> shapes = shapesOf(sample);
  if (std::string(loader.name) == "assembly")
    shapes.push_back({"groups nested 20 000 deep", deepGroups(20000), true});
  if (std::string(loader.name) == "scene document")
    shapes.push_back({"20 000 nested children", deepChildren(20000), true});
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(shape.what);
    testing_support::TempDir data;
    testing_support::LogCapture log;
    const Loaded loaded = loader.load(shape.text);
    if (shape.refused) {
      EXPECT_FALSE(loaded.read);
      // Refused with a reason: handed back to the caller, or in the log.
      EXPECT_TRUE(!loaded.reason.empty() ||
                  log.count(engine::LogLevel::Error) + log.count(engine::LogLevel::Warning) > 0);
    }
  }
  game::GameSetting::reset();
  game::ISecretLoad::reset();
  game::GamePath::reset();
}

INSTANTIATE_TEST_SUITE_P(Loaders, HostileFiles, testing::ValuesIn(kLoaders),
                         [](const testing::TestParamInfo<Loader>& info) {
                           std::string name = info.param.name;
                           std::erase_if(name,
                                         [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
                           return name;
                         });

}  // namespace
