// Meshes built at run time: positions, normals (given or recalculated), UV0, vertex colours,
// sub-meshes of triangles with 16- or 32-bit indices, and bounds. Front faces wind clockwise
// as seen from the front (see docs/architecture.md). Uploaded to the GPU when next drawn.
#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <span>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/Color.h"

namespace engine {

enum class IndexFormat { UInt16, UInt32 };

class Mesh {
 public:
  Mesh() = default;
  ~Mesh();
  Mesh(const Mesh&) = delete;
  Mesh& operator=(const Mesh&) = delete;

  // Clears vertices, attributes and sub-meshes (not the index format).
  void clear();
  // New positions; attributes of another length are dropped, bounds recalculated.
  void setVertices(std::vector<glm::vec3> positions);
  // Each setter refuses (false, with a log line) an array whose length is not the vertex count.
  bool setNormals(std::vector<glm::vec3> normals);
  bool setUV(std::vector<glm::vec2> uv);
  bool setColors(std::span<const Color> colors);
  bool setColors(std::vector<Color32> colors);
  const std::vector<glm::vec3>& vertices() const { return positions_; }
  const std::vector<glm::vec3>& normals() const { return normals_; }
  const std::vector<glm::vec2>& uv() const { return uv_; }
  const std::vector<Color32>& colors() const { return colors_; }
  int vertexCount() const { return static_cast<int>(positions_.size()); }

  // UInt16 by default; more than 65535 vertices need UInt32.
  IndexFormat indexFormat() const { return indexFormat_; }
  void setIndexFormat(IndexFormat format);
  int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
  void setSubMeshCount(int count);
  // Refused (false, with a log line) when the count is not a multiple of 3 or an index is
  // outside the vertices or beyond what the index format can hold.
  bool setTriangles(std::vector<uint32_t> triangles, int subMesh = 0);
  const std::vector<uint32_t>& triangles(int subMesh = 0) const;

  // Area-weighted face normals averaged per vertex.
  void recalculateNormals();
  void recalculateBounds();
  const Bounds& bounds() const { return bounds_; }

  // Lets a draw leave out runs of `triangles` consecutive triangles that lie wholly outside the
  // camera's view (0, the default: all are drawn). The runs kept stay in order, so the picture
  // is the same: for large meshes seen in part, like terrain or a sea patch.
  void setCullRun(int triangles);
  int cullRun() const { return cullRun_; }
  // Grows each run's box downwards by this much, for a vertex stage that lowers vertices.
  void setCullDrop(float depth);

  // --- GL side ---
  // Binds the vertex array, uploading first when changed; false without a context or data.
  bool bind();
  // Draws one sub-mesh of the bound mesh; with a cull run and `localToClip` (view-projection
  // times model), only the runs that may be in view.
  void drawSubMesh(int subMesh, const glm::mat4* localToClip = nullptr);

 private:
  void release();
  bool upload();
  std::vector<glm::vec3> positions_, normals_;
  std::vector<glm::vec2> uv_;
  std::vector<Color32> colors_;
  std::vector<std::vector<uint32_t>> subMeshes_{{}};
  IndexFormat indexFormat_ = IndexFormat::UInt16;
  Bounds bounds_;

  unsigned vao_ = 0, vbo_ = 0, ebo_ = 0;
  uint64_t context_ = 0;
  bool dirty_ = true;
  std::vector<size_t> subMeshOffsets_;  // in indices, into the one index buffer
  int cullRun_ = 0;
  float cullDrop_ = 0.0f;
  std::vector<std::vector<Bounds>> runBoxes_;  // per sub-mesh, per run; empty when stale
  std::vector<int> drawCounts_;                // scratch for the ranges of one draw
  std::vector<const void*> drawOffsets_;
};

}  // namespace engine
