// ISecretLoad: the career files. Records of many items are read by position, and a record
// that cannot be read is skipped with a log line so the rest of the career still loads.
#include "game/Pooler/Career/ISecretLoad.h"

#include <openssl/evp.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "game/Blocks/BlocksManager.h"
#include "game/GamePath.h"
#include "game/GameSetting.h"
#include "game/World.h"

namespace game {
namespace {

// The zero point of the "Interference" seconds in the science file. A steady clock keeps that span
// unaffected by changes to the system time.
const auto processStart = std::chrono::steady_clock::now();
// Draws the main ship's file names. It starts from a random seed until setRandomSeed gives it a
// fixed one, which makes the draws repeatable.
std::mt19937 rng{std::random_device{}()};

std::string hex(const unsigned char* digest, unsigned int size) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  for (unsigned int i = 0; i < size; ++i) {
    // High half first: byte 63 gives 63 >> 4 = 3 and 63 & 15 = 15, so "3f".
    out += kDigits[digest[i] >> 4];
    out += kDigits[digest[i] & 15];
  }
  return out;
}

std::string md5Hex(std::string_view bytes) {
  // The buffer fits the largest digest the library knows; MD5 fills 16 bytes of it, which become
  // 32 characters.
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_md5(), nullptr);
  return hex(digest, size);
}

// A save file that cannot be read goes aside under a fresh name before any save can replace it.
void keepUnreadable(const std::string& name, const std::string& why) {
  std::optional<std::filesystem::path> kept = engine::platform::keepAside(ISecretLoad::pathOf(name));
  engine::Log::error("save file " + ISecretLoad::pathOf(name) + " " + why + "; " +
                     (kept ? "kept as " + kept->filename().string() : std::string("left in place")) +
                     ", read as not saved");
}

// The JSON object of a save file; nullopt (logged, the file kept aside) when missing or not an object.
std::optional<Json> readObject(const std::string& name) {
  std::optional<std::string> text = ISecretLoad::readWithVerifyMd5(name);
  // Without text there is nothing to set aside, so only text that was read and then rejected
  // reaches keepUnreadable.
  if (!text) return std::nullopt;
  engine::JsonRead read = engine::readJson(*text, FileLimits::career);
  if (!read || !read.json->is_object()) {
    // Here a true read means the text parsed but its top level is an array or a plain value.
    keepUnreadable(name, read ? "is not a JSON object" : "is not JSON (" + read.error + ")");
    return std::nullopt;
  }
  return std::move(read.json);
}

// A count read from a file: a store never holds a negative count (one is read as 0), and the
// count is clamped to what a station can hold (arithmetic on it stays in range). Over capacity
// is not clamped: capacities are added after the file is read.
int cargoCount(const Json& value, const std::string& where) {
  constexpr int kMax = ISecretLoad::kMaxCargoCount;
  std::optional<std::string> text = IUtils::valueText(value);
  std::optional<int> n = text ? IUtils::parseInt(*text) : std::nullopt;
  // A value that is no integer becomes 0 without a log line, unlike the two range cases below.
  if (!n) return 0;
  if (*n < 0) {
    engine::Log::error(where + ": negative count " + std::to_string(*n) + "; read as 0");
    return 0;
  }
  if (*n > kMax) {
    engine::Log::error(where + ": count " + std::to_string(*n) + " out of range; read as " +
                       std::to_string(kMax));
    return kMax;
  }
  return *n;
}

// The first `count` members of an object in file order; fewer (logged) when the file has fewer.
std::vector<const Json*> byPosition(const Json& parent, const std::string& key, int count,
                                    const std::string& what) {
  // The pointers refer into parent, which must outlive them unchanged. Member names are ignored
  // and only order counts. With five members and a count of 3, the first three come back silently;
  // with three members and a count of 5, all three come back and the gap is logged. A negative
  // count gives an empty list.
  std::vector<const Json*> out;
  auto it = parent.find(key);
  if (it != parent.end() && it->is_object())
    for (auto m = it->begin(); m != it->end() && static_cast<int>(out.size()) < count; ++m)
      out.push_back(&*m);
  if (static_cast<int>(out.size()) < count)
    engine::Log::error(what + ": \"count\" is " + std::to_string(count) + " but only " +
                       std::to_string(out.size()) + " records are stored");
  return out;
}

// loadStationsFile reads these same keys, and it skips a component whose "pos" or "rot" is absent,
// so both must be written.
Json componentJson(const StationComponentRecord& c) {
  Json w = Json::object();
  IUtils::keyValue2Writer(w, "isDefaultExit", c.isDefaultExit);
  IUtils::keyValue2Writer(w, "componentId", c.componentId);
  IUtils::keyValue2Writer(w, "pos", c.pos);
  IUtils::keyValue2Writer(w, "rot", c.rot);
  return w;
}

Json shipJson(const ShipEntry& s) {
  Json w = Json::object();
  IUtils::keyValue2Writer(w, "realName", s.realName);
  IUtils::keyValue2Writer(w, "shipName", s.shipName);
  IUtils::keyValue2Writer(w, "assName", s.assName);
  IUtils::keyValue2Writer(w, "pos", s.pos);
  IUtils::keyValue2Writer(w, "rot", s.rot);
  IUtils::keyValue2Writer(w, "tonnage", s.tonnage);
  IUtils::keyValue2Writer(w, "mass", s.mass);
  IUtils::keyValue2Writer(w, "massCenter", s.massCenter);
  // The key is present only when the entry holds an offset. saveWorldShipsInfo clears it and
  // saveCraftsShipsInfo fills it in, which is the difference between their records.
  if (s.shipOffsetY) IUtils::keyValue2Writer(w, "shipOffsetY", *s.shipOffsetY);
  IUtils::keyValue2Writer(w, "isDel", s.isDel);
  return w;
}

// The entries, then the stored records that could not be read, as they were read.
void writeShips(const std::vector<const ShipEntry*>& entries) {
  const std::vector<Json>& kept = ISecretLoad::unreadShipRecords;
  // The count must include the kept records, because loading stops after "count" members and would
  // otherwise lose them.
  const size_t n = entries.size() + kept.size();
  Json w = Json::object();
  IUtils::keyValue2Writer(w, "count", static_cast<int>(n));
  // Kept records follow the entries: with three entries and one kept record, index 3 takes
  // kept[0].
  w["ships"] = IUtils::numberedObject(
      n, [&](size_t i) { return i < entries.size() ? shipJson(*entries[i]) : kept[i - entries.size()]; });
  ISecretLoad::saveWithCreateMd5(ISecretLoad::shipsInfoNamePath, IUtils::toJsonText(w));
}

}  // namespace

bool ISecretLoad::isInit = false;
std::string ISecretLoad::researchNamePath;
std::string ISecretLoad::sciAndDiaNamePath;
std::string ISecretLoad::stationInfoNamePath;
std::string ISecretLoad::mainStationNamePath;
// Unlike the fixed names above, init does not set this one or mainAssNamePath; saveMainShip does.
std::string ISecretLoad::mainShipNamePath;
std::string ISecretLoad::mainAssNamePath;
std::string ISecretLoad::shipsInfoNamePath;
std::string ISecretLoad::areasNamePath;
std::string ISecretLoad::smallAreasNamePath;
std::string ISecretLoad::sciAreasNamePath;
std::string ISecretLoad::DataPath;
std::string ISecretLoad::Md5Path;
std::string ISecretLoad::Suffix;
float ISecretLoad::m_scientific = 0.0f;
float ISecretLoad::m_diamonds = 0.0f;
int ISecretLoad::mainStationId = 0;
// The "stations" object as last read from the station file, left there by loadStationsFile.
Json ISecretLoad::stationsData = Json::object();
// Filled by loadWorldShipInfo and written back by writeShips, so a ship record that could not be
// used survives the next save.
std::vector<Json> ISecretLoad::unreadShipRecords;
std::array<glm::vec3, 2> ISecretLoad::spwans{glm::vec3(0.0f), glm::vec3(0.0f)};

// Does its work once; later calls return at once until reset clears isInit.
void ISecretLoad::init() {
  if (isInit) return;
  researchNamePath = "research_name";
  sciAndDiaNamePath = "sci_name";
  stationInfoNamePath = "station_info";
  mainStationNamePath = "station_name";
  shipsInfoNamePath = "ships_info";
  areasNamePath = "areas_name";
  smallAreasNamePath = "small_areas_name";
  sciAreasNamePath = "sci_areas_name";
  GamePath::init();
  // Existence checks look in Md5Path and reads in DataPath, so the two must name the same folder.
  DataPath = Md5Path = GamePath::worldFolder;
  Suffix = ".json";
  // Needs the file name, the folders and the suffix set above, since it already reads the science
  // file.
  loadScientificAndDiamonds();
  spwans = {glm::vec3(0.0f), glm::vec3(0.0f)};
  isInit = true;
}

// Clears values in memory only and deletes no file. The next init sets the folders again and
// reloads science and diamonds.
void ISecretLoad::reset() {
  isInit = false;
  mainShipNamePath.clear();
  mainAssNamePath.clear();
  DataPath.clear();
  Md5Path.clear();
  m_scientific = m_diamonds = 0.0f;
  mainStationId = 0;
  stationsData = Json::object();
  unreadShipRecords.clear();
}

namespace {
std::vector<std::function<void()>>& careerClears() {
  // A local static is built on first use, so a clear can be added even while other files' globals
  // are still being initialised.
  static std::vector<std::function<void()>> clears;
  return clears;
}
}  // namespace

void ISecretLoad::addCareerClear(std::function<void()> clear) { careerClears().push_back(std::move(clear)); }

void ISecretLoad::clearCareer() {
  reset();
  // The registry read the stations' stock when it was made: the next one reads the empty world.
  BlocksManager::reset();
  // These run last, in the order they were added, when the career's own values are already empty.
  for (const auto& clear : careerClears()) clear();
}

// Turns any name into a single file name within its folder. "a/b:c" becomes "a_b_c"; "../x" first
// becomes ".._x" and, with its leading dots trimmed, "_x".
std::string ISecretLoad::safeFileName(const std::string& name) {
  std::string out;
  for (char c : name) {
    // Where char is signed, the bytes of a non-ASCII UTF-8 letter are negative and would pass the
    // test for control characters; unsigned, they stay as they are.
    const auto u = static_cast<unsigned char>(c);
    const bool unsafe =
        u < 0x20 || u == 0x7f || std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos;
    out += unsafe ? '_' : c;
  }
  // Dots and spaces at the ends: "..", "." and names the file system would trim.
  const size_t first = out.find_first_not_of(". ");
  // Nothing but dots and spaces, or an empty name, leaves no usable character.
  if (first == std::string::npos) return "unname";
  // For " .ab. " the first kept index is 2 and the last is 3, so the length is 3 - 2 + 1 = 2,
  // giving "ab".
  return out.substr(first, out.find_last_not_of(". ") - first + 1);
}

namespace {
// The rule career files were written under before: the text after the last separator without
// control characters, "_" for nothing, "." or "..". Read only, for files saved then.
std::string earlierFileName(const std::string& name) {
  // "dir/ship" gives "ship" here but "dir_ship" in safeFileName, so such a name can have its file
  // under either rule.
  const size_t slash = name.find_last_of("/\\");
  std::string out;
  for (char c : name.substr(slash == std::string::npos ? 0 : slash + 1))
    if (static_cast<unsigned char>(c) >= 0x20) out += c;
  if (out.empty() || out == "." || out == "..") out = "_";
  return out;
}

// The file of `name` in folder: the current rule's, or the earlier rule's when only that exists.
std::string existingFile(const std::string& folder, const std::string& name, const std::string& suffix) {
  std::string path = folder + ISecretLoad::safeFileName(name) + suffix;
  // The error_code overloads report a failed lookup as "not a regular file" instead of throwing.
  std::error_code ec;
  if (std::filesystem::is_regular_file(path, ec)) return path;
  std::string earlier = folder + earlierFileName(name) + suffix;
  // When neither file exists the current rule's path is returned, so callers log and test the name
  // a save would use.
  return std::filesystem::is_regular_file(earlier, ec) ? earlier : path;
}
}  // namespace

// Saves go through this path, so a file found under the earlier rule is written under the current
// one at its next save, and existingFile prefers that copy from then on.
std::string ISecretLoad::pathOf(const std::string& name) { return DataPath + safeFileName(name) + Suffix; }

// The returned value is the outcome of the write; the log line only names the path.
bool ISecretLoad::saveWithCreateMd5(const std::string& name, const std::string& text) {
  std::string path = pathOf(name);
  bool ok = IUtils::write2txt(path, text);
  engine::Log::info("Saved: " + path);
  return ok;
}

std::optional<std::string> ISecretLoad::readWithVerifyMd5(const std::string& name) {
  std::string path = existingFile(DataPath, name, Suffix);
  engine::Log::info("Read: " + path);
  return IUtils::readFromTxt(path);
}

// True when the file exists under either naming rule. The loaders ask this first, so a career that
// never saved a file starts from defaults without trying to read it.
bool ISecretLoad::isFileExit(const std::string& name) {
  std::error_code ec;
  return std::filesystem::is_regular_file(existingFile(Md5Path, name, Suffix), ec);
}

// The same text always gives the same name, which is how loadCargo finds the file saveCargo wrote.
// Changing the salt would leave existing cargo files under names that are no longer looked up.
std::string ISecretLoad::StringMD5(const std::string& text) { return md5Hex(text + kNameSalt); }

std::optional<std::string> ISecretLoad::CalculateFileMD5(const std::string& path) {
  if (path.empty()) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    engine::Log::error("文件不存在: " + path);
    return std::nullopt;
  }
  // Reads the whole file in binary mode, so line endings are not translated and the digest covers
  // the exact bytes. No salt is added here, unlike in StringMD5.
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return md5Hex(bytes);
}

// ---- science and diamonds ----

void ISecretLoad::loadScientificAndDiamonds() {
  // Settings come first because the diamonds are taken from them, not from the "diamonds_key" of
  // the science file. If there is no science file, m_scientific keeps the value it had.
  GameSetting::load();
  if (std::optional<Json> j = isFileExit(sciAndDiaNamePath) ? readObject(sciAndDiaNamePath) : std::nullopt)
    m_scientific = IUtils::getJsonValue2Float(*j, "scientific_key", 0.0f);
  // A negative amount becomes 0, and so does NaN, for which the comparison is false.
  m_diamonds = GameSetting::diamonds >= 0.0f ? GameSetting::diamonds : 0.0f;
}

bool ISecretLoad::saveScientificAndDiamonds() {
  Json w = Json::object();
  IUtils::keyValue2Writer(w, "scientific_key", m_scientific);
  IUtils::keyValue2Writer(w, "diamonds_key", m_diamonds);
  float since = std::chrono::duration<float>(std::chrono::steady_clock::now() - processStart).count();
  IUtils::keyValue2Writer(w, "Interference", since);
  // Only this write decides the result; the settings are saved afterwards whether it succeeded or
  // not.
  const bool saved = saveWithCreateMd5(sciAndDiaNamePath, IUtils::toJsonText(w));
  GameSetting::diamonds = m_diamonds;
  GameSetting::save();
  return saved;
}

// The new value stays in memory even when the write fails; the result tells the caller whether it
// reached the file.
bool ISecretLoad::setScientific(float value) {
  m_scientific = value;
  return saveScientificAndDiamonds();
}

void ISecretLoad::setDiamonds(float value) {
  m_diamonds = value;
  saveScientificAndDiamonds();
}

// ---- research ----

bool ISecretLoad::saveResearch(const std::vector<int>& unlockedBlockIds) {
  return saveWithCreateMd5(researchNamePath, IUtils::serializeIntArray(unlockedBlockIds));
}

// Null means either nothing saved or nothing readable. One bad id rejects the whole list, and the
// file is then set aside so the next saveResearch does not overwrite it.
std::optional<std::vector<int>> ISecretLoad::loadResearch() {
  if (!isFileExit(researchNamePath)) return std::nullopt;
  std::optional<std::string> text = readWithVerifyMd5(researchNamePath);
  if (!text) return std::nullopt;
  std::optional<std::vector<int>> ids = IUtils::unserializeIntArray(*text);
  if (!ids) keepUnreadable(researchNamePath, "holds a bad block id");
  return ids;
}

// ---- stations ----

void ISecretLoad::saveCargo(int stationId, const CargoRecord& cargo) {
  Json w = Json::object();
  IUtils::keyValue2Writer(w, "powerCount", cargo.powerCount);
  IUtils::keyValue2Writer(w, "cargosCount", static_cast<int>(cargo.cargoCounts.size()));
  // A count's position is its only identity, so the order of the counts must mean the same thing
  // when they are loaded.
  w["cargos"] =
      IUtils::numberedObject(cargo.cargoCounts.size(), [&](size_t i) { return Json(cargo.cargoCounts[i]); });
  saveWithCreateMd5(StringMD5("cargo" + std::to_string(stationId)), IUtils::toJsonText(w));
}

CargoRecord ISecretLoad::loadCargo(int stationId, int blockCount) {
  CargoRecord cargo;
  // The list has blockCount entries whatever the file holds. With 120 blocks, a file of 100 counts
  // leaves the last 20 at 0.
  cargo.cargoCounts.assign(static_cast<size_t>(std::max(blockCount, 0)), 0);
  std::string name = StringMD5("cargo" + std::to_string(stationId));
  std::optional<Json> j = isFileExit(name) ? readObject(name) : std::nullopt;
  if (!j) return cargo;
  cargo.powerCount = IUtils::getJsonValue2Float(*j, "powerCount", 0.0f);
  // A file with 150 counts for 120 blocks is cut to 120, which keeps the index in the loop below
  // within the list.
  int n = std::min(IUtils::getJsonValue2Int(*j, "cargosCount", 0), blockCount);
  std::vector<const Json*> counts = byPosition(*j, "cargos", n, "cargo file " + pathOf(name));
  for (size_t i = 0; i < counts.size(); ++i)
    cargo.cargoCounts[i] = cargoCount(*counts[i], "cargo file " + pathOf(name));
  return cargo;
}

void ISecretLoad::saveStationsEntityInfo(const std::vector<StationRecord>& stations) {
  Json w = Json::object();
  IUtils::keyValue2Writer(w, "count", static_cast<int>(stations.size()));
  // The spawn place comes from the main station and stays at zero without one; if several are
  // marked, the last wins.
  glm::vec3 spawnPos(0.0f), spawnRot(0.0f);
  for (const StationRecord& s : stations)
    if (s.isMainStation) spawnPos = s.spawnPosition, spawnRot = s.spawnRotation;
  IUtils::keyValue2Writer(w, "spwanPos", spawnPos);
  IUtils::keyValue2Writer(w, "spwanRot", spawnRot);
  // Members are keyed by station id, so ids must be unique: two stations sharing one would leave a
  // single record under a count of two.
  Json members = Json::object();
  for (const StationRecord& s : stations) {
    Json m = Json::object();
    IUtils::keyValue2Writer(m, "isDefaultExit", s.isDefaultExit);
    IUtils::keyValue2Writer(m, "id", s.id);
    IUtils::keyValue2Writer(m, "name", s.name);
    IUtils::keyValue2Writer(m, "pos", s.pos);
    IUtils::keyValue2Writer(m, "rot", s.rot);
    // The main station's id and each station's cargo go to files of their own, written before the
    // station file itself.
    if (s.isMainStation) saveMainStation(s.id);
    saveCargo(s.id, s.cargo);
    IUtils::keyValue2Writer(m, "componentsCount", static_cast<int>(s.components.size()));
    m["components"] =
        IUtils::numberedObject(s.components.size(), [&](size_t i) { return componentJson(s.components[i]); });
    members[std::to_string(s.id)] = std::move(m);
  }
  w["stations"] = std::move(members);
  saveWithCreateMd5(stationInfoNamePath, IUtils::toJsonText(w));
}

void ISecretLoad::saveMainStation(int id) {
  mainStationId = id;
  saveWithCreateMd5(mainStationNamePath, std::to_string(id));
}

// Returns 0 when there is no file or it holds no integer; in the second case the file is also set
// aside.
int ISecretLoad::loadMainStation() {
  if (!isFileExit(mainStationNamePath)) return 0;
  std::optional<std::string> text = readWithVerifyMd5(mainStationNamePath);
  if (!text) return 0;
  std::optional<int> id = IUtils::parseInt(*text);
  if (!id) keepUnreadable(mainStationNamePath, "is not a station id");
  return id.value_or(0);
}

std::optional<StationsFile> ISecretLoad::loadStationsFile() {
  std::optional<Json> j = isFileExit(stationInfoNamePath) ? readObject(stationInfoNamePath) : std::nullopt;
  // Must come before the loop, which compares each id with it. It also runs when the station file
  // is missing, so mainStationId is refreshed either way.
  mainStationId = loadMainStation();
  if (!j) return std::nullopt;
  StationsFile file;
  file.count = IUtils::getJsonValue2Int(*j, "count", 0);
  file.spwanPos = IUtils::getJsonValue2Vector3(*j, "spwanPos").value_or(glm::vec3(0.0f));
  file.spwanRot = IUtils::getJsonValue2Vector3(*j, "spwanRot").value_or(glm::vec3(0.0f));
  for (const Json* m : byPosition(*j, "stations", file.count, "station file")) {
    StationRecord s;
    s.isDefaultExit = IUtils::getJsonValue2Bool(*m, "isDefaultExit");
    s.id = IUtils::getJsonValue2Int(*m, "id", 0);
    s.name = IUtils::getJsonValue2String(*m, "name", "");
    s.pos = IUtils::getJsonValue2Vector3(*m, "pos").value_or(glm::vec3(0.0f));
    s.rot = IUtils::getJsonValue2Vector3(*m, "rot").value_or(glm::vec3(0.0f));
    // With no main station saved the id is 0, so a station numbered 0, or one lacking an id,
    // counts as the main one.
    s.isMainStation = s.id == mainStationId;
    int n = IUtils::getJsonValue2Int(*m, "componentsCount", 0);
    for (const Json* c : byPosition(*m, "components", n, "station " + std::to_string(s.id))) {
      std::optional<glm::vec3> pos = IUtils::getJsonValue2Vector3(*c, "pos");
      std::optional<glm::vec3> rot = IUtils::getJsonValue2Vector3(*c, "rot");
      // A component without a position or rotation cannot be placed; only that component is
      // dropped and the station keeps the others.
      if (!pos || !rot) {
        engine::Log::error("station " + std::to_string(s.id) +
                           ": a component record lacks its place; skipped");
        continue;
      }
      s.components.push_back({.isDefaultExit = IUtils::getJsonValue2Bool(*c, "isDefaultExit"),
                              .componentId = IUtils::getJsonValue2Int(*c, "componentId", 0),
                              .pos = *pos,
                              .rot = *rot});
    }
    file.stations.push_back(std::move(s));
  }
  auto stations = j->find("stations");
  // Moved out only after the loop, because the records read there are pointers into this object.
  stationsData = stations != j->end() ? std::move(*stations) : Json::object();
  return file;
}

std::optional<std::vector<StationInfo>> ISecretLoad::loadStationsInfo(int blockCount,
                                                                      const BlocksManager* registry) {
  // Null means no readable station file, while an empty list means a file that holds no stations.
  std::optional<StationsFile> file = loadStationsFile();
  if (!file) return std::nullopt;
  std::vector<StationInfo> infos;
  for (const StationRecord& s : file->stations) infos.emplace_back(s, blockCount, registry);
  return infos;
}

// ---- ships ----

void ISecretLoad::saveWorldShipsInfo(const std::optional<ShipEntry>& mainShip,
                                     const std::vector<ShipEntry>& parked) {
  // A copy, since the fields below are replaced before writing and the caller's entry must stay as
  // it is.
  std::optional<ShipEntry> main = mainShip;
  std::vector<const ShipEntry*> entries;
  if (main) {
    main->realName = World::mapName;
    // These names were set by saveMainShip, so it has to run first for the record to point at the
    // ship's current files.
    main->shipName = mainShipNamePath;
    main->assName = mainAssNamePath;
    main->shipOffsetY.reset();
    main->isDel = false;
    entries.push_back(&*main);
  }
  // The entries are pointers into this copy, so it must not grow after the loop starts taking
  // them.
  std::vector<ShipEntry> withoutOffset = parked;
  for (ShipEntry& s : withoutOffset) {
    s.shipOffsetY.reset();
    entries.push_back(&s);
  }
  writeShips(entries);
}

void ISecretLoad::saveCraftsShipsInfo(const std::vector<ShipEntry>& crafts) {
  std::vector<ShipEntry> withOffset = crafts;
  std::vector<const ShipEntry*> entries;
  for (ShipEntry& s : withOffset) {
    // An entry without an offset is written as 0, so each craft's record carries the key.
    s.shipOffsetY = s.shipOffsetY.value_or(0.0f);
    entries.push_back(&s);
  }
  writeShips(entries);
}

std::vector<ShipEntry> ISecretLoad::loadWorldShipInfo(const std::optional<std::string>& fromStationAssName) {
  std::vector<ShipEntry> out;
  // Emptied before the file is even looked for, so loading twice does not store the same unread
  // record twice.
  unreadShipRecords.clear();
  std::optional<Json> j = isFileExit(shipsInfoNamePath) ? readObject(shipsInfoNamePath) : std::nullopt;
  if (!j) return out;
  int count = IUtils::getJsonValue2Int(*j, "count", 0);
  for (const Json* e : byPosition(*j, "ships", count, "ships file")) {
    if (!e->is_object()) {
      engine::Log::error("ships file: an entry is not a record; kept as stored");
      unreadShipRecords.push_back(*e);
      continue;
    }
    // Tested before the position fields, so a deleted ship with a damaged record is dropped for
    // good and not kept as unread.
    if (IUtils::getJsonValue2Bool(*e, "isDel")) continue;
    ShipEntry s;
    s.assName = IUtils::getJsonValue2String(*e, "assName", "");
    // The ship with this assName is left out of the result and is not put among the unread records
    // either.
    if (fromStationAssName && s.assName == *fromStationAssName) continue;
    std::optional<glm::vec3> center = IUtils::getJsonValue2Vector3(*e, "massCenter");
    std::optional<glm::vec3> pos = IUtils::getJsonValue2Vector3(*e, "pos");
    std::optional<glm::vec3> rot = IUtils::getJsonValue2Vector3(*e, "rot");
    if (!center || !pos || !rot) {
      engine::Log::error(
          "ships file: an entry lacks \"massCenter\", \"pos\" or \"rot\"; not created, kept as stored");
      unreadShipRecords.push_back(*e);
      continue;
    }
    s.realName = IUtils::getJsonValue2String(*e, "realName", "");
    s.shipName = IUtils::getJsonValue2String(*e, "shipName", "");
    s.tonnage = IUtils::getJsonValue2Float(*e, "tonnage", 0.0f);
    s.mass = IUtils::getJsonValue2Float(*e, "mass", 0.0f);
    s.massCenter = *center;
    s.pos = *pos;
    s.rot = *rot;
    // A missing offset reads as 0, so each entry returned here has one; saveWorldShipsInfo removes
    // it again.
    s.shipOffsetY = IUtils::getJsonValue2Float(*e, "shipOffsetY", 0.0f);
    out.push_back(std::move(s));
  }
  return out;
}

void ISecretLoad::setRandomSeed(uint32_t seed) { rng.seed(seed); }

bool ISecretLoad::saveMainShip(const std::string& blockMapText, const std::string& assText,
                               const std::optional<std::pair<std::string, std::string>>& fromStationNames) {
  // A ship that came from a station keeps that station's names, and only its block map is written;
  // assText is not used on this path.
  if (fromStationNames) {
    mainShipNamePath = fromStationNames->first;
    mainAssNamePath = fromStationNames->second;
    return saveWithCreateMd5(mainShipNamePath, blockMapText);
  }
  std::uniform_int_distribution<int> draw(0, 999999);
  // Older main-ship files stay beside the new ones; a drawn name that is taken is drawn again.
  for (int attempt = 0; attempt < 1000; ++attempt) {
    std::string ship = StringMD5(std::to_string(draw(rng)));
    // Derived from the ship's name, so one draw settles both. Both are checked below, since either
    // being taken would overwrite an older file.
    std::string ass = StringMD5(ship + "Ass");
    if (isFileExit(ship) || isFileExit(ass)) continue;
    mainShipNamePath = ship;
    mainAssNamePath = ass;
    bool ok = saveWithCreateMd5(mainShipNamePath, blockMapText);
    // The write stands left of && so the second file is written even when the first failed; the
    // other way round it would be skipped.
    return saveWithCreateMd5(mainAssNamePath, assText) && ok;
  }
  engine::Log::error("no free name for the main ship; not saved");
  return false;
}

// ---- areas ----

void ISecretLoad::saveWorldAreaInfo(const std::string& areas, const std::string& smallAreas,
                                    const std::string& sciAreas) {
  saveWithCreateMd5(areasNamePath, areas);
  saveWithCreateMd5(smallAreasNamePath, smallAreas);
  saveWithCreateMd5(sciAreasNamePath, sciAreas);
}

ISecretLoad::AreaRecords ISecretLoad::loadWorldAreaInfo() {
  // Each file is read on its own, so a missing or damaged one gives null for its record and leaves
  // the other two intact. Only the "areas" object is returned; "count" is not read.
  auto areasOf = [](const std::string& name) -> std::optional<Json> {
    std::optional<Json> j = isFileExit(name) ? readObject(name) : std::nullopt;
    if (!j) return std::nullopt;
    auto it = j->find("areas");
    if (it == j->end() || !it->is_object()) {
      engine::Log::error("area file " + pathOf(name) + " has no \"areas\" object; skipped");
      return std::nullopt;
    }
    return std::move(*it);
  };
  return {.areas = areasOf(areasNamePath),
          .smallAreas = areasOf(smallAreasNamePath),
          .sciAreas = areasOf(sciAreasNamePath)};
}

}  // namespace game
