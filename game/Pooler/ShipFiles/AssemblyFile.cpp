// Reading and writing assembly files.
#include "game/Pooler/ShipFiles/AssemblyFile.h"

#include <algorithm>
#include <cmath>

#include "game/Assembler/ObjImport/ImportStringDict.h"
#include "game/Dparts/DpartRecord.h"
#include "game/Dparts/GroupDpart.h"
#include "game/Pooler/ShipFiles/ShipFileText.h"
#include "game/Utils/Log/Log.h"

namespace game {

namespace {

// A finite float member, else nullopt.
std::optional<float> finiteMember(const Json& json, const std::string& key) {
  // An infinite or NaN value counts as absent, so the callers' defaults cover it too.
  std::optional<float> v = ShipFileText::floatMember(json, key);
  if (v && !std::isfinite(*v)) return std::nullopt;
  return v;
}

}  // namespace

// Unreadable text, a missing "dparts" object and a missing or negative "count" fail the whole
// file. Lesser damage is skipped or replaced by a default, so that the rest of the ship still
// loads.
ShipFileResult<AssemblyFile> AssemblyFile::parse(std::string_view text) {
  using Result = ShipFileResult<AssemblyFile>;
  ShipFileResult<Json> json = ShipFileText::parseObject(text, "assembly", FileLimits::assembly);
  if (!json) return Result::fail(json.status, json.message);
  const Json& root = *json.value;
  auto dparts = root.find("dparts");
  if (dparts == root.end() || !dparts->is_object())
    return Result::fail(ShipFileStatus::BadLayout, "assembly: no \"dparts\" object");
  std::optional<int> count = ShipFileText::intMember(root, "count");
  if (!count || *count < 0) return Result::fail(ShipFileStatus::BadLayout, "assembly: no readable \"count\"");

  AssemblyFile file;
  const int stored = static_cast<int>(dparts->size());
  // The smaller number bounds the walk, so a "count" that is too high cannot run the iterator past
  // the end. Records stored beyond "count" are not looked at.
  const int n = std::min(*count, stored);
  int i = 0, notObjects = 0;
  for (auto it = dparts->begin(); i < n; ++it, ++i) {
    if (it->is_object())
      file.dparts.push_back(*it);
    else
      ++notObjects;
  }
  // With "count" 5, three records stored and one of them not an object, two are kept and 1 + 2 = 3
  // are skipped. With "count" 2 and three good records, nothing is counted as skipped and no
  // warning appears.
  file.skippedRecords = notObjects + std::max(0, *count - stored);
  if (file.skippedRecords > 0)
    Log::input().warn("assembly: \"count\" is " + std::to_string(*count) + ", " + std::to_string(stored) +
                      " records are stored and " + std::to_string(notObjects) +
                      " of those are not objects; reading the others");

  // Presence decides, not readability: a file with just a broken "mass" sets this too, and toJson
  // then writes all three values, defaults included.
  file.hasEditorValues = root.contains("plane") || root.contains("mass") || root.contains("scaleRatio");
  file.plane = finiteMember(root, "plane").value_or(0.0f);
  file.mass = finiteMember(root, "mass").value_or(0.0f);
  std::optional<float> ratio = finiteMember(root, "scaleRatio");
  // A ratio of -2 is warned about and becomes 1; a missing or non-finite one becomes 1 without
  // this warning.
  if (ratio && *ratio <= 0.0f) {
    Log::input().warn("assembly: \"scaleRatio\" " + IUtils::floatToString(*ratio) +
                      " is not above 0; reading 1");
    ratio.reset();
  }
  file.scaleRatio = ratio.value_or(1.0f);

  if (auto dict = root.find("import_mesh_dict"); dict != root.end() && dict->is_object()) {
    for (auto it = dict->begin(); it != dict->end(); ++it) {
      // A bad entry costs that one mesh, not the file.
      if (it->is_string())
        file.importMeshDict[it.key()] = *it;
      else
        Log::input().warn("assembly: mesh \"" + it.key() + "\" has no mesh text; left out");
    }
  }
  return Result::ok(std::move(file));
}

ShipFileResult<AssemblyFile> AssemblyFile::readFile(const std::string& path) {
  return ShipFileText::readFile<AssemblyFile>(path, [&](std::string_view text) { return parse(text); });
}

ShipFileResult<AssemblyFile> AssemblyFile::load(const std::string& folder, const std::string& name) {
  return readFile(pathOf(folder, name));
}

std::vector<Dpart*> AssemblyFile::createParts(engine::GameObject* parent, DpartsEngine& dpartsEngine,
                                              bool storeGroupsAndImports) const {
  // The meshes before the parts that use them.
  ImportStringDict::deserializeMeshDict(importMeshDict);
  // Passing toJson() rather than the text that was read means the reader gets the kept records
  // under fresh numbers, with a "count" that matches them.
  return DpartRecord::readDparts(toJson(), parent, dpartsEngine, storeGroupsAndImports);
}

// Builds the children one at a time instead of through readDparts and hands the finished group to
// the caller, who owns it.
std::unique_ptr<GroupDpart> AssemblyFile::createGroup(engine::GameObject* parent, const std::string& name,
                                                      DpartsEngine& dpartsEngine) const {
  ImportStringDict::deserializeMeshDict(importMeshDict);
  auto group = std::make_unique<GroupDpart>(GROUP_DPART_ID, parent);
  group->initGroupDpart(name);
  DpartRecord::LoadScope load;
  for (size_t i = 0; i < dparts.size(); ++i) {
    // The index is the record's place in dparts, so a refused record leaves a gap in the numbers
    // and does not shift the later ones.
    std::unique_ptr<Dpart> child = DpartRecord::createChildFromRecord(
        dparts[i], static_cast<int>(i), *group, dpartsEngine, {.temporary = true, .groupPrefix = "group_x"});
    if (!child) continue;  // logged where it was refused
    // This has to come before the next line, which moves the child into the group and leaves the
    // pointer empty.
    child->onBuilderModeCreate();
    group->addGroupChildrens(std::move(child));
  }
  // Done once after the loop, when the group has all the children it will get.
  group->resizeCenterPoint();
  return group;
}

AssemblyFile AssemblyFile::fromParts(const DpartsEngine& dpartsEngine, float plane, float mass,
                                     float scaleRatio) {
  AssemblyFile file;
  Json written = Json::object();
  std::vector<std::string> usedMeshPoints;
  // Fills the records and collects the mesh keys they use. serializeMesh needs those keys, so it
  // can only run afterwards.
  DpartRecord::writeDparts(dpartsEngine, written, usedMeshPoints);
  for (auto& record : written["dparts"]) file.dparts.push_back(std::move(record));
  // The three numbers are stored as given; the tests for finite values and a ratio above 0 are
  // made in parse, when a file is read.
  file.plane = plane;
  file.mass = mass;
  file.scaleRatio = scaleRatio;
  ImportStringDict::serializeMesh(written, usedMeshPoints);
  file.importMeshDict = std::move(written["import_mesh_dict"]);
  // A key without mesh text is only logged, and the part that uses it stays in the file.
  for (const std::string& key : usedMeshPoints)
    if (!file.importMeshDict.contains(key))
      Log::input().warn("assembly: no mesh text for the mesh key " + key +
                        "; left out of \"import_mesh_dict\"");
  return file;
}

Json AssemblyFile::toJson() const {
  Json writer = Json::object();
  writer["dparts"] = IUtils::numberedObject(dparts.size(), [&](size_t i) { return dparts[i]; });
  // Taken from the list itself, so parse finds as many records as "count" says. skippedRecords is
  // not written: once saved, the dropped records are gone.
  IUtils::keyValue2Writer(writer, "count", static_cast<int>(dparts.size()));
  // A file read without editor values is written back without them.
  if (hasEditorValues) {
    IUtils::keyValue2Writer(writer, "plane", plane);
    IUtils::keyValue2Writer(writer, "mass", mass);
    IUtils::keyValue2Writer(writer, "scaleRatio", scaleRatio);
  }
  writer["import_mesh_dict"] = importMeshDict;
  return writer;
}

std::string AssemblyFile::toText() const { return IUtils::toJsonText(toJson()); }

bool AssemblyFile::save(const std::string& folder, const std::string& name) const {
  return IUtils::write2txt(pathOf(folder, name), toText());
}

// Both load and save build their path here, so the same folder and name lead to the same file.
std::string AssemblyFile::pathOf(const std::string& folder, const std::string& name) {
  return ShipFileText::pathOf(folder, name, kSuffix);
}

}  // namespace game
