/*
 * Turns picked OBJ files into groups of parts. A click opens the picker, whose result goes file by
 * file through LoadObj: readObjModel parses the file into a temporary inactive model, ReadImGoInfo
 * and SaveMesh move each child's mesh into the mesh dictionary and note its key and pose, and the
 * temporary model is destroyed. Parts are then built from the keys, gathered in a group and handed
 * to the part container. A refusal carries its reason back in a string, and LoadObj alone reports
 * it.
 */
#include "game/Assembler/ObjImport/AssImportObj.h"

#include <tiny_obj_loader.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/Assembler/ObjImport/ImportStringDict.h"
#include "game/Assembler/ObjImport/MeshSerializerByCsv.h"
#include "game/Dparts/DpartsEngine.h"
#include "game/Dparts/GroupDpart.h"
#include "game/GamePath.h"
#include "game/Utils/IFilePicker.h"
#include "game/Utils/IToast.h"
#include "game/Utils/Log/Log.h"
#include "game/World.h"

namespace game {

engine::Handle<AssImportObj> AssImportObj::instance;

namespace {

namespace fs = std::filesystem;

// Material files are never opened: parts take the game's own materials.
class NoMaterials : public tinyobj::MaterialReader {
 public:
  // Returning true without filling anything tells the reader the library was dealt with, so a
  // missing material file does not matter.
  bool operator()(const std::string&, std::vector<tinyobj::material_t>*, std::map<std::string, int>*,
                  std::string*, std::string*) override {
    return true;
  }
};

// The log line is written in any case; the toast needs a live IToast instance.
void refuse(const std::string& path, const std::string& why) {
  engine::Log::warning("OBJ import of " + path + " refused: " + why);
  if (Vornak::IToast* toast = Vornak::IToast::instance.get())
    toast->show(AssImportObj::kRefusedToastKey, 120);
}

// Ignores case, so "Wing.OBJ" passes. The cast to unsigned char is needed because tolower is
// undefined for negative char values.
bool isObj(const std::string& path) {
  std::string ext = fs::path(path).extension().string();
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext == ".obj";
}

float finite(float v) { return std::isfinite(v) ? v : 0.0f; }

// One shape of the OBJ file as a mesh. OBJ is right-handed with counter-clockwise front faces;
// the game is left-handed with clockwise ones, so x is negated and every triangle turned round.
std::shared_ptr<engine::Mesh> shapeMesh(const tinyobj::attrib_t& attrib, const tinyobj::shape_t& shape,
                                        std::string& why) {
  const auto& v = attrib.vertices;
  const auto& vn = attrib.normals;
  // OBJ indexes positions and normals separately, while a mesh vertex holds one of each. Corners
  // that share both indices share a vertex; a position used with two normals becomes two vertices.
  // Texture coordinates play no part.
  std::unordered_map<uint64_t, uint32_t> ids;  // (position, normal) -> vertex
  std::vector<glm::vec3> positions, normals;
  std::vector<uint32_t> triangles;
  bool allNormals = true;
  auto vertexOf = [&](const tinyobj::index_t& i) -> int64_t {
    // The last of the three floats must exist: with 8 positions (24 floats) index 7 reaches float
    // 23 and passes, index 8 would reach 26 and gives -1.
    if (i.vertex_index < 0 || 3 * static_cast<size_t>(i.vertex_index) + 2 >= v.size()) return -1;
    const bool hasNormal = i.normal_index >= 0 && 3 * static_cast<size_t>(i.normal_index) + 2 < vn.size();
    // Position index in the high half, normal index in the low half: position 2 with normal 5
    // gives 0x0000000200000005. A corner without a normal gets 0xFFFFFFFF there, which no valid
    // index can equal.
    const uint64_t key = (static_cast<uint64_t>(i.vertex_index) << 32) |
                         static_cast<uint32_t>(hasNormal ? i.normal_index : -1);
    auto [it, added] = ids.emplace(key, static_cast<uint32_t>(positions.size()));
    if (added) {
      const size_t p = 3 * static_cast<size_t>(i.vertex_index);
      positions.emplace_back(-finite(v[p]), finite(v[p + 1]), finite(v[p + 2]));
      if (hasNormal) {
        const size_t n = 3 * static_cast<size_t>(i.normal_index);
        normals.emplace_back(-finite(vn[n]), finite(vn[n + 1]), finite(vn[n + 2]));
      } else {
        // The placeholder keeps normals the same length as positions; allNormals then stops the
        // list from being used.
        normals.emplace_back(0.0f);
        allNormals = false;
      }
    }
    return it->second;
  };
  // The reader counts a face's corners in a byte: larger faces would misalign every later one.
  size_t listed = 0;
  for (unsigned n : shape.mesh.num_face_vertices) listed += n;
  // A 300-corner face, for example, would be counted as 44 in a byte while indices still holds all
  // 300 corners, so the two totals differ.
  if (listed != shape.mesh.indices.size()) {
    why = "mesh \"" + shape.name + "\" has a face of more than 255 corners";
    return nullptr;
  }
  size_t offset = 0, dropped = 0;
  for (unsigned corners : shape.mesh.num_face_vertices) {
    const tinyobj::index_t* face = shape.mesh.indices.data() + offset;
    offset += corners;
    if (offset > shape.mesh.indices.size()) break;
    // Fan around the first corner: a quad 0,1,2,3 gives (0,1,2) and (0,2,3), stored with the last
    // two swapped as (0,2,1) and (0,3,2). Faces with fewer than three corners give nothing.
    for (unsigned k = 1; k + 1 < corners; ++k) {
      // All three corners are looked up before the test, so the valid corners of a dropped
      // triangle may remain as unused vertices.
      const int64_t a = vertexOf(face[0]), b = vertexOf(face[k]), c = vertexOf(face[k + 1]);
      if (a < 0 || b < 0 || c < 0) {
        ++dropped;
        continue;
      }
      triangles.insert(triangles.end(),
                       {static_cast<uint32_t>(a), static_cast<uint32_t>(c), static_cast<uint32_t>(b)});
    }
    // Checked after each face, so an oversized shape stops early and overshoots the limits by one
    // face at most.
    if (positions.size() > static_cast<size_t>(MeshSerializerByCsv::kMaxVertices) ||
        triangles.size() > static_cast<size_t>(MeshSerializerByCsv::kMaxIndices)) {
      why = "mesh \"" + shape.name + "\" has more than " + std::to_string(MeshSerializerByCsv::kMaxVertices) +
            " vertices or " + std::to_string(MeshSerializerByCsv::kMaxIndices) + " triangle indices";
      return nullptr;
    }
  }
  if (dropped)
    engine::Log::warning("OBJ mesh \"" + shape.name + "\": " + std::to_string(dropped) +
                         " triangles name vertices the file does not have; left out");
  auto mesh = std::make_shared<engine::Mesh>();
  // An empty mesh is not a refusal, unlike null: the shape becomes a child without a renderer and
  // the rest of the model still loads.
  if (triangles.empty()) return mesh;
  // 16-bit indices reach 65535, so exactly 65536 vertices still fit.
  if (positions.size() > 65536) mesh->setIndexFormat(engine::IndexFormat::UInt32);
  mesh->setVertices(std::move(positions));
  mesh->setTriangles(std::move(triangles));
  // One corner without a normal discards the whole list; SaveMesh then computes normals for the
  // mesh.
  if (allNormals) mesh->setNormals(std::move(normals));
  return mesh;
}

// Fixed notation with three decimals whatever the locale: 1.23456 becomes "1.235". A value too
// long for the buffer gives "?".
std::string seconds(double s) {
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, s, std::chars_format::fixed, 3);
  return ec == std::errc() ? std::string(buffer, end) : std::string("?");
}

}  // namespace

void AssImportObj::awake() {
  instance = this;
  // The listener holds a handle rather than a bare pointer, so a click after this component is
  // gone does nothing.
  if (auto* button = gameObject()->getComponent<engine::ui::Button>())
    clickListener_ = button->onClick.addListener([self = engine::Handle<AssImportObj>(this)] {
      if (AssImportObj* importer = self.get()) importer->OnClick();
    });
}

void AssImportObj::onDestroy() {
  // Leaves the pointer alone when another importer has since become the instance.
  if (instance.get() == this) instance = {};
}

// A HOME that is set but is not a directory also falls back to the data folder. The error_code
// overload keeps a failing lookup from throwing.
std::string AssImportObj::startFolder() {
  const char* home = std::getenv("HOME");
  std::error_code ec;
  if (home && *home && fs::is_directory(home, ec)) return home;
  return GamePath::SDPATH;
}

void AssImportObj::OnClick() {
  // Without a canvas above it, the button's own object is passed to the picker instead.
  auto* canvas = gameObject()->getComponentInParent<engine::ui::Canvas>(true);
  Vornak::FilePickerRequest request{
      .title = kTitle,
      .confirmLabel = kConfirm,
      .folder = startFolder(),
      .filter = {.name = kFilterName, .extensions = {".obj", ".png"}},
      .multiple = true,
      .onSuccess =
          [self = engine::Handle<AssImportObj>(this)](const std::vector<std::string>& paths) {
            if (AssImportObj* importer = self.get()) importer->OnPickSuccess(paths);
          },
      .onCancel = {},
  };
  if (!Vornak::IFilePicker::open(canvas ? canvas->gameObject() : gameObject(), std::move(request)))
    engine::Log::warning("OBJ import: no file picker in this scene");
}

void AssImportObj::OnPickSuccess(const std::vector<std::string>& paths) {
  std::string joined;
  for (size_t i = 0; i < paths.size(); ++i) joined += (i ? "\n" : "") + paths[i];
  Log::input().info("Selected: " + joined);
  // A refused file does not stop the ones after it. The picker's filter also admits ".png", so
  // such files can arrive here and are skipped.
  for (const std::string& path : paths) {
    if (!isObj(path)) {
      engine::Log::warning("OBJ import: " + path + " is not an .obj file; skipped");
      continue;
    }
    LoadObj(path);
  }
}

engine::GameObject* AssImportObj::readObjModel(const std::string& path, std::string& why) {
  std::error_code ec;
  // The size is tested before the file is read into memory; a file of exactly the limit is
  // accepted.
  const uintmax_t bytes = fs::file_size(path, ec);
  if (ec) {
    why = "the file cannot be read (" + ec.message() + ")";
    return nullptr;
  }
  if (bytes > kMaxObjBytes) {
    why = "the file has " + std::to_string(bytes) + " bytes, more than " + std::to_string(kMaxObjBytes);
    return nullptr;
  }
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  if (!file) {
    why = "the file cannot be read";
    return nullptr;
  }
  tinyobj::attrib_t attrib;
  std::vector<tinyobj::shape_t> shapes;
  std::vector<tinyobj::material_t> materials;
  std::string warnings, errors;
  NoMaterials noMaterials;
  // Faces are split here, not by the reader: its ear clipping takes cubic time on large faces.
  if (!tinyobj::LoadObj(&attrib, &shapes, &materials, &warnings, &errors, &text, &noMaterials, false,
                        false)) {
    why = "not a readable OBJ model: " + errors;
    return nullptr;
  }
  if (shapes.size() > static_cast<size_t>(kMaxMeshes)) {
    why = std::to_string(shapes.size()) + " meshes, more than " + std::to_string(kMaxMeshes);
    return nullptr;
  }
  // Every mesh is converted before the first object is created, so a refused shape leaves nothing
  // behind in the scene.
  std::vector<std::shared_ptr<engine::Mesh>> meshes;
  for (const tinyobj::shape_t& shape : shapes) {
    meshes.push_back(shapeMesh(attrib, shape, why));
    if (!meshes.back()) return nullptr;
  }
  engine::GameObject* model = engine::GameObject::create(fs::path(path).stem().string());
  model->setActive(false);
  for (size_t i = 0; i < shapes.size(); ++i) {
    // Unnamed shapes are named by position, so the fourth one becomes "mesh_3".
    const std::string name = shapes[i].name.empty() ? "mesh_" + std::to_string(i) : shapes[i].name;
    engine::GameObject* child = engine::GameObject::create(name, model);
    if (meshes[i]->vertexCount() > 0) child->addComponent<engine::MeshRenderer>()->setMesh(meshes[i]);
  }
  return model;
}

ImGoInfo AssImportObj::ReadImGoInfo(engine::GameObject* object) {
  ImGoInfo info;
  if (!object) return info;
  info.meshPoint = SaveMesh(object);
  engine::Transform* t = object->transform();
  info.localPosition = t->localPosition();
  info.localRotation = t->localRotation();
  info.localScale = t->localScale();
  info.name = object->name();
  return info;
}

std::optional<std::string> AssImportObj::SaveMesh(engine::GameObject* object) {
  auto* renderer = object ? object->getComponent<engine::MeshRenderer>() : nullptr;
  engine::Mesh* mesh = renderer ? renderer->mesh().get() : nullptr;
  if (!mesh) return std::nullopt;
  // Bounds and normals are settled on the object's own mesh before it becomes text. The key is
  // computed from that text, so normals added later would not be in the stored entry.
  mesh->recalculateBounds();
  if (mesh->normals().empty() || static_cast<int>(mesh->normals().size()) != mesh->vertexCount())
    mesh->recalculateNormals();
  std::string key = ImportStringDict::PutGameObjectMesh(*mesh);
  if (key.empty()) return std::nullopt;
  return key;
}

GroupDpart* AssImportObj::LoadObj(const std::string& path) {
  const auto started = std::chrono::steady_clock::now();
  engine::GameObject* root = World::dpartParentObject.get();
  DpartsEngine* container = DpartsEngine::instance;
  // Checked before the file is opened, since nothing could be kept without both.
  if (!root || !container) {
    refuse(path, "this scene has no part root or part container");
    return nullptr;
  }
  std::string why;
  engine::GameObject* model = readObjModel(path, why);
  if (!model) {
    refuse(path, why);
    return nullptr;
  }
  std::vector<ImGoInfo> infos;
  for (int i = 0; i < model->childCount(); ++i) infos.push_back(ReadImGoInfo(model->child(i)));
  // Copied out first, because the model is destroyed on the next line.
  const std::string name = model->name();
  engine::Runtime::current().destroy(model);  // not a part: its meshes live on as texts

  auto group = std::make_unique<GroupDpart>(GROUP_DPART_ID, root);
  group->initGroupDpart(name);
  for (const ImGoInfo& info : infos) {
    if (!info.meshPoint) {
      engine::Log::warning("OBJ import of " + path + ": \"" + info.name + "\" has no mesh; left out");
      continue;
    }
    auto part = std::make_unique<Dpart>(IMPORT_DPART_ID, group->getDpartObject());
    // The key has to be in place before initDpart, which sets up the part; the transform that
    // takes the pose is fetched only afterwards.
    part->meshPoint = *info.meshPoint;
    part->initDpart(info.name, "", nullptr);
    engine::Transform* t = part->getDpartTrans();
    // Skipping here frees the part, as it has not yet joined the group.
    if (!t) continue;  // the part model logged why
    t->setLocalPosition(info.localPosition);
    t->setLocalRotation(info.localRotation);
    t->setLocalScale(info.localScale);
    part->onBuilderModeCreate();
    group->addGroupChildrens(std::move(part));
  }
  // Also reached when meshes were found but no part got a transform.
  if (group->getChildCount() == 0) {
    group->clear();
    refuse(path, "the model has no mesh");
    return nullptr;
  }
  // Runs once all children are in, as the centre depends on them.
  group->resizeCenterPoint();
  // Ownership passes to the container. The cast is valid because the object handed over is a
  // GroupDpart, and a null result stays null. Meshes already stored in the dictionary remain there
  // even when the group is refused.
  auto* stored = static_cast<GroupDpart*>(container->addDpartArr(std::move(group)));
  if (!stored) {
    refuse(path, "the part container is full");
    return nullptr;
  }
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
  Log::input().info("LoadObj executed in " + seconds(took.count()) + " s for path: " + path);
  return stored;
}

}  // namespace game
