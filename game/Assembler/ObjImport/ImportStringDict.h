// The mesh dictionary: mesh key -> mesh text of every mesh imported or loaded in this process,
// in the order keys were first added. A key is ISecretLoad::StringMD5 of its text, so one text
// is stored once however often it is imported. Scene changes keep it; only the assembler's
// "Clear map" empties it.
//
// Texts from files are checked: a member whose key is not the key of its text, or whose text is
// past the mesh text's size limits, is left out with a log line (and one toast per file), and a
// key already held is never given another text, so one bad file cannot change the parts of
// every other assembly.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Resources.h"

namespace engine {
class Mesh;
}

namespace game {

class ImportStringDict {
 public:
  using Json = engine::Json;

  // Menu-table key of the toast shown when a file's mesh texts were left out.
  static constexpr const char* kRefusedToastKey = "mesh text refused";

  // The mesh's text stored under its key; the key, or empty (with a log line) when the mesh is
  // past the size limits.
  static std::string PutGameObjectMesh(const engine::Mesh& mesh);
  static std::string PutGameObjectMesh(const std::string& text);
  // The text under key; nullopt when there is none.
  static std::optional<std::string> GetGameObjectMesh(const std::string& key);

  // Writes the member "import_mesh_dict": every entry whose key is in usedMeshPoints, in
  // dictionary order.
  static void serializeMesh(Json& writer, const std::vector<std::string>& usedMeshPoints);
  // Adds the members of jsonData's "import_mesh_dict" when that is an object; anything else
  // adds nothing. The flag changes nothing. Returns how many members were left out.
  static int deserializeMesh(const Json& jsonData, int flag = 0);
  // The same for the "import_mesh_dict" object itself.
  static int deserializeMeshDict(const Json& dict);

  // The assembler's "Clear map": a new, empty dictionary.
  static void clear();
  static const std::vector<std::string>& keys();

  // The mesh of a key, built from its text; null when the key is absent.
  static std::shared_ptr<engine::Mesh> findMesh(const std::string& key);
  // Lets the part model find imported meshes here (DpartImportMeshes). Run at start-up.
  static void installFinder();
};

}  // namespace game
