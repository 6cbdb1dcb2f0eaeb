// AssemblerLoader: the assembly load dialog ("Canvas/dparts load selector"), in the assembler
// and in the builder. It lists the assembly files of the parts folder with their thumbnails,
// renders missing thumbnails one per frame, and loads the chosen assembly (in the builder: shows
// it over the grid), merges it into the scene (isLoadPart), or deletes it after asking.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/Assembler/AssemblerLoaderDrawer.h"
#include "game/Builder/LoadDialog.h"

namespace game {

class AssemblerLoader : public LoadDialog<AssemblerLoaderDrawer> {
 public:
  // loadSelectorObject: the panel (child 0 "Scroll View", 1 title with its text as child 0,
  // 2 confirm, 3 cancel, 4 delete), or null. Hides the panel and deletes the thumbnails whose
  // assembly is gone.
  explicit AssemblerLoader(engine::GameObject* loadSelectorObject);

  // The "*.ass" files directly inside the parts folder, by name; names that would read another
  // file (the file-name rule changes them) are left out.
  static std::vector<std::string> listAssemblyFiles();

  // Loads or merges the highlighted assembly through the scene's controller, then hides.
  void onConfirmButtonClick() override;
  void onCancelButtonClick() override { hide(); }

 protected:
  std::unique_ptr<AssemblerLoaderDrawer> makeDrawer(const std::string& file, Vornak::IScrollView* list,
                                                    int rank) override;
  std::vector<std::string> listFiles() const override { return listAssemblyFiles(); }
};

}  // namespace game
