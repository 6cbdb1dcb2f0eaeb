// ResearchDrawer: one row of the selected node's block list (icon, name); a tap shows that
// block's information.
#pragma once
#include <memory>

#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
class GameObject;
}

namespace game {

class Block;

class ResearchDrawer {
 public:
  static constexpr const char* kTemplate = "Prefabs/Research/research drawer";
  static constexpr float kRowHeight = 31.0f;

  ResearchDrawer(int index, engine::GameObject* parent);
  ~ResearchDrawer();
  ResearchDrawer(const ResearchDrawer&) = delete;
  ResearchDrawer& operator=(const ResearchDrawer&) = delete;

  void setInformation(const Block& block);
  void clearInformation();
  void onDrawerClick();
  const Block* getBlock() const { return block; }

  engine::Handle<engine::GameObject> drawerObject;
  engine::Handle<engine::ui::RectTransform> rectTransform;
  engine::Handle<engine::GameObject> parent;
  engine::Handle<engine::ui::Image> iconImage;
  engine::Handle<engine::ui::Text> drawerName;
  const Block* block = nullptr;
  int index = 0;

 private:
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // the row's click listener checks it
};

}  // namespace game
