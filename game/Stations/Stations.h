// Stations: the career stations screen (scene "Stations"). The stations of the world save are
// listed; the selected one shows its thumbnail, stores and cargo, and its cargo can be deleted or
// crafted by recipe. The screen works on snapshots: their cargo files are written on Back, while
// the main-station switch is written at once.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Pooler/Career/StationInfo.h"
#include "game/Pooler/Career/SyntClass.h"
#include "game/Utils/IGridScrollView.h"
#include "game/Utils/IProgressbar.h"

namespace game {
class BlocksManager;
struct SyntInfo;
}  // namespace game

namespace game::Vornak {

class Stations : public engine::Component {
 public:
  static constexpr const char* kSceneName = "Stations";
  // The sliding panel: left with the crafting area beside it, right without.
  static constexpr glm::vec2 kSyntShown{-278.0f, -35.59199f}, kSyntHidden{178.5499f, -35.59199f};
  static constexpr int kToastFrames = 100;

  static engine::Handle<Stations> instance;

  engine::Handle<engine::ui::RectTransform> rectTransform;
  engine::Handle<IGridScrollView> stationsScrollView, solidScrollView, liquildScrollView, syntClassScrollView,
      syntScrollView;
  engine::Handle<engine::ui::Image> thumbnailImage;
  engine::Handle<IProgressbar> soildProgressbar, liquildProgressbar, powerProgressbar;
  engine::Handle<engine::ui::Text> stationNameText, blockNameText, syncButtonText, syntOneText,
      syntClassNameText, syntMaterialsText, syntBlockInfoText;
  engine::Handle<engine::ui::Button> switchButton, syntButton, del10Button, del100Button, del1000Button,
      syntOneButton, synt64Button;
  engine::Handle<engine::GameObject> syntObject;  // the crafting area, shown with the panel moved left
  BlocksManager* blocksManager = nullptr;
  std::vector<StationInfo> stationInfos;  // in station_info order; never resized after loading
  StationInfo* selectedStationInfo = nullptr;
  int mainStationIndex = 0;  // the main station's id
  std::vector<BlockCellInfo> solidBlockInfos, liquildBlockInfos;
  std::vector<SyntClass> syntClasses;
  int selectBlockId = 0;
  bool isShowSnyt = false;

  void awake() override;
  void start() override;
  void onDestroy() override;

  void onBackButtonClick();
  void onStationListCellClick(IGridScrollViewCell* cell);
  void onSwitchButtonClick();
  void onSyntButtonClick() { setShowSync(!isShowSnyt); }
  void setShowSync(bool show);
  void onSyntClassCellClick(IGridScrollViewCell* cell);
  void onSyntCellClick(IGridScrollViewCell* cell);
  void onSyntOneButtonClick();
  void onSynt64ButtonClick();
  void onStoreCellClick(IGridScrollViewCell* cell);
  void onBlockDel10ButtonClick() { delBlock(10); }
  void onBlockDel100ButtonClick() { delBlock(100); }
  void onBlockDel1000ButtonClick() { delBlock(1000); }
  void delBlock(int count);

  std::unique_ptr<IGridScrollViewCell> OnCreateStationListCells(const IGridScrollViewInfo& info);
  std::unique_ptr<IGridScrollViewCell> OnCreateSoildCells(const IGridScrollViewInfo& info);
  std::unique_ptr<IGridScrollViewCell> OnCreateLiquildCells(const IGridScrollViewInfo& info);
  std::unique_ptr<IGridScrollViewCell> OnCreateSyntClassCells(const IGridScrollViewInfo& info);
  std::unique_ptr<IGridScrollViewCell> OnCreateSyntCells(const IGridScrollViewInfo& info);

  void loadStationInfos();
  void initializedSynt();
  void initializedStoreCargoCount();
  void initializedStoreCargoCell();

  // The recipes of the recipe cell tapped last; null when none.
  const std::vector<SyntInfo>* activeRecipes() const;

 private:
  void refillStationList();
  void refresh();

  std::shared_ptr<BlocksManager> registry_;  // kept alive while the cells point into it
};

}  // namespace game::Vornak
