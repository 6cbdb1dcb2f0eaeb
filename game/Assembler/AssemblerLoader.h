// AssemblerLoader: the assembly load dialog ("Canvas/dparts load selector"), in the assembler
// and in the builder. It lists the assembly files of the parts folder with their thumbnails,
// renders missing thumbnails one per frame, and loads the chosen assembly (in the builder: shows
// it over the grid), merges it into the scene, or deletes it after asking.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/Assembler/AssemblerLoaderDrawer.h"
#include "game/Builder/LoadDrawerRow.h"

namespace game {

class AssemblerLoader {
 public:
  // Room kept up front; a longer list keeps growing (the list scrolls), so no file is left out.
  static constexpr size_t kDrawerRoom = 200;

  // loadSelectorObject: the panel (child 0 "Scroll View", 1 title with its text as child 0,
  // 2 confirm, 3 cancel, 4 delete), or null. Hides the panel and deletes the thumbnails whose
  // assembly is gone.
  explicit AssemblerLoader(engine::GameObject* loadSelectorObject);
  ~AssemblerLoader();
  AssemblerLoader(const AssemblerLoader&) = delete;
  AssemblerLoader& operator=(const AssemblerLoader&) = delete;

  bool isLoadPart = false;  // confirm merges instead of loading

  // The "*.ass" files directly inside the parts folder, by name; names that would read another
  // file (the file-name rule changes them) are left out.
  static std::vector<std::string> listAssemblyFiles();

  // One drawer per file, in the given order; nothing highlighted, thumbnail turn 0.
  void setFile(const std::vector<std::string>& files);
  // Title "Load part" when merging, else "Load".
  void show();
  void hide();
  bool isShown() const { return shown_; }
  // Once a frame: the next drawer without a thumbnail renders it.
  void updata();
  void onDrawerClick(int rank);
  // Loads or merges the highlighted assembly through the scene's controller, then hides.
  void onConfirmButtonClick();
  void onCancelButtonClick() { hide(); }
  // Asks before deleting the highlighted assembly.
  void onDelButtonClick();
  // The answer yes: deletes the file that was asked about and lists the folder again.
  void onDelConfigButtonClick();

  const std::vector<std::unique_ptr<AssemblerLoaderDrawer>>& drawers() const { return loadDrawerArr_; }
  AssemblerLoaderDrawer* getActivitedDrawer() const { return activitedDrawer_; }
  int getFilesCount() const { return filesCount_; }
  int getThumbnailTurn() const { return loadThumbnailImageCount_; }
  engine::GameObject* getObject() const { return loadSelectorObject_.get(); }

 private:
  void clearDrawers();

  engine::Handle<engine::GameObject> loadSelectorObject_;
  LoadDialogPanel panel_;
  std::vector<std::unique_ptr<AssemblerLoaderDrawer>> loadDrawerArr_;
  AssemblerLoaderDrawer* activitedDrawer_ = nullptr;
  int filesCount_ = 0;
  int loadThumbnailImageCount_ = 0;
  std::string askedToDelete_;  // the path the delete question named
  bool shown_ = false;
};

}  // namespace game
