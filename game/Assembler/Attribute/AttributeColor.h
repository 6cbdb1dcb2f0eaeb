// AttributeColor: the part panel's colour section and the brush new parts are made with — the
// colour slot, the two colours and the material. Five swatches remember the last colours used
// (newest first); one cell per registered material; the colour wheel picks new colours.
#pragma once
#include <array>
#include <deque>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Dparts/DpartMaterialsManager.h"

namespace game {

class AttributeColor;
class Dpart;

// One swatch ("Prefabs/Assembler/used color cell"), shown once it has a colour.
class AttributeUsedColorCell {
 public:
  AttributeUsedColorCell(AttributeColor& owner, engine::GameObject* grid, int index);
  void setColor(glm::vec4 c);
  bool equals(glm::vec4 c) const { return c == color; }
  void onClick();

  glm::vec4 color{1.0f};
  engine::Handle<engine::GameObject> cellObject;
  engine::Handle<engine::ui::Image> image;

 private:
  AttributeColor& attributeColor;
};

// One material ("Prefabs/Assembler/matrial cell"), labelled "material." + its name.
class AttributeMaterialCell {
 public:
  AttributeMaterialCell(AttributeColor& owner, engine::GameObject* grid, std::shared_ptr<DpartMaterial> m,
                        int index);
  const std::shared_ptr<DpartMaterial>& getDpartMaterial() const { return material; }
  const std::string& getName() const { return material->getName(); }

  std::shared_ptr<DpartMaterial> material;
  engine::Handle<engine::GameObject> cellObject;
  engine::Handle<engine::ui::Text> nameText;
};

class AttributeColor : public engine::Component {
 public:
  static inline engine::Handle<AttributeColor> instance;
  static inline int selectColorPart = 1;
  static inline std::array<glm::vec4, 2> selectColors{glm::vec4(1.0f), glm::vec4(1.0f)};
  static inline std::shared_ptr<DpartMaterial> selectedShareMaterialStatic;
  static constexpr glm::vec4 kChosen{0, 0, 1, 1}, kNotChosen{1, 1, 1, 1};

  static constexpr int UserdColorCellcount = 5;

  // Set in the scene.
  engine::Handle<engine::GameObject> userdColorGridTrans, materialsGridTrans, part1, part2;

  void awake() override;
  void start() override;
  void onDestroy() override;

  // Remembers a colour: appended unless an exactly equal one is held, the oldest dropped past
  // five; swatch 0 shows the newest.
  void addUsedColorCell(glm::vec4 color);
  const std::deque<glm::vec4>& usedColors() const { return userdColors; }
  const std::vector<std::unique_ptr<AttributeUsedColorCell>>& usedColorCells() const {
    return userdColorCells;
  }
  const std::vector<std::unique_ptr<AttributeMaterialCell>>& materialCells() const { return materialCells_; }

  // The action on the part of every live selected object.
  static void changeSelectDpart(const std::function<void(Dpart&)>& action);
  void onPart1ButtonClick() { chooseSlot(1); }
  void onPart2ButtonClick() { chooseSlot(2); }
  void onMaterialCellClick(int id, AttributeMaterialCell& cell);
  void onUserColorCellClick(glm::vec4 color);
  void onOpenColorSelectorButtonClick();
  void onColorSelectorConfirmButtonClick();

 private:
  void chooseSlot(int slot);
  engine::Handle<engine::ui::Image> part1Image, part2Image;
  std::vector<std::unique_ptr<AttributeUsedColorCell>> userdColorCells;
  std::vector<std::unique_ptr<AttributeMaterialCell>> materialCells_;
  std::deque<glm::vec4> userdColors;
};

}  // namespace game
