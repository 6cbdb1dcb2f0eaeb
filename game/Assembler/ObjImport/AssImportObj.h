// AssImportObj: the assembler's import button. A click opens the file picker; every OBJ file
// picked becomes one group of imported parts (one part per mesh of the model), stored in the
// scene's part container with its meshes in the mesh dictionary.
//
// OBJ files are read by tinyobjloader with their material files left unread; faces with more
// than three corners are split as fans, which is exact for the convex faces exporters write.
// Files past the limits below are refused with a log line and a toast before anything is made.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/Assembler/ObjImport/ImGoInfo.h"

namespace engine {
class GameObject;
}

namespace game {

class GroupDpart;

class AssImportObj : public engine::Component {
 public:
  static engine::Handle<AssImportObj> instance;

  static constexpr uintmax_t kMaxObjBytes = 32u << 20;  // one OBJ file
  static constexpr int kMaxMeshes = 256;                // meshes (parts) of one model
  static constexpr const char* kFilterName = "Obj File";
  static constexpr const char* kTitle = "Load Obj";
  static constexpr const char* kConfirm = "Load";
  // Menu-table key of the toast shown when a file is refused.
  static constexpr const char* kRefusedToastKey = "obj import refused";

  void awake() override;
  void onDestroy() override;

  // Opens the file picker: file mode, several files, the filter "Obj File" (".obj", ".png"),
  // starting in the player's home folder (the data folder when there is none).
  void OnClick();
  // Logs the paths and imports each ".obj" one in order; other files are skipped with a log line.
  void OnPickSuccess(const std::vector<std::string>& paths);
  // The group made from the file, stored in the current part container; null (with a log line
  // and a toast) when the file is refused or there is no part root or container.
  GroupDpart* LoadObj(const std::string& path);

  static ImGoInfo ReadImGoInfo(engine::GameObject* object);
  // The key of the object's mesh, stored in the mesh dictionary; nullopt without a mesh.
  static std::optional<std::string> SaveMesh(engine::GameObject* object);

  // The OBJ model as an inactive object named after the file, one child per mesh (a
  // MeshRenderer each); null with the reason when the file is refused. The caller destroys it.
  static engine::GameObject* readObjModel(const std::string& path, std::string& why);
  // Where the picker starts: $HOME, or the game's data folder when it is not set.
  static std::string startFolder();

 private:
  int clickListener_ = 0;
};

}  // namespace game
