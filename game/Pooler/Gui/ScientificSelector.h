// ScientificSelector: the science panel ("Canvas/scientific selector"). For the instrument block
// selected in the 2D view it shows the area or spot the submarine is in and the block's points,
// and collects: a spot wins over the area it lies in, either one refuses an instrument type that
// already collected there ("No scientific points can be collected in this area."), and a block
// that already holds points asks before they are covered. It also keeps the HUD's area caption
// (AreaNameView) in step with the regions entered and left.
//
// Children: 0 collect, 1 cancel, 2 area name, 3 layer name, 4 the block's points (one decimal).
#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/Pooler/Career/ScienceAreas.h"

namespace game {

class SolidBlock;

class ScientificSelector : public engine::Component {
 public:
  static engine::Handle<ScientificSelector> instance;
  static constexpr const char* kRefusedKey = "No scientific points can be collected in this area.";
  static constexpr const char* kCoverKey = "Does it cover the scientific points that have been collected?";
  static constexpr int kRefusedFrames = 50;

  engine::Handle<engine::ui::Text> nameText, layeredText1, valueText;

  // Shown: the panel follows `block`. Hidden: the block it followed stays.
  void show(bool isShow, const std::shared_ptr<SolidBlock>& block);
  bool isShown() const;
  void updateBlockValue();
  std::shared_ptr<SolidBlock> selectBlock() const { return selectBlock_.lock(); }

  // From the career regions (components implementing the two interfaces).
  void OnSciAreaEnter(IScienceSpot& spot);
  void OnSciAreaLeave(IScienceSpot& spot);
  void OnAreaEnter(IScienceArea& area);
  void OnAreaLeave(IScienceArea& area);
  void UpdateAreaValue();
  IScienceSpot* staySciArea() const;
  IScienceArea* stayArea() const;

  void onCollectButtonClick();
  void onCollectComfirmClick();
  void onCancelButtonClick();

  void awake() override;
  void onDestroy() override;

 private:
  std::weak_ptr<SolidBlock> selectBlock_;
  engine::Handle<engine::Component> staySciArea_, stayArea_;
};

}  // namespace game
