// One station of the Stations screen's list: 0 its name, 1 the main-station mark (shown only on
// the main station).
#pragma once
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Pooler/Career/StationInfo.h"
#include "game/Utils/IGridScrollView.h"

namespace game::Vornak {

class StationsListCell : public IGridScrollViewCellOf<StationInfo*> {
 public:
  explicit StationsListCell(IGridScrollViewInfo info);
  engine::Handle<engine::ui::Text> name;
  StationInfo* stationInfo = nullptr;  // one of the screen's snapshots, which outlive the list
  engine::Handle<engine::ui::Image> icon;
  void fill(StationInfo* const& item) override;
};

}  // namespace game::Vornak
