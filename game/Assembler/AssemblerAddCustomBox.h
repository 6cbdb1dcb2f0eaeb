// AssemblerAddCustomBox ("Canvas/Add custom box"): saves the selected parts as a custom part,
// a palette file in the chosen card of the custom palette, with its thumbnail.
// AssemblerAddCustomCardBox ("Canvas/Add custom card box"): makes a new custom card.
// Both take typed names as one safe file-name component.
#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "game/Pooler/ShipFiles/AssemblyFile.h"

namespace game {

class Assembler;

class AssemblerAddCustomBox {
 public:
  static constexpr glm::vec2 kShown{-70.0f, 0.0f}, kHidden{1000.0f, 0.0f};
  static AssemblerAddCustomBox* instance;

  // Children: 1 the name field, 2 confirm, 3 close, 5 the card dropdown.
  AssemblerAddCustomBox(Assembler& assembler, engine::GameObject* box);
  ~AssemblerAddCustomBox();

  void show(bool on);
  void onConfirmButtonClick();
  void onResumeGameButtonClick() { show(false); }
  void addDropDownOption(const std::string& text) { options.push_back(text); }
  void refreshDropDown();
  // The custom-part file of the selection: entry i for each live part at index i of it.
  static Json saveGos(const std::vector<engine::GameObject*>& selection);

  Assembler* assembler;
  engine::Handle<engine::GameObject> rectTrans;
  engine::Handle<engine::ui::InputField> inputField;
  engine::Handle<engine::ui::Dropdown> dropdown;
  std::vector<std::string> options;
};

class AssemblerAddCustomCardBox {
 public:
  static AssemblerAddCustomCardBox* instance;

  // Children: 1 the name field, 2 confirm, 3 close.
  explicit AssemblerAddCustomCardBox(engine::GameObject* box);
  ~AssemblerAddCustomCardBox();

  void show(bool on);
  void onConfirmButtonClick();

  engine::Handle<engine::GameObject> rectTrans;
  engine::Handle<engine::ui::InputField> inputField;
};

}  // namespace game
