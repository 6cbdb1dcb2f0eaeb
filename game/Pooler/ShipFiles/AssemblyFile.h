// The assembly file (".ass"): the 3D part assembly of a design as compact JSON, "dparts" ("0",
// "1", ... one part record each), "count", the editor values "plane", "mass", "scaleRatio" and
// "import_mesh_dict" (mesh key -> mesh text of every imported mesh a written part uses).
// Palette files (groups, custom parts) are the same without the three editor values.
#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/Pooler/ShipFiles/ShipFileResult.h"
#include "game/Utils/IUtils.h"

namespace engine {
class GameObject;
}

namespace game {

class Dpart;
class DpartsEngine;
class GroupDpart;

class AssemblyFile {
 public:
  static constexpr const char* kSuffix = ".ass";

  // Part records by position in "dparts", at most "count" of them, objects only.
  std::vector<Json> dparts;
  // Written when true; a file holding none of them reads as a palette file.
  bool hasEditorValues = true;
  float plane = 0.0f;                    // planeOffset, the work plane's height; 0 when missing or unreadable
  float mass = 0.0f;                     // massOffset; 0 when missing or unreadable
  float scaleRatio = 1.0f;               // 1 when missing, unreadable or not above 0
  Json importMeshDict = Json::object();  // string members only
  // Records "count" names that are missing or not objects; one log line per read names them.
  int skippedRecords = 0;

  // ---- reading ----
  static ShipFileResult<AssemblyFile> parse(std::string_view text);
  static ShipFileResult<AssemblyFile> readFile(const std::string& path);
  static ShipFileResult<AssemblyFile> load(const std::string& folder, const std::string& name);
  // Adds the file's mesh texts to the mesh dictionary, then makes the parts of the records
  // (DpartRecord::createDpartFromRecord, one load); what cannot be built is skipped there with a
  // log line. The caller runs onBuilderModeCreate or
  // onPoolerModeCreate on what comes back.
  std::vector<Dpart*> createParts(engine::GameObject* parent, DpartsEngine& dpartsEngine,
                                  bool storeGroupsAndImports = true) const;

  // The whole file as one new group named `name` under `parent` (the group and custom palettes'
  // loader): the mesh texts first, then each record as a child of the group (imported parts
  // "import_" + i, groups "group_x" + i), made without mirror partners, each run through
  // onBuilderModeCreate; the children are re-centred on the group. Neither the group nor its
  // children are stored in the container; "plane", "mass" and "scaleRatio" are not used.
  std::unique_ptr<GroupDpart> createGroup(engine::GameObject* parent, const std::string& name,
                                          DpartsEngine& dpartsEngine) const;

  // ---- writing ----
  // The container's parts as DpartRecord::writeDparts writes them, and from the mesh dictionary
  // (in its order) the text of each mesh key they use, once per key.
  static AssemblyFile fromParts(const DpartsEngine& dpartsEngine, float plane, float mass, float scaleRatio);
  Json toJson() const;
  std::string toText() const;
  // toText() to pathOf(folder, name), replacing the file whole. False, with a log line, on failure.
  bool save(const std::string& folder, const std::string& name) const;
  static std::string pathOf(const std::string& folder, const std::string& name);
};

}  // namespace game
