// IMultValueButton: a button that steps through a list of label keys, showing each translated.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game::Vornak {

class IMultValueButton : public engine::Component {
 public:
  std::vector<std::string> values;  // label keys
  engine::Handle<engine::ui::Text> buttonText;
  engine::Handle<engine::ui::Button> button;
  int stack = 0;   // next position addValue writes
  int handle = 0;  // selected index
  int valueCount = 0;

  // Keeps a list already set on the object; otherwise makes valueCount empty keys.
  void init(int count);
  void setValueList(std::vector<std::string> list) { values = std::move(list); }
  void addValue(const std::string& value);
  void selectValue(int index);
  int getSelectIndex() const { return handle; }
  std::string getValue() const;  // the selected key, untranslated
  void moveToNextValue();
  void setClickListener(std::function<void()> call);
};

}  // namespace game::Vornak
