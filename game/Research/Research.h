// Research: the research screen (scene "Research"). Science buys the nodes of the research
// tree; each node unlocks its block types for the career builder. A node can be bought once its
// parent is unlocked. The unlocked nodes are kept as the flat block id list "research_name",
// which the block registry reads when it is built and after every purchase.
#pragma once
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Research/ResearchDrawer.h"
#include "game/Research/ResearchPoint.h"

namespace game {

class Block;
class BlocksManager;

// One node of the tree as registered: its key, cost, parent (an earlier row; -1 for the root)
// and the names of the block types it unlocks, the first naming the node in the record.
struct ResearchNode {
  const char* name;
  float cost;
  int parent;
  std::vector<std::string_view> blocks;
};

class Research : public engine::Component {
 public:
  static constexpr const char* kSceneName = "Research";
  static constexpr const char* kLangTable = "research";
  static constexpr const char* kInsufficientKey = "Insufficient scientific points";
  static constexpr const char* kSaveFailedKey = "Save failed";
  static constexpr int kToastFrames = 100;
  // One row per block of the largest node.
  static constexpr int MAX_Drawer_COUNT = 11;

  static engine::Handle<Research> instance;
  // The 26 nodes in registration order.
  static std::span<const ResearchNode> tree();

  engine::Handle<engine::ui::RectTransform> cellParent;
  engine::Handle<engine::ui::Image> InformationPointsIconImage, InformationPointsIconSpriteImage,
      informationResearchButtonImage;
  engine::Handle<engine::ui::Text> informationResearchButtonValueText, InformationPointsNameText,
      blockInformationText;
  engine::Handle<engine::ui::RectTransform> informationRectTransform;
  std::vector<std::unique_ptr<ResearchDrawer>> drawersArray;
  float informationRectTransformWith = 0.0f;
  std::shared_ptr<const engine::Sprite> researchButtonSprite1, researchButtonSprite2;
  std::vector<std::unique_ptr<ResearchPoint>> researchPoints;
  ResearchPoint* selectingResearchPoint = nullptr;
  std::shared_ptr<BlocksManager> bm;

  ResearchPoint* registerResearchPoint(const std::string& name, float unlockSci, ResearchPoint* root,
                                       std::vector<const Block*> unlockBlocks);
  void registerResearchPoints();
  void initializedReserchPoints();
  void onResearchPointCellClick(ResearchPoint* node);
  void onResearchButtonClick();
  void onResearchInformationPointCellClick(const Block* block);
  void onBackButtonClick();
  ResearchPoint* findPoint(std::string_view name) const;
  // The record: the ids of every block of every unlocked node, in registration order.
  std::vector<int> unlockedBlockIds() const;
  const ResearchSprites& sprites() const { return sprites_; }

  void awake() override;
  void start() override;
  void onDestroy() override;

 private:
  ResearchSprites sprites_;
};

}  // namespace game
