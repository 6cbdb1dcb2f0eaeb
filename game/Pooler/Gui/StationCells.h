// The grid-list cells of the station panel at sea and the Stations screen; children are found
// by index: cargo line (0 icon, 1 count), class (0 icon), recipe (0 icon, 1 name).
#pragma once
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Blocks/SyntInfo.h"
#include "game/Pooler/Career/SyntClass.h"
#include "game/Utils/IGridScrollView.h"

namespace game {

class ComponentInfo;
class IBlockRegistry;

// A component type: 0 icon, 1 name, 3 cost lines, 4 solid, 5 liquid, 6 power capacity.
class StationUpgradeCell : public Vornak::IGridScrollViewCellOf<const ComponentInfo*> {
 public:
  explicit StationUpgradeCell(Vornak::IGridScrollViewInfo info);
  const ComponentInfo* componentInfo = nullptr;
  engine::Handle<engine::ui::Image> thumbnailImage;
  engine::Handle<engine::ui::Text> name, material, storeSolid, storeLiquild, storePower;
  void fill(const ComponentInfo* const& item) override;
};

class StationBlockCell : public Vornak::IGridScrollViewCellOf<BlockCellInfo> {
 public:
  explicit StationBlockCell(Vornak::IGridScrollViewInfo info);
  BlockCellInfo blockCellInfo;
  engine::Handle<engine::ui::Image> iconImage;
  engine::Handle<engine::ui::Text> countText;
  void fill(const BlockCellInfo& item) override;
};

class SyntClassCell : public Vornak::IGridScrollViewCellOf<const SyntClass*> {
 public:
  explicit SyntClassCell(Vornak::IGridScrollViewInfo info);
  const SyntClass* syntClass = nullptr;
  engine::Handle<engine::ui::Image> icon;
  void fill(const SyntClass* const& item) override;
};

class SyntCell : public Vornak::IGridScrollViewCellOf<const Block*> {
 public:
  SyntCell(Vornak::IGridScrollViewInfo info, IBlockRegistry& registry);
  const Block* block = nullptr;
  std::vector<SyntInfo> syntInfos;
  engine::Handle<engine::ui::Image> icon;
  engine::Handle<engine::ui::Text> name;
  void fill(const Block* const& item) override;

 private:
  IBlockRegistry* registry_;
};

}  // namespace game
