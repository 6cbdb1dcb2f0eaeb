// LoadDrawer: one design file in the saved-ship browser: a row of the list with the design's
// name and thumbnail, highlighted when chosen. The thumbnail comes from the builder thumbnail
// folder; a design without one gets it made when its turn comes (createThumbnailImage).
#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class LoadSelector;

namespace Vornak {
class IScrollView;
}

class LoadDrawer {
 public:
  static constexpr const char* kTemplate = "Prefabs/Builder/load drawer";
  static constexpr const char* kSelected = "builder/load-selected";
  static constexpr const char* kUnselected = "builder/load-unselected";
  static constexpr float kCellHeight = 54.0f;
  static constexpr float kThumbnailWidth = 60.0f, kThumbnailHeight = 40.0f;

  // folder: the design file's path. Without a scroll view the drawer is data only.
  LoadDrawer(LoadSelector& loadSelector, std::string folder, Vornak::IScrollView* iScrollView, int rank);
  LoadDrawer(const LoadDrawer&) = delete;
  LoadDrawer& operator=(const LoadDrawer&) = delete;

  // The null picture, then the stored thumbnail when it can be read (isLoadThu).
  void loadThumbnail();
  // Without a stored thumbnail: made from the design file and written beside the others; a
  // design that cannot be read or drawn keeps the null picture. False when nothing was made.
  bool createThumbnailImage();
  void setActivited(bool on);
  bool isActivited() const { return activited_; }
  bool isLoadThu() const { return isLoadThu_; }
  std::string getSubName() const;                           // the file name without folder and extension
  std::string getFileName() const;                          // the file name with its extension
  const std::string& getFolder() const { return folder_; }  // the file's path
  int getRank() const { return rank_; }
  void onClick();
  // Destroys the drawer's object.
  void clear();

  engine::GameObject* getDrawerObject() const { return loadDrawerObject_.get(); }
  engine::ui::Image* getThumbnailImage() const { return thumbnailImage_.get(); }

 private:
  void showPicture(engine::ui::SpritePtr sprite);

  LoadSelector& loadSelector_;
  std::string folder_;
  int rank_ = 0;
  bool isLoadThu_ = false;
  bool activited_ = false;
  engine::Handle<engine::GameObject> loadDrawerObject_;
  engine::Handle<engine::ui::Text> fileNameText_;
  engine::Handle<engine::ui::Image> loadDrawerImage_;
  engine::Handle<engine::ui::Image> thumbnailImage_;
};

}  // namespace game
