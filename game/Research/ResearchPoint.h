// ResearchPoint: one node of the research tree, with its cell and the connector from its parent
// on the tree canvas. The layout numbers (column, place among the parent's children) are fixed
// when the node is made; the position and pictures once every node is made (`initialized`),
// when the parent's number of children is final.
#pragma once
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class GameObject;
}

namespace game {

class Block;

// The cut sprite sheets the nodes draw with: cells 0 unlocked, 1 locked; lines in pairs
// (unlocked, locked): 0/1 two-way fork, 2/3 straight line, 4/5 outer branch of a three-way fork.
struct ResearchSprites {
  std::vector<std::shared_ptr<const engine::Sprite>> cellSprites, lineSprites;
  static ResearchSprites load();
};

class ResearchPoint {
 public:
  static constexpr const char* kCellTemplate = "Prefabs/Research/research point cell";
  static constexpr const char* kLineTemplate = "Prefabs/Research/research line";
  static constexpr float kColumnWidth = 100.0f, kRowHeight = 128.0f, kLineScale = 0.5339f;

  // Makes the cell and the connector under cellParent; sprites outlives the node.
  ResearchPoint(std::string name, float unlockSci, std::vector<const Block*> unlockBlocks,
                ResearchPoint* root, engine::GameObject* cellParent, const ResearchSprites& sprites);
  ~ResearchPoint();
  ResearchPoint(const ResearchPoint&) = delete;
  ResearchPoint& operator=(const ResearchPoint&) = delete;

  void initialized(bool isUnlock);
  bool canUnlock() const { return !isUnlock && (!root || root->isUnlock); }
  float getUnlockConsume() const { return unlockSci; }
  void setUnlock();
  // Back to locked: a purchase whose record could not be written.
  void setLock();
  int getColumn() const { return col; }
  int getChildCount() const { return childCount; }
  void addChild() { ++childCount; }
  void onCellClick();

  std::shared_ptr<const engine::Sprite> cellSprite() const;
  std::shared_ptr<const engine::Sprite> iconSprite() const;

  std::string name;
  bool isUnlock = false;
  float unlockSci = 0.0f;
  std::vector<const Block*> unlockBlocks;
  ResearchPoint* root = nullptr;
  int col = 1, row = 1, childCount = 0;
  int lineStartSprite = 0;
  glm::vec2 position{0.0f};  // the cell's anchored position, set by initialized
  engine::Handle<engine::GameObject> cellObject;
  engine::Handle<engine::ui::RectTransform> rectTransform, lineRectTransform;
  engine::Handle<engine::ui::Image> cellImage, iconImage, lineImage;

 private:
  void showPictures();
  const ResearchSprites& sprites_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // the cell's click listener checks it
};

}  // namespace game
