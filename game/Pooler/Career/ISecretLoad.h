// The career's save store: science and diamonds, research, stations and cargo, parked ships,
// areas and the main ship, each a file in the world folder.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "game/Pooler/Career/WorldRecords.h"
#include "game/Utils/IUtils.h"

namespace game {

class BlocksManager;

class ISecretLoad {
 public:
  static bool isInit;
  static std::string researchNamePath;
  static std::string sciAndDiaNamePath;
  static std::string stationInfoNamePath;
  static std::string mainStationNamePath;
  static std::string mainShipNamePath;
  static std::string mainAssNamePath;
  static std::string shipsInfoNamePath;
  static std::string areasNamePath;
  static std::string smallAreasNamePath;
  static std::string sciAreasNamePath;
  static std::string DataPath;
  static std::string Md5Path;
  static std::string Suffix;
  static float m_scientific;
  static float m_diamonds;
  static int mainStationId;
  static Json stationsData;
  // Entries of the ships file last read that could not be read (not records, or without their
  // place): never created, and written back as read after the entries of every ships file save.
  static std::vector<Json> unreadShipRecords;
  static std::array<glm::vec3, 2> spwans;  // main submarine spawn: position, rotation

  // Cargo counts read from a file are clamped to 0..this, so stock arithmetic never overflows.
  static constexpr int kMaxCargoCount = 1000000000;

  // Salt of every derived file name (also the mesh keys): 32 upper-case hex characters.
  static constexpr const char* kNameSalt = "7C3F9A1E5B2D4086A9E1C7F3B5D20846";

  static void init();
  // Forgets everything init set up (a new data folder; tests).
  static void reset();
  // After the world folder was deleted: reset, then every clear registered by the career pieces
  // that keep world records of their own in memory (stations, areas, the block registry's
  // station stock), so no later save writes the deleted world back.
  static void clearCareer();
  static void addCareerClear(std::function<void()> clear);

  // Base names become paths only through safeFileName, so nothing lands outside the folder. A
  // file written under the earlier rule (the text after the last separator) is still read and
  // found when none exists under the current name.
  static bool saveWithCreateMd5(const std::string& name, const std::string& text);
  static std::optional<std::string> readWithVerifyMd5(const std::string& name);
  static bool isFileExit(const std::string& name);
  static std::string pathOf(const std::string& name);
  // The one file-name rule of every name that becomes a path (career files, ship designs and
  // assemblies, the builder's design names): one component, separators, control characters
  // and the characters other file systems refuse (:*?"<>|) become "_", dots and spaces at the
  // ends are dropped, and a name with nothing left is "unname".
  static std::string safeFileName(const std::string& name);
  // Lower-case hex MD5 of text + kNameSalt: names files, it protects nothing.
  static std::string StringMD5(const std::string& text);
  static std::optional<std::string> CalculateFileMD5(const std::string& path);

  static void loadScientificAndDiamonds();
  // False when the science record could not be written.
  static bool saveScientificAndDiamonds();
  static bool setScientific(float value);
  static void setDiamonds(float value);
  static float getScientific() { return m_scientific; }
  static float getDiamonds() { return m_diamonds; }

  // Block ids unlocked by the unlocked research points, in order.
  static bool saveResearch(const std::vector<int>& unlockedBlockIds);
  // nullopt when there is no file or a token is not an int (logged).
  static std::optional<std::vector<int>> loadResearch();

  static void saveStationsEntityInfo(const std::vector<StationRecord>& stations);
  static void saveCargo(int stationId, const CargoRecord& cargo);
  // The cargo file of a station, its count array sized blockCount; zeros when missing.
  static CargoRecord loadCargo(int stationId, int blockCount);
  static void saveMainStation(int id);
  static int loadMainStation();
  // The station file by position (stationsData keeps its "stations"); nullopt when missing or
  // unreadable. Also sets mainStationId.
  static std::optional<StationsFile> loadStationsFile();
  // The stations screen's view of every station; nullopt without a station file. blockCount
  // sizes each cargo array (the registry's count); registry gives the snapshots' store tags.
  static std::optional<std::vector<StationInfo>> loadStationsInfo(int blockCount,
                                                                  const BlocksManager* registry = nullptr);

  // The main ship (when given) is entry "0", named World::mapName, mainShipNamePath and
  // mainAssNamePath; the parked ships follow.
  static void saveWorldShipsInfo(const std::optional<ShipEntry>& mainShip,
                                 const std::vector<ShipEntry>& parked);
  static void saveCraftsShipsInfo(const std::vector<ShipEntry>& crafts);
  // Entries to create as parked ships: deleted ones, the one taken from a station
  // (fromStationAssName) and unreadable ones are skipped.
  static std::vector<ShipEntry> loadWorldShipInfo(const std::optional<std::string>& fromStationAssName = {});
  // Writes the main ship's block map (and, unless it came from a station, its assembly) under
  // fresh names that no older file uses. False when nothing could be written.
  static bool saveMainShip(const std::string& blockMapText, const std::string& assText,
                           const std::optional<std::pair<std::string, std::string>>& fromStationNames = {});
  static void setRandomSeed(uint32_t seed);

  // Texts made by the area manager.
  static void saveWorldAreaInfo(const std::string& areas, const std::string& smallAreas,
                                const std::string& sciAreas);
  struct AreaRecords {
    std::optional<Json> areas, smallAreas, sciAreas;  // the files' "areas" members
  };
  static AreaRecords loadWorldAreaInfo();
};

}  // namespace game
