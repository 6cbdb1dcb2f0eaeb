// The station panel at sea ("Canvas/station panel"): the docked station's thumbnail, name,
// stores and cargo; deleting cargo, crafting by recipe ("Synt") and building components.
// The run goes on while it is shown. At sea crafting is silent when it cannot be done.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Pooler/Career/SyntClass.h"
#include "game/Utils/IChangeImageButton.h"
#include "game/Utils/IGridScrollView.h"
#include "game/Utils/IProgressbar.h"

namespace game {

class BlocksManager;
class ComponentInfo;
class Pooler;
class Station;
class StationsManager;

class StationUpgrade {
 public:
  static StationUpgrade* instance;
  static constexpr const char* kPath = "Canvas/station panel";
  static constexpr glm::vec2 kShown{0, 0}, kHidden{9999, 9999};
  // Shown with the crafting area beside it, the panel moves left so both fit on the canvas.
  static constexpr float kSyntShownX = -218;
  static constexpr int kToastFrames = 100;

  engine::Handle<engine::ui::RectTransform> rectTransform;
  BlocksManager* blocksManager = nullptr;
  engine::Handle<engine::ui::Image> thumbnailImage;
  engine::Handle<engine::ui::InputField> nameInputField;
  engine::Handle<Vornak::IChangeImageButton> modifyNameButton;
  engine::Handle<Vornak::IGridScrollView> upgradeScrollView, solidScrollView, liquildScrollView,
      syntClassScrollView, syntScrollView;
  StationsManager* stationsManager = nullptr;
  engine::Handle<engine::ui::Text> syncButtonText, blockNameText, syntOneText, syntClassNameText,
      syntMaterialsText, syntBlockInfoText;
  engine::Handle<Vornak::IProgressbar> soildProgressbar, liquildProgressbar, powerProgressbar;
  engine::Handle<engine::GameObject> syntObject;
  engine::Handle<Station> station;
  std::vector<SyntClass> syntClasses;
  std::vector<BlockCellInfo> solidBlockInfos, liquildBlockInfos;
  int selectBlockId = 0;
  bool isShowSnyt = false;
  const ComponentInfo* selectingComponentInfo = nullptr;

  explicit StationUpgrade(Pooler* pooler);
  ~StationUpgrade();
  StationUpgrade(const StationUpgrade&) = delete;
  StationUpgrade& operator=(const StationUpgrade&) = delete;

  void initialized(Station& shown);
  void setShow(bool show);
  bool isShown() const { return shown_; }
  void setShowSync(bool show);

  void onBackButtonClick() { setShow(false); }
  void onBuildButtonClick();
  void onSyntButtonClick() { setShowSync(!isShowSnyt); }
  void onSyntOneButtonClick();
  void onSynt64ButtonClick();
  void delBlock(int count);
  void onStoreCellClick(Vornak::IGridScrollViewCell* cell);
  void onSyntClassCellClick(Vornak::IGridScrollViewCell* cell);
  void onSyntCellClick(Vornak::IGridScrollViewCell* cell);
  void onUpgradeCellClick(Vornak::IGridScrollViewCell* cell);
  void onModifyNameButtonClick();
  // The placement of a component built here was confirmed: its cost is taken from the station.
  void OnComponentPlaceFinish(Station& owner);
  // Whether a component placed from this panel is still waiting for its confirm or cancel.
  bool isPlacing() const;

  // The recipe cell tapped last; null when none.
  const std::vector<SyntInfo>* activeRecipes() const;

 private:
  engine::GameObject* find(const std::string& name) const;
  void refresh();
  void initializedStoreCargoCell();

  bool shown_ = false;
  engine::Handle<engine::GameObject> placing_;
};

}  // namespace game
