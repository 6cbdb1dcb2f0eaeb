/*
 * Keeps mesh data in CPU arrays and copies it into GL buffers only when a draw needs it. Attribute
 * and triangle setters check against the current positions, so setVertices comes first; each
 * accepted change to the data sets dirty_. bind() uploads when dirty_ is set or the GL context has
 * changed, and leaves the vertex array bound for drawSubMesh. That draws a range of the one index
 * buffer shared by the sub-meshes, and can skip runs of triangles out of view by boxes it builds
 * on demand.
 */
#include "engine/render/Mesh.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/Frustum.h"
#include "engine/render/Window.h"

namespace engine {
namespace {

// Layout of one interleaved vertex in the GL buffer. The attribute pointers in upload() take their
// offsets and stride from it, so a new field needs an attribute there too.
struct Vertex {
  glm::vec3 position;
  glm::vec3 normal;
  glm::vec2 uv;
  Color32 color;
};

// An empty array passes only while the mesh has no positions, so the setters cannot strip an
// attribute from a filled mesh.
template <class T>
bool checkLength(const std::vector<T>& v, size_t want, const char* what) {
  if (v.size() == want) return true;
  Log::error(std::string("mesh ") + what + ": " + std::to_string(v.size()) + " given for " +
             std::to_string(want) + " vertices");
  return false;
}

}  // namespace

Mesh::~Mesh() { release(); }

// Deletes the GL objects only while the context that made them is current; in another context the
// same numbers could name unrelated objects, so they are just forgotten. A context_ of 0 means
// nothing has been created.
void Mesh::release() {
  if (context_ && context_ == glContextId()) {
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ebo_);
  }
  vao_ = vbo_ = ebo_ = 0;
  context_ = 0;
}

void Mesh::clear() {
  positions_.clear();
  normals_.clear();
  uv_.clear();
  colors_.clear();
  // One empty sub-mesh always remains, so setTriangles with its default sub-mesh works straight
  // after a clear.
  subMeshes_.assign(1, {});
  bounds_ = {};
  runBoxes_.clear();
  dirty_ = true;
}

// Attributes whose length still fits are kept as they are: moving the vertices of a mesh keeps its
// UVs and colours, but also its old normals until they are set or recalculated.
void Mesh::setVertices(std::vector<glm::vec3> positions) {
  positions_ = std::move(positions);
  const size_t n = positions_.size();
  if (normals_.size() != n) normals_.clear();
  if (uv_.size() != n) uv_.clear();
  if (colors_.size() != n) colors_.clear();
  recalculateBounds();
  // The run boxes were measured from the old positions.
  runBoxes_.clear();
  dirty_ = true;
}

bool Mesh::setNormals(std::vector<glm::vec3> normals) {
  if (!checkLength(normals, positions_.size(), "normals")) return false;
  normals_ = std::move(normals);
  dirty_ = true;
  return true;
}

bool Mesh::setUV(std::vector<glm::vec2> uv) {
  if (!checkLength(uv, positions_.size(), "uv")) return false;
  uv_ = std::move(uv);
  dirty_ = true;
  return true;
}

bool Mesh::setColors(std::span<const Color> colors) {
  std::vector<Color32> c(colors.size());
  std::transform(colors.begin(), colors.end(), c.begin(), toColor32);
  return setColors(std::move(c));
}

bool Mesh::setColors(std::vector<Color32> colors) {
  if (!checkLength(colors, positions_.size(), "colors")) return false;
  colors_ = std::move(colors);
  dirty_ = true;
  return true;
}

// Going to 16 bits is refused, with nothing changed, if a stored index would not fit; upload()
// relies on this when it narrows each index.
void Mesh::setIndexFormat(IndexFormat format) {
  if (format == IndexFormat::UInt16)
    for (auto& t : subMeshes_)
      if (std::any_of(t.begin(), t.end(), [](uint32_t i) { return i > 0xFFFF; })) {
        Log::error("setIndexFormat: the triangles use indices above 65535; keeping 32-bit indices");
        return;
      }
  indexFormat_ = format;
  dirty_ = true;
}

// A count below 1 becomes 1. Growing adds empty sub-meshes; shrinking drops the last ones with
// their triangles.
void Mesh::setSubMeshCount(int count) {
  subMeshes_.resize(std::max(1, count));
  runBoxes_.clear();
  dirty_ = true;
}

// All checks come before the move, so a refused call leaves the sub-mesh's old triangles in place.
bool Mesh::setTriangles(std::vector<uint32_t> triangles, int subMesh) {
  if (subMesh < 0 || subMesh >= subMeshCount()) {
    Log::error("setTriangles: sub-mesh " + std::to_string(subMesh) + " does not exist (count " +
               std::to_string(subMeshCount()) + "); call setSubMeshCount first");
    return false;
  }
  if (triangles.size() % 3 != 0) {
    Log::error("setTriangles: " + std::to_string(triangles.size()) +
               " indices is not a whole number of triangles");
    return false;
  }
  // With 70000 vertices and 16-bit indices, 65535 is accepted and 65536 refused, though both name
  // a vertex.
  const uint32_t limit = indexFormat_ == IndexFormat::UInt16 ? 65536u : UINT32_MAX;
  for (uint32_t i : triangles) {
    if (i >= positions_.size() || i >= limit) {
      Log::error("setTriangles: index " + std::to_string(i) + " is outside the " +
                 std::to_string(positions_.size()) + " vertices" +
                 (i >= limit ? " (16-bit indices; use IndexFormat::UInt32)" : ""));
      return false;
    }
  }
  subMeshes_[subMesh] = std::move(triangles);
  runBoxes_.clear();
  dirty_ = true;
  return true;
}

const std::vector<uint32_t>& Mesh::triangles(int subMesh) const {
  // Static, so that the reference returned for a sub-mesh that does not exist stays valid.
  static const std::vector<uint32_t> none;
  return subMesh >= 0 && subMesh < subMeshCount() ? subMeshes_[subMesh] : none;
}

void Mesh::recalculateNormals() {
  std::vector<glm::vec3> n(positions_.size(), glm::vec3(0.0f));
  for (auto& tris : subMeshes_) {
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
      const glm::vec3 &a = positions_[tris[i]], &b = positions_[tris[i + 1]], &c = positions_[tris[i + 2]];
      // Clockwise front faces in a left-handed world: this cross product points out of the front.
      glm::vec3 face = glm::cross(b - a, c - a);
      // The cross product is left unnormalised: its length is twice the triangle's area, which is
      // what weights the average. A triangle of area 3 pulls three times as hard as one of area 1.
      n[tris[i]] += face;
      n[tris[i + 1]] += face;
      n[tris[i + 2]] += face;
    }
  }
  for (auto& v : n) {
    float len = glm::length(v);
    // A vertex used by no triangle, or whose face normals cancel out, has no direction to
    // normalise; it gets straight up instead of a division by zero.
    v = len > 1e-12f ? v / len : glm::vec3(0.0f, 1.0f, 0.0f);
  }
  normals_ = std::move(n);
  dirty_ = true;
}

void Mesh::recalculateBounds() {
  if (positions_.empty()) {
    bounds_ = {};
    return;
  }
  // Starts from a real vertex, so the box does not take in the origin when the mesh lies away from
  // it.
  glm::vec3 lo = positions_[0], hi = positions_[0];
  for (auto& p : positions_) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  bounds_ = Bounds::fromMinMax(lo, hi);
}

bool Mesh::upload() {
  // Names from an earlier context mean nothing in this one, so they are dropped without deleting
  // and made anew.
  if (context_ != glContextId()) {
    vao_ = vbo_ = ebo_ = 0;
    context_ = glContextId();
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ebo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // The index buffer binding and the attribute pointers are recorded in the bound vertex array,
    // so later binds need only vao_.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
    const GLsizei stride = sizeof(Vertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(3);
    // GL_TRUE scales the bytes to 0..1 for the shader: 255 arrives as 1.0.
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, color)));
    // The new buffers are empty, so the data must be sent even if it has not changed since the
    // last upload.
    dirty_ = true;
  }
  // Must come before the index upload below, which writes to whichever index buffer the bound
  // vertex array holds.
  glBindVertexArray(vao_);
  if (!dirty_) return true;
  std::vector<Vertex> verts(positions_.size());
  for (size_t i = 0; i < verts.size(); ++i) {
    // The vertex layout is fixed, so absent attributes are filled in: zero normal and UV, and 255
    // for colour.
    verts[i] = {positions_[i], normals_.empty() ? glm::vec3(0.0f) : normals_[i],
                uv_.empty() ? glm::vec2(0.0f) : uv_[i], colors_.empty() ? Color32(255) : colors_[i]};
  }
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts.size() * sizeof(Vertex)), verts.data(),
               GL_STATIC_DRAW);

  const size_t indexSize = indexFormat_ == IndexFormat::UInt16 ? 2 : 4;
  size_t total = 0;
  subMeshOffsets_.clear();
  for (auto& t : subMeshes_) {
    // Offsets count indices, not bytes: sub-meshes of 6 and 12 indices start at 0 and 6, and the
    // second then begins at byte 12 with 16-bit indices.
    subMeshOffsets_.push_back(total);
    total += t.size();
  }
  std::vector<uint8_t> indices(total * indexSize);
  size_t at = 0;
  for (auto& t : subMeshes_) {
    for (uint32_t i : t) {
      if (indexSize == 2) {
        uint16_t s = static_cast<uint16_t>(i);
        std::memcpy(&indices[at], &s, 2);
      } else {
        std::memcpy(&indices[at], &i, 4);
      }
      at += indexSize;
    }
  }
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size()), indices.data(),
               GL_STATIC_DRAW);
  dirty_ = false;
  return true;
}

bool Mesh::bind() {
  // The context test must come first: without a context the id is 0, which equals a fresh mesh's
  // context_, and upload() would go on to make GL calls.
  if (!glContextId() || positions_.empty()) return false;
  return upload();
}

// Leaves dirty_ alone, since runs only change which ranges are drawn, not what the buffers hold.
// Negative counts as 0, which turns culling off.
void Mesh::setCullRun(int triangles) {
  if (std::max(0, triangles) == cullRun_) return;
  cullRun_ = std::max(0, triangles);
  runBoxes_.clear();
}

void Mesh::setCullDrop(float depth) {
  if (std::max(0.0f, depth) == cullDrop_) return;
  cullDrop_ = std::max(0.0f, depth);
  // The drop is built into the stored boxes, so they must be measured again.
  runBoxes_.clear();
}

// Needs a successful bind() after the last change: that binds the vertex array and fills
// subMeshOffsets_, which is read here.
void Mesh::drawSubMesh(int subMesh, const glm::mat4* localToClip) {
  if (subMesh < 0 || subMesh >= subMeshCount() || subMeshes_[subMesh].empty()) return;
  const std::vector<uint32_t>& tris = subMeshes_[subMesh];
  const bool wide = indexFormat_ == IndexFormat::UInt32;
  const size_t indexSize = wide ? 4 : 2;
  const size_t offset = subMeshOffsets_[subMesh] * indexSize;
  const GLenum type = wide ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT;
  if (!cullRun_ || !localToClip) {
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(tris.size()), type, reinterpret_cast<void*>(offset));
    return;
  }
  const size_t runIndices = static_cast<size_t>(cullRun_) * 3;
  // Boxes for all sub-meshes are built together, so an empty outer vector is enough to mark them
  // stale.
  if (runBoxes_.empty()) {
    runBoxes_.resize(subMeshes_.size());
    for (size_t s = 0; s < subMeshes_.size(); ++s) {
      const std::vector<uint32_t>& t = subMeshes_[s];
      for (size_t first = 0; first < t.size(); first += runIndices) {
        // The last run may be short: 1000 triangles in runs of 300 are 3000 indices, with runs
        // starting at 0, 900, 1800 and 2700, the last holding 300.
        const size_t end = std::min(t.size(), first + runIndices);
        glm::vec3 lo = positions_[t[first]], hi = lo;
        for (size_t i = first + 1; i < end; ++i) {
          lo = glm::min(lo, positions_[t[i]]);
          hi = glm::max(hi, positions_[t[i]]);
        }
        lo.y -= cullDrop_;
        runBoxes_[s].push_back(Bounds::fromMinMax(lo, hi));
      }
    }
  }
  // Neighbouring runs in view join into one range; all ranges go in one call.
  const Frustum frustum(*localToClip);
  drawCounts_.clear();
  drawOffsets_.clear();
  bool joining = false;
  const std::vector<Bounds>& boxes = runBoxes_[subMesh];
  for (size_t r = 0; r < boxes.size(); ++r) {
    if (!frustum.mayContain(boxes[r])) {
      // A hidden run ends the current range, so the next visible one must start its own.
      joining = false;
      continue;
    }
    const int count = static_cast<int>(std::min(runIndices, tris.size() - r * runIndices));
    if (joining) {
      // In the example above, with runs 0, 1 and 3 in view, the counts become 1800 and 300, for
      // ranges starting at indices 0 and 2700.
      drawCounts_.back() += count;
      continue;
    }
    drawCounts_.push_back(count);
    // With a buffer bound, GL reads this pointer as a byte offset into it.
    drawOffsets_.push_back(reinterpret_cast<const void*>(offset + r * runIndices * indexSize));
    joining = true;
  }
  if (!drawCounts_.empty())
    glMultiDrawElements(GL_TRIANGLES, drawCounts_.data(), type, drawOffsets_.data(),
                        static_cast<GLsizei>(drawCounts_.size()));
}

}  // namespace engine
