// One child of an imported model as the import reads it: its mesh key and local pose.
#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <string>

namespace game {

struct ImGoInfo {
  std::optional<std::string> meshPoint;  // nullopt when the child has no mesh
  glm::vec3 localPosition{0.0f};
  glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale{1.0f};
  std::string name;
};

}  // namespace game
