// CraftListCell: one row of the career ship list, showing the ship's name (the cell's child 0).
#pragma once
#include "engine/ui/Text.h"
#include "game/Crafts/CraftInfo.h"
#include "game/Utils/IGridScrollView.h"

namespace game::Vornak {

class CraftListCell final : public IGridScrollViewCellOf<CraftInfo> {
 public:
  explicit CraftListCell(IGridScrollViewInfo info);

  engine::Handle<engine::ui::Text> name;
  CraftInfo craftInfo;

  void fill(const CraftInfo& info) override;
  const CraftInfo& getCraftInfo() const { return craftInfo; }
};

}  // namespace game::Vornak
