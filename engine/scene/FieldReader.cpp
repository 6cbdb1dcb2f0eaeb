/*
 * Converts JSON values to C++ fields and keeps track of which members were asked for. Reads go
 * through member(), which records the key, and reportUnknown later complains about the keys left
 * over. References cannot be settled during reading, so addRef checks their shape and hands them
 * to the BuildContext with a callback that fills the field.
 */
#include "engine/scene/FieldReader.h"

#include <algorithm>

#include "engine/scene/BuildContext.h"

namespace engine {

bool fromJson(const Json& j, bool& out) {
  if (!j.is_boolean()) return false;
  out = j.get<bool>();
  return true;
}
bool fromJson(const Json& j, int& out) {
  if (!j.is_number_integer()) return false;
  out = j.get<int>();
  return true;
}
bool fromJson(const Json& j, uint32_t& out) {
  // Checked as a 64-bit value first: -1 and 4294967296 are refused here, where a direct conversion
  // would wrap them to 4294967295 and 0.
  if (!j.is_number_integer() || j.get<int64_t>() < 0 || j.get<int64_t>() > int64_t{0xFFFFFFFF}) return false;
  out = j.get<uint32_t>();
  return true;
}
bool fromJson(const Json& j, float& out) {
  // Accepts whole numbers as well, so 3 is fine for a float field, while an int field refuses 3.0.
  if (!j.is_number()) return false;
  out = j.get<float>();
  return true;
}
bool fromJson(const Json& j, double& out) {
  if (!j.is_number()) return false;
  out = j.get<double>();
  return true;
}
bool fromJson(const Json& j, std::string& out) {
  if (!j.is_string()) return false;
  out = j.get<std::string>();
  return true;
}

namespace {
template <int N>
bool vecFromJson(const Json& j, glm::vec<N, float>& out) {
  if (!j.is_array() || j.size() != N) return false;
  // Filled aside and copied at the end, so [1, "x", 3] leaves the caller's vector untouched.
  glm::vec<N, float> v;
  for (int i = 0; i < N; ++i) {
    if (!j[i].is_number()) return false;
    v[i] = j[i].get<float>();
  }
  out = v;
  return true;
}
}  // namespace

bool fromJson(const Json& j, glm::vec2& out) { return vecFromJson<2>(j, out); }
bool fromJson(const Json& j, glm::vec3& out) { return vecFromJson<3>(j, out); }
bool fromJson(const Json& j, glm::vec4& out) { return vecFromJson<4>(j, out); }

FieldReader::FieldReader(const Json& object, BuildContext& context, std::string where, GameObject* owner,
                         Component* component)
    : object_(object), context_(context), where_(std::move(where)), owner_(owner), component_(component) {}

const Json* FieldReader::member(std::string_view key) {
  if (!object_.is_object()) return nullptr;
  auto it = object_.find(key);
  if (it == object_.end()) return nullptr;
  // Recorded before the value's type is known, so a wrongly typed member gets its type error and
  // not an "unknown field" as well.
  if (std::find(read_.begin(), read_.end(), key) == read_.end()) read_.emplace_back(key);
  return &*it;
}

bool FieldReader::has(std::string_view key) const { return object_.is_object() && object_.contains(key); }

void FieldReader::error(std::string_view field, std::string_view message) const {
  context_.error(where_ + "." + std::string(field), message);
}

void FieldReader::reportUnknown(std::initializer_list<std::string_view> ignored) const {
  if (!object_.is_object()) return;
  for (auto it = object_.begin(); it != object_.end(); ++it) {
    const std::string& key = it.key();
    if (std::find(read_.begin(), read_.end(), key) != read_.end()) continue;
    if (std::find(ignored.begin(), ignored.end(), key) != ignored.end()) continue;
    error(key, "unknown field");
  }
}

bool FieldReader::readEach(std::string_view key, const std::function<void(FieldReader&)>& read) {
  const Json* j = member(key);
  if (!j) return false;
  if (!j->is_array()) {
    error(key, "expected an array of objects");
    return false;
  }
  for (size_t i = 0; i < j->size(); ++i) {
    const std::string at = std::string(key) + "[" + std::to_string(i) + "]";
    if (!(*j)[i].is_object()) {
      error(at, "expected an object; left out");
      continue;
    }
    // The element keeps the owner and component of the outer reader, so reference paths inside it
    // still start from the same object.
    FieldReader element((*j)[i], context_, where_ + "." + at, owner_, component_.get());
    read(element);
    element.reportUnknown();
  }
  return true;
}

bool FieldReader::addRef(const Json& j, std::string field, std::function<bool(GameObject*)> assign) {
  // The size test refuses extra members beside "ref", which would otherwise go unnoticed.
  if (!j.is_object() || !j.contains("ref") || !j["ref"].is_string() || j.size() != 1) {
    error(field, "expected {\"ref\": \"path\"}, got " + jsonPreview(j));
    return false;
  }
  // The callback holds a pointer to the field until the context resolves it, so the field must not
  // move before then; growing a vector that contains it would break the pointer. True means the
  // reference was accepted, not that its target exists.
  context_.addReference(owner_, component_, j["ref"].get<std::string>(), where_ + "." + field,
                        std::move(assign));
  return true;
}

}  // namespace engine
