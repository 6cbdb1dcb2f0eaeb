// A button that loads a scene ("Menu" unless the document names another).
#pragma once
#include <string>

#include "engine/core/Component.h"

namespace game {

class BackButton : public engine::Component {
 public:
  std::string target = "Menu";
  void start() override;
};

}  // namespace game
