// The primitive colliders: box, sphere and capsule, each with a centre in local space.
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// Describes primitive shapes by unscaled local sizes and hands Collider what it needs to use them.
// Setters change the stored sizes and mark the shape dirty; makeShape then builds a Bullet shape
// for a given scale, and frameOffset places it. The closest-point and volume methods read that
// built shape, so their results include the scale. The box has no volume of its own here and uses
// the one from Collider.
class BoxCollider final : public Collider {
 public:
  glm::vec3 size() const { return size_; }
  void setSize(glm::vec3 size);
  glm::vec3 center() const { return center_; }
  void setCenter(glm::vec3 center);

 protected:
  std::unique_ptr<btCollisionShape> makeShape(glm::vec3 scale) const override;
  // The shape itself is built around its origin, so the centre is applied here: (1, 0, 0) at scale
  // 2 gives an offset of 2 along X.
  glm::vec3 frameOffset(glm::vec3 scale) const override { return center_ * scale; }
  glm::vec3 closestPointLocal(const btCollisionShape& shape, glm::vec3 p) const override;

 private:
  glm::vec3 size_{1.0f};
  glm::vec3 center_{0.0f};
};

class SphereCollider final : public Collider {
 public:
  float radius() const { return radius_; }
  void setRadius(float radius);
  glm::vec3 center() const { return center_; }
  void setCenter(glm::vec3 center);

 protected:
  std::unique_ptr<btCollisionShape> makeShape(glm::vec3 scale) const override;
  glm::vec3 frameOffset(glm::vec3 scale) const override { return center_ * scale; }
  glm::vec3 closestPointLocal(const btCollisionShape& shape, glm::vec3 p) const override;
  float volume(const btCollisionShape& shape) const override;

 private:
  // Unscaled; makeShape multiplies it by the largest scale axis.
  float radius_ = 0.5f;
  glm::vec3 center_{0.0f};
};

// A capsule along one local axis (0 = X, 1 = Y, 2 = Z); `height` includes both caps.
class CapsuleCollider final : public Collider {
 public:
  float radius() const { return radius_; }
  void setRadius(float radius);
  float height() const { return height_; }
  void setHeight(float height);
  int direction() const { return direction_; }
  void setDirection(int axis);
  glm::vec3 center() const { return center_; }
  void setCenter(glm::vec3 center);

 protected:
  std::unique_ptr<btCollisionShape> makeShape(glm::vec3 scale) const override;
  glm::vec3 frameOffset(glm::vec3 scale) const override { return center_ * scale; }
  glm::vec3 closestPointLocal(const btCollisionShape& shape, glm::vec3 p) const override;
  float volume(const btCollisionShape& shape) const override;

 private:
  // Scaled radius and half length of the straight part.
  void dimensions(glm::vec3 scale, float& radius, float& halfSegment) const;
  float radius_ = 0.5f;
  // With the default radius of 0.5, this leaves a straight part of length 1 at scale 1.
  float height_ = 2.0f;
  int direction_ = 1;
  glm::vec3 center_{0.0f};
};

}  // namespace engine
