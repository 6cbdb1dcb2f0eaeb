// Transform: local position, rotation and scale, with the world pose derived through the parent
// chain and cached until something above changes.
//
// Euler angles are degrees applied in the order Z, then X, then Y (q = qY * qX * qZ), read back in
// [0, 360). Every rotation has two Euler forms, (x, y, z) and (180 - x, y + 180, z + 180); the
// read-back picks the one nearest the angles last written, so a joint turning X through 90 reads
// 89, 90, 91 and not 89, 90, 89 with Y and Z flipped.
#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>

#include "engine/core/Component.h"

namespace engine {

enum class Space { Self, World };

class Transform : public Component {
 public:
  Transform() = default;

  // --- local pose ---
  glm::vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(glm::vec3 p);
  glm::quat localRotation() const { return localRotation_; }
  void setLocalRotation(glm::quat q);
  glm::vec3 localEulerAngles() const;
  void setLocalEulerAngles(glm::vec3 degrees);
  glm::vec3 localScale() const { return localScale_; }
  void setLocalScale(glm::vec3 s);

  // --- world pose ---
  glm::vec3 position() const;
  void setPosition(glm::vec3 p);
  glm::quat rotation() const;
  void setRotation(glm::quat q);
  glm::vec3 eulerAngles() const;
  void setEulerAngles(glm::vec3 degrees);
  glm::vec3 lossyScale() const;
  const glm::mat4& localToWorldMatrix() const;
  glm::mat4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

  glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

  glm::vec3 transformPoint(glm::vec3 p) const;
  glm::vec3 inverseTransformPoint(glm::vec3 p) const;
  glm::vec3 transformDirection(glm::vec3 d) const;  // rotation only
  glm::vec3 inverseTransformDirection(glm::vec3 d) const;
  glm::vec3 transformVector(glm::vec3 v) const;  // rotation and scale

  void translate(glm::vec3 delta, Space space = Space::Self);
  void rotate(glm::vec3 eulerDegrees, Space space = Space::Self);
  void rotate(glm::vec3 axis, float degrees, Space space = Space::Self);
  void rotateAround(glm::vec3 point, glm::vec3 axis, float degrees);
  void lookAt(glm::vec3 target, glm::vec3 worldUp = {0, 1, 0});

  // --- hierarchy, forwarded to the GameObject ---
  Transform* parent() const;
  bool setParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const;
  Transform* getChild(int index) const;
  Transform* find(std::string_view path) const;
  Transform* root() const;

  // Euler helpers shared with tests and tools: ZXY order, degrees in [0, 360).
  static glm::quat eulerToQuat(glm::vec3 degrees);
  static glm::vec3 quatToEuler(glm::quat q, glm::vec3 nearDegrees = {0, 0, 0});

 protected:
  // Called when the world pose of this transform or an ancestor changed.
  virtual void onTransformChanged() {}

 private:
  friend class GameObject;
  void markDirty();
  void copyLocalFrom(const Transform& other);

  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
  // Last Euler angles written or read, to pick the non-flipping read-back.
  mutable glm::vec3 eulerHint_{0.0f};
  mutable bool hintStale_ = false;
  mutable glm::vec3 worldEulerHint_{0.0f};
  mutable glm::mat4 world_{1.0f};
  mutable glm::quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  mutable bool dirty_ = true;
};

}  // namespace engine
