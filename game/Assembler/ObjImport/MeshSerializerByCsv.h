// The mesh text: an imported mesh as plain text, the form assembly files carry it in.
//
//   V:x,y,z;x,y,z;...      every vertex, each coordinate with exactly four decimals
//   N:x,y,z;...            every normal, same form (only when the mesh has normals)
//   T:i,i,i,...            every triangle index, all sub-meshes as one list
//
// Each line ends with "\n"; a mesh without triangles still ends with "T:". Numbers are written
// and read without regard to the locale. Texts and meshes beyond the size limits below are
// refused, so a crafted file can neither exhaust memory nor stall the game.
#pragma once
#include <cstddef>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Mesh;
}

namespace game {

class MeshSerializerByCsv {
 public:
  static constexpr size_t kMaxTextBytes = 16u << 20;  // one mesh text
  static constexpr int kMaxVertices = 200000;         // vertices (and normals) of one mesh
  static constexpr int kMaxIndices = 600000;          // triangle indices of one mesh

  // The empty text for no mesh.
  static std::string MeshToString(const engine::Mesh* mesh);
  // Never null; an empty, missing or refused text gives an empty mesh.
  static std::shared_ptr<engine::Mesh> StringToMesh(std::string_view text);

  // Entries split at ";", each "x,y,z"; an entry of another shape reads as (0, 0, 0).
  static std::vector<glm::vec3> ParseVector3Array(std::string_view list);
  // Entries split at ","; an unreadable entry reads as 0.
  static std::vector<int> ParseIntArray(std::string_view list);

  // Why the text or mesh is past a limit; nullopt when within them. Cheap: counts separators.
  static std::optional<std::string> whyRefused(std::string_view text);
  static std::optional<std::string> whyRefused(const engine::Mesh& mesh);
};

// The mesh codec as the part model names it.
class MeshSerializer {
 public:
  static std::string MeshToString(const engine::Mesh* mesh) {
    return MeshSerializerByCsv::MeshToString(mesh);
  }
  static std::shared_ptr<engine::Mesh> StringToMesh(std::string_view text) {
    return MeshSerializerByCsv::StringToMesh(text);
  }
};

}  // namespace game
