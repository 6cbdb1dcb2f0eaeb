/*
 * Keeps mesh texts in one process-wide table, each under a key computed from the text itself.
 * Imports enter through PutGameObjectMesh and saved files through deserializeMesh; both check the
 * size limits before put stores anything. serializeMesh writes back the entries an assembly uses,
 * and findMesh turns a stored text into a mesh for the part model.
 */
#include "game/Assembler/ObjImport/ImportStringDict.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "game/Assembler/ObjImport/MeshSerializerByCsv.h"
#include "game/Dparts/AssemblerBridge.h"
#include "game/Pooler/Career/ISecretLoad.h"
#include "game/Utils/IToast.h"

namespace game {

namespace {

// Both members hold the same keys: put adds to the two together and clear replaces them together.
// order exists because the hash map has no stable order.
struct Dict {
  std::vector<std::string> order;
  std::unordered_map<std::string, std::string> texts;
};
// Built on first use, so callers need not care about the order in which statics are initialised.
Dict& dict() {
  static Dict d;
  return d;
}

// Stores text under key unless the key is held; the key is the text's own (callers check).
void put(const std::string& key, const std::string& text) {
  Dict& d = dict();
  if (d.texts.emplace(key, text).second) d.order.push_back(key);
}

}  // namespace

// Counts are checked first, so no text is built for an oversized mesh. The text overload checks
// again, and can still refuse a mesh whose text has too many bytes.
std::string ImportStringDict::PutGameObjectMesh(const engine::Mesh& mesh) {
  if (std::optional<std::string> why = MeshSerializerByCsv::whyRefused(mesh)) {
    engine::Log::warning("mesh not stored: " + *why);
    return {};
  }
  return PutGameObjectMesh(MeshSerializerByCsv::MeshToString(&mesh));
}

std::string ImportStringDict::PutGameObjectMesh(const std::string& text) {
  if (std::optional<std::string> why = MeshSerializerByCsv::whyRefused(text)) {
    engine::Log::warning("mesh not stored: " + *why);
    return {};
  }
  std::string key = ISecretLoad::StringMD5(text);
  put(key, text);
  return key;
}

// Returns a copy, which stays valid after clear.
std::optional<std::string> ImportStringDict::GetGameObjectMesh(const std::string& key) {
  const Dict& d = dict();
  auto it = d.texts.find(key);
  if (it == d.texts.end()) return std::nullopt;
  return it->second;
}

// Keys in usedMeshPoints that the dictionary lacks are ignored, and repeated ones are written
// once. The member is written even when it is empty.
void ImportStringDict::serializeMesh(Json& writer, const std::vector<std::string>& usedMeshPoints) {
  Json out = Json::object();
  const Dict& d = dict();
  for (const std::string& key : d.order)
    if (std::find(usedMeshPoints.begin(), usedMeshPoints.end(), key) != usedMeshPoints.end())
      out[key] = d.texts.at(key);
  writer["import_mesh_dict"] = std::move(out);
}

int ImportStringDict::deserializeMesh(const Json& jsonData, int /*flag*/) {
  if (!jsonData.is_object()) return 0;
  auto it = jsonData.find("import_mesh_dict");
  if (it == jsonData.end()) return 0;
  return deserializeMeshDict(*it);
}

int ImportStringDict::deserializeMeshDict(const Json& members) {
  if (!members.is_object()) return 0;
  int refused = 0;
  for (auto it = members.begin(); it != members.end(); ++it) {
    const std::string& key = it.key();
    // An empty key is passed over without being counted or logged.
    if (key.empty()) continue;
    if (!it->is_string()) {
      engine::Log::warning("import_mesh_dict: \"" + key + "\" holds no mesh text; left out");
      ++refused;
      continue;
    }
    const std::string& text = it->get_ref<const std::string&>();
    // The limits come before the hash, so an oversized text is not hashed.
    if (std::optional<std::string> why = MeshSerializerByCsv::whyRefused(text)) {
      engine::Log::warning("import_mesh_dict: \"" + key + "\" left out: " + *why);
      ++refused;
      continue;
    }
    if (ISecretLoad::StringMD5(text) != key) {
      engine::Log::warning("import_mesh_dict: \"" + key + "\" is not the key of its mesh text; left out");
      ++refused;
      continue;
    }
    put(key, text);
  }
  if (refused > 0)
    if (Vornak::IToast* toast = Vornak::IToast::instance.get()) toast->show(kRefusedToastKey, 120);
  return refused;
}

// A reference obtained from keys() stays valid but now sees an empty list; iterators into it do
// not survive.
void ImportStringDict::clear() { dict() = Dict{}; }

const std::vector<std::string>& ImportStringDict::keys() { return dict().order; }

// The mesh is built from the text on request; the dictionary itself holds no mesh objects.
std::shared_ptr<engine::Mesh> ImportStringDict::findMesh(const std::string& key) {
  const Dict& d = dict();
  auto it = d.texts.find(key);
  if (it == d.texts.end()) return nullptr;
  return MeshSerializer::StringToMesh(it->second);
}

void ImportStringDict::installFinder() { DpartImportMeshes::setFinder(&ImportStringDict::findMesh); }

}  // namespace game
