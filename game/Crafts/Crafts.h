// Crafts: the career ship list screen (scene "Crafts"). The ships parked in the career world are
// listed and marked on a map; the n-th shown ship has the n-th list cell and the n-th icon, and
// after an abandon the later ships move up one together with their icons. "Start" sails the
// selected ship from where it lies; "Abandon" (after a question) flags it deleted in the ships
// file, which keeps its hull and parts files.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/Crafts/CraftInfo.h"
#include "game/Crafts/CraftShipIcon.h"
#include "game/Utils/IGridScrollView.h"

namespace game::Vornak {

class Crafts : public engine::Component {
 public:
  static constexpr const char* kSceneName = "Crafts";
  static constexpr const char* kConfirmAbandonKey = "confirm abandon";  // "menu" text with {0}: the name
  static constexpr const char* kAbandonedKey = "abandon successed";

  static engine::Handle<Crafts> instance;

  engine::Handle<IGridScrollView> craftsScrollView;
  engine::Handle<engine::ui::Button> startButton, destroyButton;
  engine::Handle<engine::Transform> shipIconsParent;
  std::string shipIconPrefabs;  // icon template
  std::vector<CraftInfo> craftInfos;
  std::vector<engine::Handle<CraftShipIcon>> shipIcons;
  int selectedIndex = -1;  // position of the selected ship in craftInfos, -1 for none
  engine::Handle<CraftShipIcon> selectedshipIcon;

  const CraftInfo* selectedCraftInfo() const;

  void loadWorldShipInfo();
  std::unique_ptr<IGridScrollViewCell> OnCreateCraftListCells(const IGridScrollViewInfo& info);
  void onCraftListCellClick(IGridScrollViewCell* cell);
  void onShipIconClick(int index);
  void setShipIconActivity(int index);
  void onStartButtonClick();
  void onDestroyButtonClick();
  void onConfirmDestroy();
  void onBackButtonClick();

  void awake() override;
  void start() override;
  void onDestroy() override;

 private:
  void select(int index);
  void refill();
  bool listed_ = false;  // the ships file was read
};

}  // namespace game::Vornak
