// partgen: writes the built-in part templates, their icons, the language texts of the parts,
// the default assembly "Pooler/submarine" and the labelled overview picture docs/parts.png.
//   partgen [--root DIR] [--no-render] [--preview NAME FILE.png]
// DIR is the source tree (default: the one this was built from). --no-render skips the icons
// and the overview (they need an OpenGL context); --preview renders one written template large.
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "DefaultAssembly.h"
#include "PartDesigns.h"
#include "PartRender.h"
#include "PartTexts.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Resources.h"
#include "game/Dparts/DpartsManager.h"

namespace {

bool writeText(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path root = SUB_SOURCE_DIR;
  bool render = true;
  std::string preview, previewFile;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--root") && i + 1 < argc) {
      root = argv[++i];
    } else if (!std::strcmp(argv[i], "--preview") && i + 2 < argc) {
      preview = argv[++i];
      previewFile = argv[++i];
    } else if (!std::strcmp(argv[i], "--no-render")) {
      render = false;
    } else {
      std::cerr << "usage: partgen [--root DIR] [--no-render] [--preview NAME FILE.png]\n";
      return 2;
    }
  }
  const std::filesystem::path resources = root / "resources";
  engine::platform::setResourcesPath(resources);

  game::DpartsManager& catalogue = game::DpartsManager::get();
  std::vector<partgen::CatalogueEntry> parts;
  for (int id = 0; id < game::DpartsManager::BUILTIN_DPART_COUNT; ++id) {
    const game::Dpart* t = catalogue.getDPartById(id);
    const partgen::PartDesign* design = t ? partgen::findDesign(t->getName()) : nullptr;
    if (!design) {
      std::cerr << "no design for catalogue id " << id << '\n';
      return 1;
    }
    parts.push_back({id, t->getName(), t->getAttributeCardName(), design});
  }

  if (preview == "Pooler/submarine") return partgen::renderAssemblyPreview(preview, previewFile) ? 0 : 1;
  if (!preview.empty()) {
    for (const auto& p : parts)
      if (p.name == preview) return partgen::renderPreview(p, previewFile) ? 0 : 1;
    std::cerr << "no part " << preview << '\n';
    return 2;
  }

  size_t bytes = 0;
  for (const auto& p : parts) {
    std::string text = partgen::templateDocument(p.name, *p.design).dump() + "\n";
    bytes += text.size();
    if (!writeText(resources / "Prefabs/Dparts" / (p.name + ".json"), text)) {
      std::cerr << "cannot write the template " << p.name << '\n';
      return 1;
    }
  }
  std::cout << "wrote " << parts.size() << " templates (" << bytes / 1024 << " KiB)\n";

  if (!partgen::writePartTexts(parts, resources / "Lang")) return 1;
  std::cout << "wrote the part names and descriptions in three languages\n";
  engine::Resources::clearCache();

  if (!partgen::writeDefaultAssembly(resources / "Pooler/submarine.json")) return 1;
  std::cout << "wrote the default assembly Pooler/submarine\n";

  if (render) {
    if (!partgen::renderPictures(parts, resources / "dparts/icon", root / "docs/parts.png")) return 1;
    std::cout << "wrote the icons and docs/parts.png\n";
  }
  return 0;
}
