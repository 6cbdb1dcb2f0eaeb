// ILangText: replaces its object's text, written in the scene as a key, by the key's translation.
#pragma once
#include <string>

#include "engine/core/Component.h"

namespace game::Vornak {

class ILangText : public engine::Component {
 public:
  std::string type = "menu";  // language table
  void start() override;
};

}  // namespace game::Vornak
