// LoadDrawer: one design file in the saved-ship browser: a row of the list with the design's
// name and thumbnail, highlighted when chosen. The thumbnail comes from the builder thumbnail
// folder; a design without one gets it made when its turn comes (createThumbnailImage).
#pragma once
#include <string>

#include "game/Builder/LoadDrawerRow.h"

namespace game {

class LoadSelector;

namespace Vornak {
class IScrollView;
}

class LoadDrawer {
 public:
  static constexpr float kCellHeight = LoadDrawerRow::kCellHeight;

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

  engine::GameObject* getDrawerObject() const { return row_.object(); }
  engine::ui::Image* getThumbnailImage() const { return row_.thumbnail(); }

 private:
  LoadSelector& loadSelector_;
  std::string folder_;
  int rank_ = 0;
  bool isLoadThu_ = false;
  bool activited_ = false;
  LoadDrawerRow row_;
};

}  // namespace game
