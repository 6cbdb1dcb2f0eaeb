// Part records inside assembly files: the DpartRecord of one part, the GroupDpartRecord of a
// group with its children's records nested inside, their exact key order and read order, and
// createDpartFromRecord, the dispatch every loader turns a record into a part with.
//
// Records from files are checked: unknown catalogue ids, over-deep group nesting and imported
// meshes without a mesh are skipped with a log line; a loaded uid that is already held by a part
// of the scene (or that would run gUid up to the int limit) is replaced by a fresh one, and links
// to it from parts of the same load are rewritten when the load ends.
#pragma once
#include <climits>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Resources.h"

namespace game {

class Dpart;
class DpartsEngine;
class GroupDpart;

// How a group's child is made from its record: a temporary child makes no mirror partner from
// its record; a child group is named groupPrefix + its index.
struct DpartChildOptions {
  bool temporary = false;
  const char* groupPrefix = "group_";
};

class DpartRecord {
 public:
  using Json = engine::Json;

  static constexpr int MAX_GROUP_DEPTH = 32;          // nesting of group records
  static constexpr int MAX_LOADED_UID = INT_MAX / 2;  // leaves gUid room to grow

  // Keys "id", "uid", "mat", "pos", "rot", "sca", "m", "col1", "col2", "linked", "meshPoint".
  static Json& writePart(const Dpart& part, Json& writer, std::vector<std::string>& usedMeshPoints);
  // Keys "id", "uid", "pos", "rot", "sca", "m", "count", "group".
  static Json& writeGroup(const GroupDpart& group, Json& writer, std::vector<std::string>& usedMeshPoints);
  static void readPart(Dpart& part, const Json& record, DpartsEngine& dpartsEngine);
  static void readGroup(GroupDpart& group, const Json& record, DpartsEngine& dpartsEngine);

  // A top-level record `index` under `parent`: catalogue parts through the container's
  // createDPart (stored); groups and imported meshes stored too when asked, else kept slotless.
  // The part has read its record; the loader then runs onBuilderModeCreate or onPoolerModeCreate.
  // Null, with a log line, for a record that cannot be built.
  static Dpart* createDpartFromRecord(const Json& record, int index, engine::GameObject* parent,
                                      DpartsEngine& dpartsEngine, bool storeGroupsAndImports = true);
  // A child record of a group, built under the group's object and not stored in the container.
  using ChildOptions = DpartChildOptions;
  static std::unique_ptr<Dpart> createChildFromRecord(const Json& record, int index, GroupDpart& group,
                                                      DpartsEngine& dpartsEngine,
                                                      const ChildOptions& options = {});

  // "dparts" ("0", "1", ...) and "count": the container's parts in slot order whose model is
  // active, and of a mirror pair only the partner in the lower slot.
  static void writeDparts(const DpartsEngine& dpartsEngine, Json& assembly,
                          std::vector<std::string>& usedMeshPoints);
  // The records of "dparts" by position, 0 .. "count" - 1, as one load.
  static std::vector<Dpart*> readDparts(const Json& assembly, engine::GameObject* parent,
                                        DpartsEngine& dpartsEngine, bool storeGroupsAndImports = true);

  // Six upper-case hex digits RRGGBB, each channel clamped to [0, 1]; alpha is not stored.
  static std::string colorToHex(glm::vec4 color);

  // One load: uid replacements and the parts loaded, so links can be rewritten at its end.
  // Scopes nest; the outermost one finishes the load.
  class LoadScope {
   public:
    LoadScope();
    ~LoadScope();
    LoadScope(const LoadScope&) = delete;
    LoadScope& operator=(const LoadScope&) = delete;
  };
};

}  // namespace game
