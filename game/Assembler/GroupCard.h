// GroupCard and GroupDrawer: one category of the group or custom-part palette, a sub-folder of
// its parts folder ("Prefabs/Assembler/ass custom card scroll View"), and one entry of it, an
// assembly file shown by its thumbnail and name ("Prefabs/Assembler/group drawer cell"). The
// two palettes share the shape, so CustomCard and CustomDrawer are the same classes.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "game/Assembler/PaletteKit.h"
#include "game/Dparts/GroupDpart.h"

namespace game {

class DpartFilePalette;
class GroupCard;

class GroupDrawer {
 public:
  static constexpr float kThumbnailWidth = 60.0f, kThumbnailHeight = 40.0f;

  // Builds the cell and shows the file's thumbnail when it can be read.
  GroupDrawer(DpartFilePalette& owner, GroupCard& card, std::string file, int rank);

  void onDrawerClick();
  void setActivited(bool on);
  // Renders the file's thumbnail unless one is shown; true when a picture is shown after it.
  bool createThumbnail();
  // The file's hidden template, loaded on the first call (null when the file cannot be read).
  GroupDpart* loadTemplate();

  DpartFilePalette* owner;
  std::string groupName;  // the card's name
  std::string folder;     // the file
  int rank;
  engine::Handle<engine::GameObject> drawerObject;
  engine::Handle<engine::ui::Image> drawerImage, thumbnailImage;
  std::string drawername;  // the file's name without folder and extension
  bool isLoadThu = false;
  bool isLoadGameObject = false;
  DpartRefT<GroupDpart> groupDpart;  // the palette keeps it for the rest of the scene

 private:
  void showThumbnail(std::shared_ptr<engine::Texture2D> picture);
  GroupCard* card_;
};

class GroupCard {
 public:
  GroupCard(DpartFilePalette& owner, std::string name, std::string imgRes, int rank,
            engine::GameObject* palette);

  // One drawer per "*.ass" file directly in the card's folder, in the order the folder lists them.
  void listFiles();
  // Clears the palettes' chosen template, removes the drawers and lists the folder again.
  void refreshDrawer();
  // The next drawer's thumbnail; true once every drawer has had its turn (that call makes none).
  bool loadThumbnailStep();
  void onCardClick();
  void setActivited(bool on);
  GroupDrawer* getDrawer(int rank) const;
  std::string thumbnailFolder() const;
  Vornak::IScrollView* cardIScrollView() const { return objects.scrollView(); }

  DpartFilePalette* owner;
  std::string name;
  std::string imgRes;
  int rank;
  std::string cardFolder;  // parts folder + name + "/"
  PaletteKit::CardObjects objects;
  std::vector<std::unique_ptr<GroupDrawer>> drawerArr;
  int drawerStack = 0;
  int filesCount = 0;
  int loadThumbnailImageCount = 0;
  bool isActivited = false;
};

using CustomCard = GroupCard;
using CustomDrawer = GroupDrawer;

}  // namespace game
