// Mesh colliders: a convex hull for moving bodies, or a triangle mesh for static and kinematic
// ones. ColliderMesh::combine merges many meshes into one, for a single collider per ship.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

struct ColliderMesh {
  std::string name;
  std::vector<glm::vec3> vertices;
  std::vector<uint32_t> indices;  // triangles, three per face

  struct Part {
    const ColliderMesh* mesh;
    glm::mat4 toTarget;  // from the part's space into the combined mesh's space
  };
  static ColliderMesh combine(const std::vector<Part>& parts, std::string name = "Collider Mesh");
};

class MeshCollider final : public Collider {
 public:
  const std::shared_ptr<const ColliderMesh>& mesh() const { return mesh_; }
  void setMesh(std::shared_ptr<const ColliderMesh> mesh);
  bool convex() const { return convex_; }
  void setConvex(bool convex);

 protected:
  std::unique_ptr<btCollisionShape> makeShape(glm::vec3 scale) const override;
  glm::vec3 closestPointLocal(const btCollisionShape& shape, glm::vec3 p) const override;

 private:
  std::shared_ptr<const ColliderMesh> mesh_;
  bool convex_ = false;
};

}  // namespace engine
