// Mesh colliders and mesh combining. Triangle shapes own a scaled copy of the mesh, since Bullet
// only points into the arrays it is given.
#include "engine/physics/MeshCollider.h"

#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr float kHullMargin = 0.01f;  // a thin margin keeps hull surfaces close to the mesh

// The array member stores raw pointers into the two vectors, so they must not grow or be replaced
// once the mesh has been added to it. Passing the struct on by unique_ptr keeps its address, and
// so those pointers, valid.
struct TriangleData {
  std::vector<btScalar> xyz;
  std::vector<int> indices;
  btTriangleIndexVertexArray array;
};

class TriangleMeshShape final : public btBvhTriangleMeshShape {
 public:
  // The base class is constructed before data_ and builds its tree from the array at once, so the
  // array must be complete by then. Keeping the data in the shape makes both live equally long.
  explicit TriangleMeshShape(std::unique_ptr<TriangleData> data)
      : btBvhTriangleMeshShape(&data->array, true), data_(std::move(data)) {}
  const TriangleData& data() const { return *data_; }

 private:
  std::unique_ptr<TriangleData> data_;
};

// Ericson, Real-Time Collision Detection 5.1.5.
glm::vec3 closestOnTriangle(glm::vec3 p, glm::vec3 a, glm::vec3 b, glm::vec3 c) {
  const glm::vec3 ab = b - a, ac = c - a, ap = p - a;
  const float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
  // The tests go through the regions around the triangle: each corner, then each edge once its
  // corners are ruled out. What is left projects onto the face.
  if (d1 <= 0 && d2 <= 0) return a;
  const glm::vec3 bp = p - b;
  const float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
  if (d3 >= 0 && d4 <= d3) return b;
  const float vc = d1 * d4 - d3 * d2;
  // Nearest to edge ab. With a (0,0,0), b (2,0,0), c (0,2,0) and p (1,-1,0), d1 is 2, d3 is -2 and
  // vc is -8, so the result is a + ab * 2/4 = (1,0,0).
  if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
  const glm::vec3 cp = p - c;
  const float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
  if (d6 >= 0 && d5 <= d6) return c;
  const float vb = d5 * d2 - d1 * d6;
  if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
  const float va = d3 * d6 - d5 * d4;
  if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
  // va, vb and vc are now the unscaled weights of the corners. For the same triangle and p
  // (0.5,0.5,3) they are 8, 4 and 4, giving a + ab/4 + ac/4 = (0.5,0.5,0).
  const float denom = 1.0f / (va + vb + vc);
  return a + ab * (vb * denom) + ac * (vc * denom);
}

}  // namespace

ColliderMesh ColliderMesh::combine(const std::vector<Part>& parts, std::string name) {
  ColliderMesh out;
  out.name = std::move(name);
  for (const Part& part : parts) {
    if (!part.mesh) continue;
    // Taken before this part's vertices are added: after a first part of 24 vertices, index 0 of
    // the second becomes 24.
    const auto base = static_cast<uint32_t>(out.vertices.size());
    for (glm::vec3 v : part.mesh->vertices)
      out.vertices.push_back(glm::vec3(part.toTarget * glm::vec4(v, 1.0f)));
    for (uint32_t i : part.mesh->indices) out.indices.push_back(base + i);
  }
  return out;
}

void MeshCollider::setMesh(std::shared_ptr<const ColliderMesh> mesh) {
  mesh_ = std::move(mesh);
  markShapeDirty();
}

void MeshCollider::setConvex(bool convex) {
  convex_ = convex;
  markShapeDirty();
}

std::unique_ptr<btCollisionShape> MeshCollider::makeShape(glm::vec3 scale) const {
  const size_t nv = mesh_ ? mesh_->vertices.size() : 0;
  // A missing or empty mesh yields an empty shape, not null, because callers such as bounds() use
  // the result unchecked.
  if (nv == 0) return std::make_unique<btEmptyShape>();
  if (convex_) {
    auto hull = std::make_unique<btConvexHullShape>();
    for (glm::vec3 v : mesh_->vertices)
      hull->addPoint(btVector3(v.x * scale.x, v.y * scale.y, v.z * scale.z), false);
    // The points were added with the bounds update switched off, so the box has to be computed
    // here, once for all of them.
    hull->recalcLocalAabb();
    hull->setMargin(kHullMargin);
    return hull;
  }
  auto data = std::make_unique<TriangleData>();
  data->xyz.reserve(nv * 3);
  for (glm::vec3 v : mesh_->vertices) {
    data->xyz.push_back(v.x * scale.x);
    data->xyz.push_back(v.y * scale.y);
    data->xyz.push_back(v.z * scale.z);
  }
  // Triangles that point outside the vertex list are dropped rather than read out of bounds.
  const auto& idx = mesh_->indices;
  size_t dropped = 0;
  // An incomplete triple at the end is ignored: 7 indices give two triangles.
  for (size_t t = 0; t + 2 < idx.size(); t += 3) {
    if (idx[t] >= nv || idx[t + 1] >= nv || idx[t + 2] >= nv) {
      ++dropped;
      continue;
    }
    for (int k = 0; k < 3; ++k) data->indices.push_back(static_cast<int>(idx[t + k]));
  }
  if (dropped)
    Log::warning("mesh collider on '" + name() + "': " + std::to_string(dropped) +
                 " triangles index past the vertices and were dropped");
  // No usable triangle is left to build a tree over, so this ends like a mesh without vertices.
  if (data->indices.empty()) return std::make_unique<btEmptyShape>();
  btIndexedMesh part;
  part.m_numTriangles = static_cast<int>(data->indices.size() / 3);
  part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(data->indices.data());
  // Strides are in bytes and describe tightly packed triples; PHY_INTEGER below has to match the
  // int type of the indices.
  part.m_triangleIndexStride = 3 * sizeof(int);
  part.m_numVertices = static_cast<int>(nv);
  part.m_vertexBase = reinterpret_cast<const unsigned char*>(data->xyz.data());
  part.m_vertexStride = 3 * sizeof(btScalar);
  data->array.addIndexedMesh(part, PHY_INTEGER);
  return std::make_unique<TriangleMeshShape>(std::move(data));
}

glm::vec3 MeshCollider::closestPointLocal(const btCollisionShape& shape, glm::vec3 p) const {
  // Hulls and empty shapes fail this cast and take the base class path.
  const auto* mesh = dynamic_cast<const TriangleMeshShape*>(&shape);
  if (!mesh) return Collider::closestPointLocal(shape, p);
  const TriangleData& d = mesh->data();
  // The stored vertices already include the scale, so they share a frame with p.
  auto vertex = [&](int i) { return glm::vec3(d.xyz[3 * i], d.xyz[3 * i + 1], d.xyz[3 * i + 2]); };
  glm::vec3 best = p;
  float bestD2 = std::numeric_limits<float>::infinity();
  // Visits each triangle in turn, so the cost grows with the mesh. Squared distances are enough
  // for comparing, and on a tie the earlier triangle wins.
  for (size_t t = 0; t + 2 < d.indices.size(); t += 3) {
    const glm::vec3 q =
        closestOnTriangle(p, vertex(d.indices[t]), vertex(d.indices[t + 1]), vertex(d.indices[t + 2]));
    const glm::vec3 diff = q - p;
    const float d2 = glm::dot(diff, diff);
    if (d2 < bestD2) {
      bestD2 = d2;
      best = q;
    }
  }
  return best;
}

}  // namespace engine
