// AssemblerHierarchy: the list of the parts and groups at the top of the assembly (the children
// of "3D DParts Map"), rebuilt every frame while shown; a tap selects through the toolkit.
// AssemblerHierarchyCell: one row of it ("Prefabs/Assembler/hierarchy cell").
#pragma once
#include <array>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

class AssemblerHierarchy;

class AssemblerHierarchyCell {
 public:
  static constexpr float kHeight = 22.4f;
  static const engine::Color selectedColor, unSelectedColor;

  AssemblerHierarchyCell(AssemblerHierarchy& parent, engine::GameObject* content, int index);
  ~AssemblerHierarchyCell();

  void setContent(engine::GameObject* object);
  void clearContent();
  void setSelected(bool selected);
  void onCellClick();

  engine::GameObject* getCellObject() const { return cellGameObject.get(); }
  engine::GameObject* getListed() const { return dpartGameObject.get(); }
  bool isActivity = false;
  std::string nameText() const;

 private:
  AssemblerHierarchy& parent_;
  engine::Handle<engine::GameObject> cellGameObject;
  engine::Handle<engine::ui::RectTransform> rectTransform;
  engine::Handle<engine::ui::Image> image;
  engine::Handle<engine::ui::Text> name;
  engine::Handle<engine::GameObject> dpartGameObject;
};

class AssemblerHierarchy : public engine::Component {
 public:
  static engine::Handle<AssemblerHierarchy> instance;
  static constexpr int MAX_Cell_COUNT = 50;
  static constexpr glm::vec2 kShown{0.0f, -34.0f};

  engine::Handle<engine::GameObject> cellParent;  // the list content, set in the scene
  engine::Handle<engine::GameObject> DPartsMap;   // "3D DParts Map"
  std::array<std::unique_ptr<AssemblerHierarchyCell>, MAX_Cell_COUNT> cellsArray;
  bool isShow = false;

  AssemblerHierarchy();
  ~AssemblerHierarchy() override;
  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

  void setShow(bool show);
  // One rebuild of the list (every frame while shown).
  void refresh();
  float contentHeight() const;
};

}  // namespace game
