// Mod packages in a temporary data folder: the sample mod (tests/fixtures/mods) installed under
// any folder name, with its code module built by the tree (SUB_SAMPLE_MOD), and the loader's
// and registries' statics put back afterwards.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/render/Image.h"
#include "game/Blocks/BlocksManager.h"
#include "game/GamePath.h"
#include "game/GameSetting.h"
#include "game/ModManager/ModLoader.h"
#include "game/Pooler/Career/ISecretLoad.h"
#include "game/Utils/IUtils.h"
#include "game/Utils/Lang/ILang.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestPaths.h"

namespace mod_test {

namespace fs = std::filesystem;

// Back to a process that has loaded nothing.
inline void resetAll() {
  game::ModLoader::reset();
  game::BlocksManager::reset();
  game::GameSetting::reset();
  game::ISecretLoad::reset();
  game::GamePath::reset();
  game::ILang::isLoaded = false;
}

struct ModFolders {
  ModFolders() {
    resetAll();
    game::GamePath::init();
  }
  ~ModFolders() { resetAll(); }

  static std::string folder(const std::string& name) { return game::GamePath::modFolder + name + "/"; }

  // The sample package under `name`, its module saved as `module` ("" for none); its block is
  // name + "_plate", its part name + "_fin".
  static void install(const std::string& name, const std::string& module = "core.so") {
    const fs::path from = fs::path(testing_support::fixturesDir()) / "mods" / "sample";
    const std::string to = folder(name);
    fs::create_directories(to + "lang");
    for (const char* lang : {"lang/ENG.txt", "lang/zh_CHS.txt"}) fs::copy_file(from / lang, to + lang);
    std::string bundle = *game::IUtils::readFromTxt((from / "sample.kestrune3d").string());
    const std::string fin = name + "_fin";
    for (size_t at = 0; (at = bundle.find("sample_fin", at)) != std::string::npos; at += fin.size())
      bundle.replace(at, 10, fin);
    game::IUtils::write2txt(to + name + ".kestrune3d", bundle);
    if (!module.empty()) fs::copy_file(SUB_SAMPLE_MOD, to + module);
    fs::create_directories(to + "res");
    writePicture(to + "res/" + name + "_plate.png", 64, 16);  // four 16 x 16 tiles
  }
  static void setConfig(const std::string& name, const std::string& text) {
    game::IUtils::write2txt(folder(name) + "config.txt", text);
  }
  static void writePreview(const std::string& name, int width, int height) {
    writePicture(folder(name) + "preview.png", width, height);
  }
  // A small picture of one colour.
  static void writePicture(const std::string& path, int width, int height) {
    engine::Image image{.width = width, .height = height, .channels = 4, .pixels = {}};
    image.pixels.resize(static_cast<size_t>(width) * height * 4);
    for (size_t i = 0; i < image.pixels.size(); i += 4) {
      image.pixels[i] = 40;
      image.pixels[i + 1] = 150;
      image.pixels[i + 2] = 200;
      image.pixels[i + 3] = 255;
    }
    engine::writePngFile(path, image);
  }

  testing_support::TempDir data;
};

}  // namespace mod_test
