/*
 * Turns a render mesh into collider data by copying its vertices and joining the triangle lists of
 * its submeshes, in order, into one index list.
 */
#include "game/Dparts/AssemblerBridge.h"

#include "engine/physics/MeshCollider.h"
#include "engine/render/Mesh.h"

namespace game {

std::shared_ptr<const engine::ColliderMesh> DpartImportMeshes::colliderMesh(const engine::Mesh& mesh) {
  auto collider = std::make_shared<engine::ColliderMesh>();
  collider->vertices = mesh.vertices();
  for (int i = 0; i < mesh.subMeshCount(); ++i) {
    const auto& t = mesh.triangles(i);
    collider->indices.insert(collider->indices.end(), t.begin(), t.end());
  }
  return collider;
}

}  // namespace game
