// DpartCard and DpartDrawer: one category of the catalogue palette with its scrolling list
// ("Prefabs/Assembler/ass card scroll View"), and one entry of it, a catalogue template
// ("Prefabs/Assembler/dpart drawer": the part's icon and its name).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/Assembler/PaletteKit.h"
#include "game/Dparts/Dpart.h"

namespace game {

class DpartCard;
class DpartCardManager;
class DpartsManager;

class DpartDrawer {
 public:
  DpartDrawer(DpartCardManager& manager, DpartCard& card, Dpart& dpart, int rank);

  void onDrawerClick();
  void setActivited(bool on);
  // Shows a picture as the part's icon (a generated one).
  void setIcon(std::shared_ptr<const engine::Sprite> sprite);
  Dpart* getDpart() const { return dpart.get(); }

  DpartCardManager* dpartCardManager;
  DpartRef dpart;
  int rank;
  engine::Handle<engine::GameObject> drawerObject;
  engine::Handle<engine::ui::Image> drawerImage, drawerIconImage;
  bool isLoadThu = false;  // the part has an icon
  std::string drawername;
};

class DpartCard {
 public:
  // palette: the object the card's button and list go under (none: data only).
  DpartCard(DpartCardManager& manager, std::string name, std::string imgRes, int rank,
            engine::GameObject* palette);

  // Appends a drawer for the template; null once the card holds 50 (logged).
  DpartDrawer* addDrawer(Dpart& dpart);
  void onCardClick();
  // Active: the selected picture and the list shown; inactive: the other picture, list hidden.
  void setActivited(bool on);
  DpartDrawer* getDrawer(int rank) const;
  const std::string& getCardName() const { return name; }
  static void changeImageRes(engine::GameObject* object, const std::string& path) {
    PaletteKit::changeImageRes(object, path);
  }
  Vornak::IScrollView* cardIScrollView() const { return objects.scrollView(); }

  DpartCardManager* dpartCardManager;
  std::string name;
  std::string imgRes;
  int rank;
  PaletteKit::CardObjects objects;  // cardObject, itemObject (the icon), cardBoxObject
  std::vector<std::unique_ptr<DpartDrawer>> drawerArr;
  int drawerStack = 0;
  bool isActivited = false;
};

}  // namespace game
