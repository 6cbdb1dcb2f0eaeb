/*
 * Turns parts and groups into JSON records and back, keeping uids and the links between parts
 * consistent across a load. Writing walks the container's slots and lets each part fill its own
 * record. Reading makes a part from the record's id and then hands it the record through
 * onBuilderModeLoad. The reading entry points each open a LoadScope; nested scopes share one
 * static Load, and the outermost one rewrites links when it closes.
 */
#include "game/Dparts/DpartRecord.h"

#include <cmath>
#include <cstdio>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Log.h"
#include "game/Assembler/Attribute/AttributeColor.h"
#include "game/Dparts/DpartMaterialsManager.h"
#include "game/Dparts/DpartsEngine.h"
#include "game/Dparts/DpartsManager.h"
#include "game/Dparts/GroupDpart.h"
#include "game/Utils/IUtils.h"
#include "game/World.h"

namespace game {

namespace {

// State of the load in progress (main thread only).
struct Load {
  // LoadScope objects now alive; the load ends when this returns to 0.
  int scopes = 0;
  // Groups whose children are being read at this moment, which is the nesting depth makeFromRecord
  // checks.
  int groupDepth = 0;
  std::unordered_map<int, int> remap;  // uid in the file -> the fresh uid its part got
  std::unordered_set<int> fileUids;    // uids this load has given to its parts
  // Handles rather than pointers, since a part may be gone by the time the load ends.
  std::vector<DpartRef> loaded;
};
Load& load() {
  static Load state;
  return state;
}

const Json* member(const Json& j, const char* key) {
  if (!j.is_object()) return nullptr;
  auto it = j.find(key);
  return it == j.end() ? nullptr : &*it;
}

// A part without a model transform is written with zero position and rotation and a scale of 1.
void writeTransform(const Dpart& part, Json& w) {
  engine::Transform* t = part.getDpartTrans();
  glm::vec3 p = t ? t->localPosition() : glm::vec3(0.0f);
  glm::vec3 r = t ? t->localEulerAngles() : glm::vec3(0.0f);
  glm::vec3 s = t ? t->localScale() : glm::vec3(1.0f);
  // + 0 turns a negative zero (a mirror at z = 0, a read-back angle) into "0".
  IUtils::keyValue2Writer(w, "pos", p + 0.0f);
  IUtils::keyValue2Writer(w, "rot", r + 0.0f);
  IUtils::keyValue2Writer(w, "sca", s + 0.0f);
}

// Step 1 of reading a record: a fresh uid is drawn either way; the record's own uid is kept
// unless another part of the scene holds it or it lies past the sane range.
void readUid(Dpart& part, const Json& record) {
  int fresh = Dpart::getUid();
  int wanted = fresh;
  if (member(record, "uid")) wanted = IUtils::getJsonValue2Int(record, "uid", fresh);
  Load& l = load();
  bool replace = false;
  if (wanted != fresh) {
    // Without this cap a record uid of INT_MAX would overflow the `wanted + 1` further down.
    if (wanted > DpartRecord::MAX_LOADED_UID) {
      engine::Log::warning("part record uid " + std::to_string(wanted) + " is out of range; it gets uid " +
                           std::to_string(fresh));
      replace = true;
    } else if (wanted != part.uid && Dpart::isUidInUse(wanted)) {
      engine::Log::warning("part record uid " + std::to_string(wanted) + " is already in use; it gets uid " +
                           std::to_string(fresh));
      replace = true;
    }
  }
  // Say the scene holds uid 7 and the fresh uid is 42: links to 7 become 42 when the load ends. If
  // a second record also claims 7, it gets its own fresh uid, but emplace keeps the first entry,
  // so links still go to 42.
  if (replace) {
    // Links from this load follow the part, unless the uid was one of this load's own parts.
    if (!l.fileUids.count(wanted)) l.remap.emplace(wanted, fresh);
    wanted = fresh;
  }
  part.setUid(wanted);
  // Moves the counter past the loaded uid: with gUid at 60, a kept uid of 100 sets it to 101.
  if (wanted >= Dpart::gUid) Dpart::gUid = wanted + 1;
  l.fileUids.insert(wanted);
}

void readTransform(Dpart& part, const Json& record) {
  engine::Transform* t = part.getDpartTrans();
  if (!t) return;
  t->setLocalPosition(IUtils::getJsonValue2Vector3(record, "pos").value_or(glm::vec3(0.0f)));
  t->setLocalEulerAngles(IUtils::getJsonValue2Vector3(record, "rot").value_or(glm::vec3(0.0f)));
  std::optional<glm::vec3> scale = IUtils::getJsonValue2Vector3(record, "sca");
  if (!scale) engine::Log::warning("part record " + part.getName() + " has no \"sca\"; it reads as 1^1^1");
  t->setLocalScale(scale.value_or(glm::vec3(1.0f)));
}

void readMirror(Dpart& part, const Json& record, DpartsEngine& dpartsEngine) {
  // The temporary flag must already be set when this runs, which is why createChildFromRecord sets
  // it before the record is read.
  if (part.temporary || !member(record, "m") || !IUtils::getJsonValue2Bool(record, "m")) return;
  if (Dpart* partner = dpartsEngine.createMirrorDPart(part)) partner->onBuilderModeCreate();
}

// INT_MIN stands for a record without an id; makeFromRecord reports it as "missing".
int recordId(const Json& record) {
  if (!member(record, "id")) return INT_MIN;
  return IUtils::getJsonValue2Int(record, "id", INT_MIN);
}

// The part a record of `id` makes under `parent`, before it reads the record; null with a log line.
std::unique_ptr<Dpart> makeFromRecord(const Json& record, int index, engine::GameObject* parent,
                                      const char* groupPrefix = "group_") {
  int id = recordId(record);
  if (id == IMPORT_DPART_ID) {
    auto part = std::make_unique<Dpart>(IMPORT_DPART_ID, parent);
    part->meshPoint = IUtils::getJsonValue2String(record, "meshPoint", "");
    // writePart stores an empty meshPoint as the text "null", so that text is turned back into an
    // empty string before initDpart runs.
    if (part->meshPoint == "null") part->meshPoint.clear();
    part->initDpart("import_" + std::to_string(index), "", nullptr);
    if (!part->getDpartObject()) {
      engine::Log::warning("part record " + std::to_string(index) + ": imported mesh \"" + part->meshPoint +
                           "\" is not in the mesh dictionary; skipped");
      return nullptr;
    }
    return part;
  }
  if (id == GROUP_DPART_ID) {
    // A top-level group sees depth 0 and the 32nd level sees 31, so 32 levels are built and the
    // 33rd is refused. This bounds the recursion that nested records drive.
    if (load().groupDepth >= DpartRecord::MAX_GROUP_DEPTH) {
      engine::Log::warning("part record " + std::to_string(index) + ": groups nested deeper than " +
                           std::to_string(DpartRecord::MAX_GROUP_DEPTH) + "; skipped");
      return nullptr;
    }
    auto group = std::make_unique<GroupDpart>(GROUP_DPART_ID, parent);
    group->initGroupDpart(groupPrefix + std::to_string(index));
    return group;
  }
  Dpart* prototype = DpartsManager::get().getDPartById(id);
  if (!prototype) {
    engine::Log::warning("part record " + std::to_string(index) + ": catalogue id " +
                         (id == INT_MIN ? std::string("missing") : std::to_string(id)) +
                         " names no part; skipped");
    return nullptr;
  }
  return prototype->clone(parent);
}

}  // namespace

// --- writing ---

std::string DpartRecord::colorToHex(glm::vec4 c) {
  // Six digits and the terminator need seven bytes. The clamp holds each channel to 0..255, so
  // "%02X" prints exactly two digits: 0.5 gives 127.5, rounds to 128 and prints "80".
  char text[8];
  auto channel = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  std::snprintf(text, sizeof text, "%02X%02X%02X", channel(c.r), channel(c.g), channel(c.b));
  return text;
}

Json& DpartRecord::writePart(const Dpart& part, Json& w, std::vector<std::string>& usedMeshPoints) {
  IUtils::keyValue2Writer(w, "id", part.dpartId);
  IUtils::keyValue2Writer(w, "uid", part.uid);
  IUtils::keyValue2Writer(w, "mat", part.getMaterialName());
  writeTransform(part, w);
  IUtils::keyValue2Writer(w, "m", part.getMirrorDpart() ? 1 : 0);
  IUtils::keyValue2Writer(w, "col1", colorToHex(part.color[0]));
  IUtils::keyValue2Writer(w, "col2", colorToHex(part.color[1]));
  IUtils::keyValue2Writer(w, "linked", IUtils::serializeIntArray(part.linkedUid));
  IUtils::keyValue2Writer(w, "meshPoint", part.meshPoint.empty() ? std::string("null") : part.meshPoint);
  // usedMeshPoints is shared by the whole save, so each mesh key is listed once, in order of first
  // use.
  if (!part.meshPoint.empty() &&
      std::find(usedMeshPoints.begin(), usedMeshPoints.end(), part.meshPoint) == usedMeshPoints.end())
    usedMeshPoints.push_back(part.meshPoint);
  return w;
}

Json& DpartRecord::writeGroup(const GroupDpart& group, Json& w, std::vector<std::string>& usedMeshPoints) {
  IUtils::keyValue2Writer(w, "id", GROUP_DPART_ID);
  IUtils::keyValue2Writer(w, "uid", group.uid);
  writeTransform(group, w);
  IUtils::keyValue2Writer(w, "m", group.getMirrorDpart() ? 1 : 0);
  IUtils::keyValue2Writer(w, "count", group.getChildCount());
  Json children = Json::object();
  for (int i = 0; i < group.getChildCount(); ++i) {
    Json child = Json::object();
    group.getChild(i)->onBuilderModeSave(child, usedMeshPoints);
    children[std::to_string(i)] = std::move(child);
  }
  w["group"] = std::move(children);
  return w;
}

// For a mirror pair in slots 2 and 6, slot 6 is passed over. The partner must also be the part the
// container holds under its identify id; a partner stored nowhere cannot stand for the pair, so
// the part is then written itself.
void DpartRecord::writeDparts(const DpartsEngine& dpartsEngine, Json& assembly,
                              std::vector<std::string>& usedMeshPoints) {
  Json dparts = Json::object();
  int count = 0;
  for (int slot = 0; slot < DpartsEngine::Max_Dpart_Count; ++slot) {
    Dpart* part = dpartsEngine.getSlot(slot);
    if (!part || !part->getDpartObject() || !part->getDpartObject()->activeSelf()) continue;
    // Of a mirror pair only the lower slot is written; "m" rebuilds the other on load.
    if (Dpart* partner = part->getMirrorDpart(); partner &&
                                                 dpartsEngine.getSlot(partner->getIdentifyId()) == partner &&
                                                 partner->getIdentifyId() < slot)
      continue;
    Json record = Json::object();
    part->onBuilderModeSave(record, usedMeshPoints);
    // The number advances only for parts that are written, so keys have no gaps: parts written
    // from slots 0, 3 and 5 get "0", "1" and "2".
    dparts[std::to_string(count++)] = std::move(record);
  }
  assembly["dparts"] = std::move(dparts);
  IUtils::keyValue2Writer(assembly, "count", count);
}

// --- reading ---

DpartRecord::LoadScope::LoadScope() { ++load().scopes; }

// Links wait until the outermost scope closes because a link can name a part that is read later.
// Each link is looked up once and left alone when its uid was not replaced.
DpartRecord::LoadScope::~LoadScope() {
  Load& l = load();
  if (--l.scopes > 0) return;
  if (!l.remap.empty())
    for (DpartRef& ref : l.loaded)
      if (Dpart* part = ref.get())
        for (int& link : part->linkedUid)
          if (auto it = l.remap.find(link); it != l.remap.end()) link = it->second;
  // Resets the shared state; otherwise replacements from this file would be applied to links of
  // the next one.
  l = Load{};
}

// Fills an existing part from its record. The part joins the load's list first, so its links are
// covered by the rewrite at the end, even when this is called outside a larger load and its own
// scope is the outermost.
void DpartRecord::readPart(Dpart& part, const Json& record, DpartsEngine& dpartsEngine) {
  LoadScope scope;
  load().loaded.emplace_back(&part);
  readUid(part, record);
  readTransform(part, record);
  // A name that is not in the registry, or a missing registry, leaves the material the part
  // already has.
  if (DpartMaterialsManager* registry = DpartMaterialsManager::instance)
    if (auto m = registry->getMaterialByName(IUtils::getJsonValue2String(record, "mat", "null")))
      part.setMaterial(m->getMaterial());
  // Slots count from 1 here to match the keys, while the array writePart reads starts at 0: "col1"
  // is color[0].
  for (int slot = 1; slot <= 2; ++slot) {
    std::string key = "col" + std::to_string(slot);
    std::optional<std::string> text =
        member(record, key.c_str()) ? IUtils::getJsonValue2String(record, key) : std::nullopt;
    if (!text || *text == "null") continue;
    glm::vec4 c = IUtils::HexToColor(*text);  // "#" + text as an HTML colour
    part.setColor(c, slot);
    if (World::GameMode == World::GameMode_Assembler)
      if (AttributeColor* panel = AttributeColor::instance.get()) panel->addUsedColorCell(c);
  }
  // The partner is made from the part as read so far: uid, transform, material and colours are in
  // place, links are not.
  readMirror(part, record, dpartsEngine);
  // Cleared after the mirror step, so a record without "linked" ends with no links, whatever the
  // part held before.
  part.linkedUid.clear();
  if (std::optional<std::string> linked =
          member(record, "linked") ? IUtils::getJsonValue2String(record, "linked") : std::nullopt)
    part.linkedUid = IUtils::unserializeIntArrayWithDefault(*linked);
}

// Reads the group's own uid and transform, then builds its children, then its mirror partner. The
// child count used is the smaller of "count" and the records present: 5 claimed with 3 stored
// reads 3, while 2 claimed with 3 stored reads the first 2.
void DpartRecord::readGroup(GroupDpart& group, const Json& record, DpartsEngine& dpartsEngine) {
  LoadScope scope;
  Load& l = load();
  l.loaded.emplace_back(&group);
  readUid(group, record);
  readTransform(group, record);
  int count = IUtils::getJsonValue2Int(record, "count");
  const Json* children = member(record, "group");
  int stored = children && children->is_object() ? static_cast<int>(children->size()) : 0;
  if (count > stored) {
    engine::Log::warning("group record " + group.getName() + " counts " + std::to_string(count) +
                         " children but holds " + std::to_string(stored) + "; reading those");
    count = stored;
  }
  ++l.groupDepth;
  // A positive count also proves that `children` is a non-null object, because `stored` is 0
  // otherwise and the count was cut down to it.
  if (count > 0) {
    int i = 0;
    // Children are taken in the object's iteration order; the key text is not looked at.
    for (auto it = children->begin(); it != children->end() && i < count; ++it, ++i) {
      std::unique_ptr<Dpart> child = createChildFromRecord(*it, i, group, dpartsEngine);
      // A record that cannot be built is left out, yet it still uses up its index, so later
      // siblings are named by their position in the file.
      if (!child) continue;
      child->onBuilderModeCreate();
      // The group takes ownership of the child here.
      group.addGroupChildrens(std::move(child));
    }
  }
  --l.groupDepth;
  // Runs after the loop so that createMirrorDPart is given a group that already has its children.
  readMirror(group, record, dpartsEngine);
}

std::unique_ptr<Dpart> DpartRecord::createChildFromRecord(const Json& record, int index, GroupDpart& group,
                                                          DpartsEngine& dpartsEngine,
                                                          const ChildOptions& options) {
  LoadScope scope;
  std::unique_ptr<Dpart> part = makeFromRecord(record, index, group.getDpartObject(), options.groupPrefix);
  if (!part) return part;
  // Set before the load because readMirror tests this flag while the record is being read.
  part->temporary = options.temporary;
  part->onBuilderModeLoad(record, dpartsEngine);
  return part;
}

// Chooses how a top-level part is made and who keeps it. `parent` matters only for groups and
// imported meshes; a catalogue part is placed by createDPart. In each case the container keeps the
// part, and the returned pointer does not own it.
Dpart* DpartRecord::createDpartFromRecord(const Json& record, int index, engine::GameObject* parent,
                                          DpartsEngine& dpartsEngine, bool storeGroupsAndImports) {
  LoadScope scope;
  int id = recordId(record);
  Dpart* part = nullptr;
  if (id == GROUP_DPART_ID || id == IMPORT_DPART_ID) {
    std::unique_ptr<Dpart> made = makeFromRecord(record, index, parent);
    if (!made) return nullptr;
    part = storeGroupsAndImports ? dpartsEngine.addDpartArr(std::move(made))
                                 : dpartsEngine.keepDpart(std::move(made));
  } else {
    Dpart* prototype = DpartsManager::get().getDPartById(id);
    if (!prototype) {
      makeFromRecord(record, index, parent);  // logs why
      return nullptr;
    }
    part = dpartsEngine.createDPart(*prototype);
  }
  // The container calls above may yield null, in which case no record is read and null is
  // returned.
  if (part) part->onBuilderModeLoad(record, dpartsEngine);
  return part;
}

std::vector<Dpart*> DpartRecord::readDparts(const Json& assembly, engine::GameObject* parent,
                                            DpartsEngine& dpartsEngine, bool storeGroupsAndImports) {
  // Wraps all the records in one load, so a link from the first part to one read much later is
  // still rewritten.
  LoadScope scope;
  std::vector<Dpart*> parts;
  int count = IUtils::getJsonValue2Int(assembly, "count");
  const Json* dparts = member(assembly, "dparts");
  int stored = dparts && dparts->is_object() ? static_cast<int>(dparts->size()) : 0;
  if (count > stored) {
    engine::Log::warning("assembly counts " + std::to_string(count) + " parts but holds " +
                         std::to_string(stored) + "; reading those");
    count = stored;
  }
  if (count <= 0) return parts;
  int i = 0;
  // Skipped records count towards the limit: with a count of 3 and an unbuildable second record,
  // two parts are returned.
  for (auto it = dparts->begin(); it != dparts->end() && i < count; ++it, ++i)
    if (Dpart* part = createDpartFromRecord(*it, i, parent, dpartsEngine, storeGroupsAndImports))
      parts.push_back(part);
  return parts;
}

}  // namespace game
