// Fuzz driver over the loaders of the game's own files. The first byte picks the kind, the rest
// is the file, handed to the game's real load call in a data folder of the driver's own.
//   libFuzzer (clang, -DSUB_FUZZ=ON):  build-fuzz/fuzz_files corpus/ -max_total_time=600
//   mutation loop (any build):         build-asan/fuzz_files --seconds 600 [--seed 1]
// SUB_FUZZ_SEEDS=<folder> writes one seed file per kind there first.
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Resources.h"
#include "engine/render/Image.h"
#include "engine/scene/DocumentBuilder.h"
#include "game/Blocks/BlocksEngine.h"
#include "game/Blocks/BlocksManager.h"
#include "game/Dparts/DpartMaterialsManager.h"
#include "game/Dparts/DpartsEngine.h"
#include "game/GamePath.h"
#include "game/GameSetting.h"
#include "game/GameSetup.h"
#include "game/Pooler/Career/ISecretLoad.h"
#include "game/Pooler/ShipFiles/AssemblyFile.h"
#include "game/Pooler/ShipFiles/ShipDesign.h"
#include "game/Utils/Lang/ILang.h"

namespace {

namespace fs = std::filesystem;

fs::path folder;  // the driver's data folder

void put(const fs::path& path, std::string_view text) {
  fs::create_directories(path.parent_path());
  // The stream is a temporary, so the file is flushed and closed when this statement ends, before
  // a loader opens it.
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(text.data(), static_cast<std::streamsize>(text.size()));
}

// Takes a design through parse, grid and text again. Returns "" when parse refuses the text. The
// grid has the same 200 x 200 size that parse is given.
std::string resaved(const std::string& text, game::BlocksManager& registry) {
  auto design = game::ShipDesign::parse(text, {200, 200});
  if (!design) return {};
  game::BlocksEngine grid({.mapSize = {200, 200}, .registry = &registry});
  design.value->placeInto(grid);
  return game::ShipDesign::fromGrid(grid).toText();
}

// The first save may differ from the input, since fuzzed text is rarely in the form the game
// writes. From then on the text must be stable: saving `once` again has to give `once`, and a
// saved text that no longer parses fails too, as "" differs from it. The registry is built on the
// first call and shared by later runs.
void design(const std::string& text) {
  static std::shared_ptr<game::BlocksManager> registry = game::BlocksManager::create();
  const std::string once = resaved(text, *registry);
  if (!once.empty() && resaved(once, *registry) != once) {
    std::cerr << "re-saving changed the design\n";
    // Aborting makes the mismatch count as a crash, so libFuzzer keeps the input.
    std::abort();
  }
}

void assembly(const std::string& text) {
  auto file = game::AssemblyFile::parse(text);
  if (!file) return;
  // Declared before the root, materials and parts, so it is destroyed after them and is still
  // there for removeAllDpart().
  engine::Runtime runtime;
  engine::GameObject* root = engine::GameObject::create("3D DParts Map");
  game::DpartMaterialsManager materials;
  game::DpartsEngine parts(root);
  for (game::Dpart* part : file.value->createParts(root, parts)) part->onBuilderModeCreate();
  parts.removeAllDpart();
}

// Writes the same text under each name the career loaders are tried with, so one input reaches
// several of them. The files must be in place before reset() and init(), and the loaded ships are
// passed straight back to the save call to exercise that as well.
void career(const std::string& text) {
  for (const char* name : {"ships_info", "station_info", "sci_name", "areas_name"})
    put(game::ISecretLoad::pathOf(name), text);
  put(game::ISecretLoad::pathOf(game::ISecretLoad::StringMD5("cargo0")), text);
  game::ISecretLoad::reset();
  game::ISecretLoad::init();
  game::ISecretLoad::loadStationsInfo(182);
  game::ISecretLoad::loadWorldAreaInfo();
  game::ISecretLoad::saveWorldShipsInfo(std::nullopt, game::ISecretLoad::loadWorldShipInfo());
  // Empties the world folder so files written there for this input can't affect the next one.
  for (const auto& e : fs::directory_iterator(game::GamePath::worldFolder)) fs::remove(e.path());
}

void scene(const std::string& text) {
  // Text above 16 << 20 = 16,777,216 bytes is refused, and comments are accepted.
  engine::JsonRead read = engine::readJson(text, {.maxBytes = size_t{16} << 20, .comments = true});
  if (!read) return;
  engine::Runtime runtime;
  engine::DocumentBuilder::buildScene(*read.json, "fuzz.json");
  // Runs one 0.02 s frame, so the built objects are stepped as well as created.
  runtime.runFrames(1, 0.02f);
}

void load(uint8_t kind, const std::string& text) {
  // The modulo gives every byte value a loader: 11 % 8 = 3 picks the key-value store. A new kind
  // needs the divisor raised along with its case.
  switch (kind % 8) {
    case 0: return design(text);
    case 1: return assembly(text);
    case 2:
      put(folder / "config.data", text);
      game::GameSetting::reset();
      return game::GameSetting::load();
    case 3: {
      put(folder / "prefs.json", text);
      engine::platform::KeyValueStore store(folder / "prefs.json");
      return (void)store.getInt("count");
    }
    case 4: return career(text);
    case 5:
      put(folder / "lang.txt", text);
      // Drops the entry an earlier input may have left, so this load starts without one under that
      // key.
      game::ILang::jsonDataArr.erase("fuzzENG");
      return game::ILang::loadLangFileFromExternal((folder / "lang.txt").string(), "fuzzENG");
    case 6: return scene(text);
    // Remainder 7. The image is decoded from memory, so no file is written.
    default: engine::decodeImage(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
  }
}

// Each seed starts with its kind byte, followed by a small input for that loader; kind 0 has two.
// The zero byte is built with std::string(1, '\0') because a "\0" literal would convert to an
// empty string.
std::vector<std::string> seeds() {
  return {
      std::string(1, '\0') + game::ShipDesign().toText(),
      std::string(1, '\0') +
          R"({"sw":5,"sh":5,"w":3,"h":2,"blocks":{"0":{"id":2,"x":5,"y":5,"sa":0.0},)"
          R"("1":{"id":20,"x":6,"y":5,"sa":0.0,"ib":0,"io":1,"ox":0,"oy":0,"isFlip":0}},"count":2})",
      std::string("\x01") +
          R"({"dparts":{"0":{"id":0,"uid":1,"pos":"0^0^0","rot":"0^0^0","sca":"1^1^1","m":1},)"
          R"("1":{"id":-1,"uid":2,"count":1,"group":{"0":{"id":3,"uid":3}}}},"count":2,)"
          R"("plane":0.0,"mass":1.0,"scaleRatio":1.0,"import_mesh_dict":{}})",
      std::string("\x02") +
          R"({"lang":1,"isCreateAi":0,"renderMode":2,"viewAdTime":null,"diamonds":-1.0,"waveMode":1})",
      std::string("\x03") + R"({"policy agree":1,"user":"{\"id\":3}","volume":0.5})",
      std::string("\x04") +
          R"({"count":1,"spwanPos":"1^2^3","stations":{"0":{"id":0,"componentsCount":1,)"
          R"("components":{"0":{"pos":"0^0^0","rot":"0^0^0"}}}},"ships":{"0":{"pos":"0^0^0",)"
          R"("rot":"0^0^0","massCenter":"0^0^0"}},"areas":{"a":{}},"cargosCount":2,)"
          R"("cargos":{"0":1,"1":-2147483648},"scientific_key":1.0})",
      std::string("\x05") + R"({"hull":"Hull","mode":"Mode"})",
      std::string("\x06") + R"({"name":"F","objects":[{"name":"a","transform":{"pos":[1,2,3]},"components":)"
                            R"([{"type":"Light","range":4}],"children":[{"name":"b","active":false}]}]})",
      "\x07" +
          [] {
            // The pixel buffer holds 2 * 2 * 4 = 16 bytes, matching the image's dimensions.
            const std::vector<uint8_t> png =
                engine::encodePng(engine::Image{2, 2, 4, std::vector<uint8_t>(16, 200)});
            return std::string(png.begin(), png.end());
          }(),
  };
}

// One mutation of the kind a fuzzer makes: bytes flipped, cut, repeated, nested or swapped for
// the values loaders trip on.
std::string mutate(std::string s, std::mt19937& random) {
  static const char* pieces[] = {"[[[[[[[[", "{\"a\":{\"a\":", "-2147483648", "1e999", "\"nan\"",
                                 "\xC3\x28", "\xEF\xBB\xBF",   "99999999999", "null",  "{}",
                                 "[]",       "\"\\u0000\""};
  // Gives 0 for an empty string, which insert and substr still accept as a position. Otherwise the
  // index is at most size - 1.
  auto at = [&] { return s.empty() ? 0 : std::uniform_int_distribution<size_t>(0, s.size() - 1)(random); };
  // One to four edits are stacked, each working on the result of the one before.
  for (int n = 1 + static_cast<int>(random() % 4); n > 0; --n) {
    const size_t i = at();
    switch (random() % 6) {
      case 0:
        if (!s.empty()) s[i] = static_cast<char>(random());
        break;
      case 1: s.insert(i, pieces[random() % std::size(pieces)]); break;
      case 2:
        // Removes 0 to 15 bytes, fewer near the end, and never the first byte.
        if (i > 0) s.erase(i, random() % 16);
        break;
      // substr makes its own copy of up to 63 bytes, so inserting into the same string is fine.
      case 3: s.insert(i, s.substr(at(), random() % 64)); break;
      case 4:
        // Cuts the tail off but keeps at least one byte.
        if (s.size() > 1) s.resize(i + 1);
        break;
      // Up to 199 copies of one opening bracket, to drive parsers into deep nesting.
      default: s.insert(i, std::string(random() % 200, "[{"[random() % 2])); break;
    }
  }
  return s;
}

void setUp() {
  folder = fs::temp_directory_path() / ("sub-fuzz-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  // Set before the init calls below, so whatever they look up in the data folder comes from the
  // driver's own.
  engine::platform::setPersistentDataPath(folder);
  engine::Log::setSink([](engine::LogLevel, std::string_view) {});  // the loaders log every fault
  // Lives only until setUp returns; assembly and scene each create a runtime of their own.
  engine::Runtime registration;
  game::registerGame(registration);
  game::GamePath::init();
  game::ISecretLoad::init();
  if (const char* out = std::getenv("SUB_FUZZ_SEEDS")) {
    int i = 0;
    for (const std::string& seed : seeds()) put(fs::path(out) / ("seed" + std::to_string(i++)), seed);
  }
}

}  // namespace

// libFuzzer calls this once before the first input; the mutation loop's main calls setUp itself.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setUp();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // An empty input has no kind byte to read. A single byte is valid and hands its loader an empty
  // text.
  if (size == 0) return 0;
  load(data[0], std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
  return 0;
}

#ifndef SUB_LIBFUZZER
int main(int argc, char** argv) {
  double seconds = 60;
  unsigned seed = 1;
  // Arguments are read as name and value pairs. The i + 1 bound keeps argv[i + 1] valid, so a last
  // flag without a value is ignored.
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::string(argv[i]) == "--seconds") seconds = std::atof(argv[i + 1]);
    if (std::string(argv[i]) == "--seed") seed = static_cast<unsigned>(std::atoi(argv[i + 1]));
  }
  setUp();
  // The same seed gives the same sequence of inputs, but the time limit decides how many of them
  // run.
  std::mt19937 random(seed);
  const std::vector<std::string> start = seeds();
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  long runs = 0;
  while (std::chrono::steady_clock::now() < end) {
    const std::string& base = start[random() % start.size()];
    // The kind byte is left out of the mutation, so a seed keeps exercising its own loader: one
    // starting with 3 always reaches the key-value store.
    const std::string input = base.substr(0, 1) + mutate(base.substr(1), random);
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
    ++runs;
  }
  // Reached only when no input ended the process, which is what the message relies on.
  std::cout << runs << " inputs in " << seconds << " s, none crashed\n";
  fs::remove_all(folder);
  return 0;
}
#endif
