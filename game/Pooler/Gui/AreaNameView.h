// AreaNameView: the caption with the name of the sea area the submarine is in; inside a
// science spot the spot's name, with its icon, covers the area's.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

namespace game {

class AreaNameView : public engine::Component {
 public:
  static engine::Handle<AreaNameView> instance;

  engine::Handle<engine::ui::Text> text;
  engine::Handle<engine::GameObject> icon;
  std::string areaString, sciString;

  void SetAreaString(const std::string& s);
  void SetSciString(const std::string& s);

  void awake() override;

 private:
  void showText(const std::string& s);
};

}  // namespace game
