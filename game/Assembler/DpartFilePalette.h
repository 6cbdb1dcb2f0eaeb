// DpartFilePalette: what the group and custom-part palettes share. Each card is a sub-folder of
// the palette's parts folder and lists its assembly files; a drawer click loads its file once as
// a hidden template group under "Groups Selector Parent", which the next press in the 3D view
// places a copy of. Thumbnails missing at start are rendered lazily, at most one per frame.
#pragma once
#include <glm/vec2.hpp>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/Assembler/GroupCard.h"
#include "game/Dparts/GroupDpart.h"

namespace game {

class DpartsEngine;

class DpartFilePalette {
 public:
  struct FixedCard {
    const char* name;
    const char* icon;
  };
  static constexpr glm::vec2 kShown{-74.9f, 0.0f}, kHidden{9999.0f, 0.0f};
  // The template chosen for placing, from either palette; none at start and after a placement.
  static DpartRefT<GroupDpart> selectDpart;
  static engine::Handle<engine::GameObject> groupsSelectorParent;  // "Groups Selector Parent"

  virtual ~DpartFilePalette();
  DpartFilePalette(const DpartFilePalette&) = delete;
  DpartFilePalette& operator=(const DpartFilePalette&) = delete;

  // At (-74.9, 0) when shown, (9999, 0) when hidden.
  void show(bool on);
  // One lazy thumbnail step of the card whose turn it is.
  void updata();
  // That card active (list shown, title = its name), the others not.
  void setCardActivited(int rank);
  GroupCard* getCardById(int index) const;
  GroupCard* getCardByName(const std::string& name) const;
  // Loads the drawer's template the first time, makes it the one to place and highlights it.
  void onDrawerClick(GroupDrawer& drawer);

  DpartsEngine& container() const { return *dpartsEngine; }
  const std::string& partsFolder() const { return partsFolder_; }
  const std::string& thumbnailsFolder() const { return thumbnailsFolder_; }
  // Keeps a loaded template alive for the rest of the scene, hidden.
  GroupDpart* keepTemplate(std::unique_ptr<GroupDpart> group);

  DpartsEngine* dpartsEngine;
  engine::Handle<engine::GameObject> mainTrans;
  engine::Handle<engine::ui::Text> cardText, blockInformationText;
  bool isShow = false;
  int cardCount = 0;
  std::vector<std::unique_ptr<GroupCard>> cardsArr;  // by rank, at most 20
  GroupCard* activitedCard = nullptr;
  GroupDrawer* activitedDrawer = nullptr;
  int loadThumbnailImageCount = 0;  // the card whose thumbnails are being made

 protected:
  DpartFilePalette(DpartsEngine& container, const char* palettePath, std::string partsFolder,
                   std::string thumbnailsFolder);
  // The fixed cards, then one card per other sub-folder, orphan thumbnails deleted, card 0 on.
  void build(std::span<const FixedCard> fixed, const std::string& extraIcon);
  // A card in the next slot with its folders made when missing; null past 20.
  GroupCard* registerCard(const std::string& name, const std::string& icon, bool createFolders);
  virtual void onCardRegistered(GroupCard&) {}

 private:
  std::string partsFolder_, thumbnailsFolder_;
  std::vector<std::unique_ptr<GroupDpart>> templates_;
};

}  // namespace game
