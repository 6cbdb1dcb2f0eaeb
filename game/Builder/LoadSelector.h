// LoadSelector: the saved-ship browser ("Canvas/load selector"). It lists the design files of
// the ships folder with their thumbnails, makes missing thumbnails one per frame, and loads the
// chosen design whole or as a ship fragment, or deletes it after asking.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/Builder/LoadDrawer.h"
#include "game/Builder/LoadDrawerRow.h"

namespace game {

class Builder;

class LoadSelector {
 public:
  // Room kept up front; a longer list keeps growing (the list scrolls), so no design is left out.
  static constexpr size_t kDrawerRoom = 200;

  // loadSelectorObject: "Canvas/load selector" (child 0 "Scroll View", 1 title with its text as
  // child 0, 2 confirm, 3 cancel, 4 delete), or null. Hides the panel and deletes the thumbnails
  // whose design is gone.
  LoadSelector(Builder& builder, engine::GameObject* loadSelectorObject);
  ~LoadSelector();
  LoadSelector(const LoadSelector&) = delete;
  LoadSelector& operator=(const LoadSelector&) = delete;

  bool isLoadPart = false;  // confirm loads a ship fragment instead of the whole design

  // One drawer per design file, in the given order; nothing highlighted, thumbnail turn 0.
  void setFile(const std::vector<std::string>& files);
  // Title "Load part" in fragment mode, else "Load".
  void show();
  void hide();
  bool isShown() const { return shown_; }
  // Once a frame: the next drawer without a thumbnail makes it.
  void updata();
  void onDrawerClick(int rank);
  void onConfirmButtonClick();
  void onCancelButtonClick();
  // Asks before deleting the highlighted design.
  void onDelButtonClick();
  // The answer yes: deletes the design that was asked about and lists the folder again.
  void onDelConfigButtonClick();

  const std::vector<std::unique_ptr<LoadDrawer>>& drawers() const { return loadDrawerArr_; }
  LoadDrawer* getActivitedDrawer() const { return activitedDrawer_; }
  int getFilesCount() const { return filesCount_; }
  int getThumbnailTurn() const { return loadThumbnailImageCount_; }
  engine::GameObject* getObject() const { return loadSelectorObject_.get(); }

 private:
  void clearDrawers();

  Builder& builder_;
  engine::Handle<engine::GameObject> loadSelectorObject_;
  LoadDialogPanel panel_;
  std::vector<std::unique_ptr<LoadDrawer>> loadDrawerArr_;
  LoadDrawer* activitedDrawer_ = nullptr;
  int filesCount_ = 0;
  int loadThumbnailImageCount_ = 0;
  std::string askedToDelete_;  // the path the delete question named
  bool shown_ = false;
};

}  // namespace game
