// The version label: "V" + the game's version in the first text found on the object or a child.
#pragma once
#include "engine/core/Component.h"

namespace game {

class VersionCode : public engine::Component {
 public:
  static constexpr const char* kVersion = "0.1.0";
  void start() override;
};

}  // namespace game
