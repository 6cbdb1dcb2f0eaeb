// What the two load dialogs (saved ships, assemblies) share. A drawer is one file's row with its
// stored thumbnail, or one made when its turn comes; the dialog keeps the drawers in file order,
// highlights one, makes one missing thumbnail a frame, titles itself "Load" or "Load part", and
// deletes a file after asking, only when it is a listed file directly in its folder.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "game/Builder/LoadDrawerRow.h"
#include "game/Utils/IConfigBox.h"
#include "game/Utils/Lang/ILang.h"
#include "game/Utils/Log/Log.h"

namespace engine {
class Texture2D;
}

namespace game {

class LoadDrawerBase {
 public:
  // folder: the file's path. Without a list the drawer is data only; a click hands onClick the
  // drawer's rank.
  LoadDrawerBase(std::string folder, Vornak::IScrollView* list, int rank, std::function<void(int)> onClick);
  virtual ~LoadDrawerBase() = default;
  LoadDrawerBase(const LoadDrawerBase&) = delete;
  LoadDrawerBase& operator=(const LoadDrawerBase&) = delete;

  // The null picture, then the stored thumbnail when it can be read (isLoadThu).
  void loadThumbnail();
  // Without a stored thumbnail: made from the file and written beside the others; a file that
  // cannot be read or pictured keeps the null picture. False when nothing was made.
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
  void clear() { row_.clear(); }

  engine::GameObject* getDrawerObject() const { return row_.object(); }
  engine::ui::Image* getThumbnailImage() const { return row_.thumbnail(); }

 protected:
  virtual std::string thumbnailPath() const = 0;
  // The picture made from the file and written to thumbnailPath(); null when none was made.
  virtual std::shared_ptr<engine::Texture2D> makeThumbnail() = 0;

 private:
  std::string folder_;
  int rank_ = 0;
  bool isLoadThu_ = false;
  bool activited_ = false;
  std::function<void(int)> onClick_;
  LoadDrawerRow row_;
};

template <class Drawer>
class LoadDialog {
 public:
  // Room kept up front; a longer list keeps growing (the list scrolls), so no file is left out.
  static constexpr size_t kDrawerRoom = 200;

  virtual ~LoadDialog() = default;
  LoadDialog(const LoadDialog&) = delete;
  LoadDialog& operator=(const LoadDialog&) = delete;

  bool isLoadPart = false;  // confirm loads part of a file (a fragment, a merge)

  // One drawer per file, in the given order; nothing highlighted, thumbnail turn 0.
  void setFile(const std::vector<std::string>& files) {
    clearDrawers();
    for (const std::string& file : files)
      loadDrawerArr_.push_back(makeDrawer(file, panel_.list.get(), static_cast<int>(loadDrawerArr_.size())));
    filesCount_ = static_cast<int>(loadDrawerArr_.size());
    loadThumbnailImageCount_ = 0;
    panel_.fitRows(filesCount_);
  }
  // Title "Load part" when loading part of a file, else "Load".
  void show() {
    if (engine::ui::Text* title = panel_.title.get())
      title->setText(ILang::get(isLoadPart ? "Load part" : "Load"));
    shown_ = true;
    if (engine::GameObject* panel = object_.get()) panel->setActive(true);
  }
  void hide() {
    shown_ = false;
    if (engine::GameObject* panel = object_.get()) panel->setActive(false);
  }
  bool isShown() const { return shown_; }
  // Once a frame: the next drawer without a thumbnail makes it. Drawers that have their picture
  // take no turn, so each frame makes at most one, in list order.
  void updata() {
    while (loadThumbnailImageCount_ < filesCount_) {
      Drawer& drawer = *loadDrawerArr_[static_cast<size_t>(loadThumbnailImageCount_++)];
      if (drawer.isLoadThu()) continue;
      drawer.createThumbnailImage();
      return;
    }
  }
  void onDrawerClick(int rank) {
    if (rank < 0 || rank >= static_cast<int>(loadDrawerArr_.size())) return;
    if (activitedDrawer_) activitedDrawer_->setActivited(false);
    activitedDrawer_ = loadDrawerArr_[static_cast<size_t>(rank)].get();
    activitedDrawer_->setActivited(true);
  }
  virtual void onConfirmButtonClick() = 0;
  virtual void onCancelButtonClick() = 0;
  // Asks before deleting the highlighted file.
  void onDelButtonClick() {
    if (!activitedDrawer_) return;
    askedToDelete_ = activitedDrawer_->getFolder();
    Vornak::IConfigBox* box = Vornak::IConfigBox::instance.get();
    if (!box) {
      Log::input().warn("no question box to confirm deleting \"" + activitedDrawer_->getSubName() +
                        "\": kept");
      askedToDelete_.clear();
      return;
    }
    box->show(
        ILang::get("Config delete") + " " + activitedDrawer_->getSubName() + " ?",
        [this] { onDelConfigButtonClick(); }, [this] { askedToDelete_.clear(); });
  }
  // The answer yes: deletes the file that was asked about and lists the folder again.
  void onDelConfigButtonClick() {
    const std::string path = std::exchange(askedToDelete_, {});
    if (path.empty()) return;
    std::vector<std::string> listed;
    for (const std::unique_ptr<Drawer>& d : loadDrawerArr_) listed.push_back(d->getFolder());
    if (!deleteListedFile(path, listed, folder_, suffix_)) return;
    setFile(listFiles());
  }

  const std::vector<std::unique_ptr<Drawer>>& drawers() const { return loadDrawerArr_; }
  Drawer* getActivitedDrawer() const { return activitedDrawer_; }
  int getFilesCount() const { return filesCount_; }
  int getThumbnailTurn() const { return loadThumbnailImageCount_; }
  engine::GameObject* getObject() const { return object_.get(); }

 protected:
  // panel: the dialog's object (see LoadDialogPanel), or null; its files lie directly in folder
  // and end in suffix. Hidden at construction.
  LoadDialog(engine::GameObject* panel, std::string folder, std::string suffix)
      : object_(panel), folder_(std::move(folder)), suffix_(std::move(suffix)) {
    loadDrawerArr_.reserve(kDrawerRoom);
    panel_.bind(
        panel, [this] { onConfirmButtonClick(); }, [this] { onCancelButtonClick(); },
        [this] { onDelButtonClick(); });
    hide();
  }
  virtual std::unique_ptr<Drawer> makeDrawer(const std::string& file, Vornak::IScrollView* list,
                                             int rank) = 0;
  // The files listed again after a delete.
  virtual std::vector<std::string> listFiles() const = 0;

 private:
  void clearDrawers() {
    if (activitedDrawer_) activitedDrawer_->setActivited(false);
    activitedDrawer_ = nullptr;
    for (const std::unique_ptr<Drawer>& drawer : loadDrawerArr_) drawer->clear();
    loadDrawerArr_.clear();
  }

  engine::Handle<engine::GameObject> object_;
  std::string folder_, suffix_;
  LoadDialogPanel panel_;
  std::vector<std::unique_ptr<Drawer>> loadDrawerArr_;
  Drawer* activitedDrawer_ = nullptr;
  int filesCount_ = 0;
  int loadThumbnailImageCount_ = 0;
  std::string askedToDelete_;  // the path the delete question named
  bool shown_ = false;
};

}  // namespace game
