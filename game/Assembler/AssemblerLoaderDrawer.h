// AssemblerLoaderDrawer: one assembly file in the assembly load dialog: a row of the list (the
// saved-ship browser's row template) with the file's name and thumbnail, highlighted when
// chosen. The thumbnail comes from the assembler thumbnail folder; an assembly without one gets
// it rendered when its turn comes (createThumbnailImage).
#pragma once
#include <string>

#include "game/Builder/LoadDrawerRow.h"

namespace game {

class AssemblerLoader;

class AssemblerLoaderDrawer {
 public:
  // folder: the assembly file's path. Without a scroll view the drawer is data only.
  AssemblerLoaderDrawer(AssemblerLoader& loadSelector, std::string folder, Vornak::IScrollView* iScrollView,
                        int rank);
  AssemblerLoaderDrawer(const AssemblerLoaderDrawer&) = delete;
  AssemblerLoaderDrawer& operator=(const AssemblerLoaderDrawer&) = delete;

  // The null picture, then the stored thumbnail when it can be read (isLoadThu).
  void loadThumbnail();
  // Without a stored thumbnail: rendered from the file and written beside the others; a file
  // that cannot be read or pictured keeps the null picture. False when nothing was made.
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
  AssemblerLoader& loadSelector_;
  std::string folder_;
  int rank_ = 0;
  bool isLoadThu_ = false;
  bool activited_ = false;
  LoadDrawerRow row_;
};

}  // namespace game
