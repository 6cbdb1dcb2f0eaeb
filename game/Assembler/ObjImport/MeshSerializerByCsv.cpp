/*
 * Converts meshes to and from a compact text with one line per list: "V:" positions, "N:" normals
 * and "T:" triangle indices. Vectors are separated by semicolons, their components and the indices
 * by commas. MeshToString writes it; StringToMesh checks it with whyRefused, cuts it into lines,
 * parses the lists and drops triangles that point outside the vertices. Malformed numbers become 0
 * instead of failing, so the entries after them keep their positions.
 */
#include "game/Assembler/ObjImport/MeshSerializerByCsv.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"

namespace game {

namespace {

constexpr std::string_view kSpace = " \t\n\v\f\r";

std::string_view trim(std::string_view s) {
  const size_t b = s.find_first_not_of(kSpace);
  if (b == std::string_view::npos) return {};
  return s.substr(b, s.find_last_not_of(kSpace) - b + 1);
}

// A leading "+" is allowed, as is "-"; from_chars takes only the latter.
std::string_view unsign(std::string_view s) {
  if (!s.empty() && s.front() == '+' && (s.size() == 1 || s[1] != '-')) s.remove_prefix(1);
  return s;
}

// Unreadable and non-finite numbers read as 0.
float readFloat(std::string_view text) {
  // The whole piece must be a number: "1e3" reads as 1000, but "1.5x" and the overflowing "1e99"
  // read as 0.
  std::string_view s = unsign(trim(text));
  float v = 0.0f;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
  if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return 0.0f;
  return v;
}

// As strict as readFloat: "1.0" and "3000000000" both give 0, which as an index means the first
// vertex.
int readInt(std::string_view text) {
  std::string_view s = unsign(trim(text));
  int v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size()) return 0;
  return v;
}

// Calls fn for each piece of s between separators, empty pieces included.
template <class Fn>
void split(std::string_view s, char separator, Fn&& fn) {
  // There is always one piece more than there are separators: "a;;b" gives "a", "" and "b", and an
  // empty string gives one empty piece. entries relies on this.
  size_t start = 0;
  while (true) {
    const size_t at = s.find(separator, start);
    fn(s.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return;
    start = at + 1;
  }
}

// The text's lines longer than two characters, by their first character.
struct Lines {
  // Views into the caller's text, which must outlive them. Unset means the line was absent or had
  // nothing after its two-character tag.
  std::optional<std::string_view> vertices, normals, triangles;
};
Lines readLines(std::string_view text) {
  Lines lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view piece = text.substr(start, end - start);
    // With "\r\n" the "\n" ends an empty piece, which the length test below skips, so both line
    // endings work.
    start = end + 1;
    if (piece.size() <= 2) continue;
    std::string_view value = piece.substr(2);
    // Only the first character decides; the second is dropped unchecked. When a tag occurs twice,
    // the later line wins.
    switch (piece.front()) {
      case 'V': lines.vertices = value; break;
      case 'N': lines.normals = value; break;
      case 'T': lines.triangles = value; break;
      default: break;
    }
  }
  return lines;
}

// Gives the number of pieces split would produce without parsing any of them.
size_t entries(std::string_view list, char separator) {
  return static_cast<size_t>(std::count(list.begin(), list.end(), separator)) + 1;
}

void appendFloat(std::string& out, float v) {
  // Large enough for any float: the longest has a sign, 39 digits, a point and 4 decimals.
  char buffer[64];
  if (!std::isfinite(v)) v = 0.0f;
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, 4);
  std::string_view s(buffer, ec == std::errc() ? static_cast<size_t>(end - buffer) : 0);
  // A small negative such as -0.00001 also rounds to "-0.0000". Without this, meshes that are
  // equal at four decimals could get different texts and so different dictionary keys.
  if (s == "-0.0000") s.remove_prefix(1);  // one text for both zeros
  out += s;
}

void appendVectors(std::string& out, const char* tag, const std::vector<glm::vec3>& list) {
  out += tag;
  for (size_t i = 0; i < list.size(); ++i) {
    if (i) out += ';';
    appendFloat(out, list[i].x);
    out += ',';
    appendFloat(out, list[i].y);
    out += ',';
    appendFloat(out, list[i].z);
  }
  out += '\n';
}

}  // namespace

std::string MeshSerializerByCsv::MeshToString(const engine::Mesh* mesh) {
  if (!mesh) return {};
  std::string out;
  // Only an estimate to save reallocations; the string grows if it needs more.
  out.reserve(static_cast<size_t>(mesh->vertexCount()) * 56 + 16);
  appendVectors(out, "V:", mesh->vertices());
  if (!mesh->normals().empty()) appendVectors(out, "N:", mesh->normals());
  out += "T:";
  bool first = true;
  // Triangles of all submeshes go into one list, so the division into submeshes is not kept in the
  // text.
  for (int s = 0; s < mesh->subMeshCount(); ++s)
    for (uint32_t i : mesh->triangles(s)) {
      if (!first) out += ',';
      first = false;
      out += std::to_string(i);
    }
  out += '\n';
  return out;
}

std::vector<glm::vec3> MeshSerializerByCsv::ParseVector3Array(std::string_view list) {
  std::vector<glm::vec3> out;
  out.reserve(entries(list, ';'));
  split(list, ';', [&](std::string_view entry) {
    std::string_view parts[3];
    int n = 0;
    split(entry, ',', [&](std::string_view p) {
      // Extra components are counted but not stored, so n tells a vector of exactly three from the
      // rest.
      if (n < 3) parts[n] = p;
      ++n;
    });
    // A malformed entry becomes a zero vector instead of being skipped, so later indices still
    // match: "1,2,3;4,5;6,7,8" gives (1,2,3), (0,0,0), (6,7,8).
    out.push_back(n == 3 ? glm::vec3(readFloat(parts[0]), readFloat(parts[1]), readFloat(parts[2]))
                         : glm::vec3(0.0f));
  });
  return out;
}

std::vector<int> MeshSerializerByCsv::ParseIntArray(std::string_view list) {
  std::vector<int> out;
  out.reserve(entries(list, ','));
  split(list, ',', [&](std::string_view entry) { out.push_back(readInt(entry)); });
  return out;
}

// Counts separators only, so a text is refused before any list is allocated for it. Number syntax
// and index range are not judged here.
std::optional<std::string> MeshSerializerByCsv::whyRefused(std::string_view text) {
  if (text.size() > kMaxTextBytes)
    return "the mesh text has " + std::to_string(text.size()) + " bytes, more than " +
           std::to_string(kMaxTextBytes);
  const Lines lines = readLines(text);
  for (auto list : {lines.vertices, lines.normals})
    if (list && entries(*list, ';') > static_cast<size_t>(kMaxVertices))
      return "the mesh text lists " + std::to_string(entries(*list, ';')) + " vectors, more than " +
             std::to_string(kMaxVertices);
  if (lines.triangles && entries(*lines.triangles, ',') > static_cast<size_t>(kMaxIndices))
    return "the mesh text lists " + std::to_string(entries(*lines.triangles, ',')) + " indices, more than " +
           std::to_string(kMaxIndices);
  return std::nullopt;
}

std::optional<std::string> MeshSerializerByCsv::whyRefused(const engine::Mesh& mesh) {
  if (mesh.vertexCount() > kMaxVertices)
    return "the mesh has " + std::to_string(mesh.vertexCount()) + " vertices, more than " +
           std::to_string(kMaxVertices);
  // Summed over all submeshes, because MeshToString joins them into one list.
  size_t indices = 0;
  for (int s = 0; s < mesh.subMeshCount(); ++s) indices += mesh.triangles(s).size();
  if (indices > static_cast<size_t>(kMaxIndices))
    return "the mesh has " + std::to_string(indices) + " triangle indices, more than " +
           std::to_string(kMaxIndices);
  return std::nullopt;
}

// Never returns null: an empty or refused text gives an empty mesh.
std::shared_ptr<engine::Mesh> MeshSerializerByCsv::StringToMesh(std::string_view text) {
  auto mesh = std::make_shared<engine::Mesh>();
  if (text.empty()) return mesh;
  if (std::optional<std::string> why = whyRefused(text)) {
    engine::Log::warning("[MeshSerializerByCsv] mesh text refused: " + *why);
    return mesh;
  }
  const Lines lines = readLines(text);
  std::vector<glm::vec3> vertices, normals;
  std::vector<int> indices;
  if (lines.vertices) vertices = ParseVector3Array(*lines.vertices);
  if (lines.normals) normals = ParseVector3Array(*lines.normals);
  if (lines.triangles) indices = ParseIntArray(*lines.triangles);

  // Taken before the move below empties the vector; the index and normal checks need it.
  const size_t n = vertices.size();
  if (lines.vertices) mesh->setVertices(std::move(vertices));
  if (!indices.empty()) {
    // The format is set before the triangles. The maximum covers the raw list, so an index that is
    // dropped further down can still select 32 bits.
    if (*std::max_element(indices.begin(), indices.end()) > 65535)
      mesh->setIndexFormat(engine::IndexFormat::UInt32);
    std::vector<uint32_t> kept;
    kept.reserve(indices.size() - indices.size() % 3);
    size_t removed = 0;
    // Steps by whole triples, so one or two indices left at the end are ignored: 7 indices give
    // two triangles. A bad index removes its whole triple, which keeps the following triangles
    // aligned.
    for (size_t i = 2; i < indices.size(); i += 3) {
      const int a = indices[i - 2], b = indices[i - 1], c = indices[i];
      auto inRange = [n](int v) { return v >= 0 && static_cast<size_t>(v) < n; };
      if (!inRange(a) || !inRange(b) || !inRange(c)) {
        removed += 3;
        continue;
      }
      kept.insert(kept.end(), {static_cast<uint32_t>(a), static_cast<uint32_t>(b), static_cast<uint32_t>(c)});
    }
    if (removed)
      engine::Log::warning("[MeshSerializerByCsv] Removed " + std::to_string(removed) +
                           " out-of-range triangle indices during import.");
    if (!kept.empty()) mesh->setTriangles(std::move(kept));
  }
  // Normals count only when there is one for each vertex; otherwise they are computed from the
  // triangles below.
  if (lines.normals && normals.size() == n && n > 0) mesh->setNormals(std::move(normals));
  mesh->recalculateBounds();
  if (mesh->normals().empty()) mesh->recalculateNormals();
  return mesh;
}

}  // namespace game
