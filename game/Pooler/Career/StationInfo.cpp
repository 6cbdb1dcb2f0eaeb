// The shared cargo arithmetic and the station snapshot.
#include "game/Pooler/Career/StationInfo.h"

#include <algorithm>
#include <climits>
#include <filesystem>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "game/Blocks/BlocksManager.h"
#include "game/GamePath.h"
#include "game/Pooler/Career/ISecretLoad.h"
#include "game/Pooler/Career/Station.h"
#include "game/Stations/ComponentTable.h"

namespace game {

namespace {
// Sums stay in int's range however large the counts of a file were.
int clampedSum(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }
}  // namespace

// The solid test comes first, so a block that passes both tests counts as solid and never enters
// the liquid total.
int StationStore::storeTag(int blockId) const {
  if (!blocksManager) return 0;
  if (blocksManager->getCanStoreInSoild(blockId)) return 1;
  if (blocksManager->getCanStoreInLiquid(blockId)) return 2;
  return 0;
}

// With 290 of 300 solid units held, asking for 5 returns 5 and asking for 25 returns 10. With 310
// held the result is -10, so callers must not use it as an amount without checking its sign. The
// room is worked out in long long because the difference of two ints can overflow.
int StationStore::isCanAddCargos(int blockId, int count) const {
  const int tag = storeTag(blockId);
  if (tag != 1 && tag != 2) return count;
  const long long room = tag == 1 ? static_cast<long long>(canStoreSoild) - soildCount
                                  : static_cast<long long>(canStoreLiquid) - liquidCount;
  return count <= room ? count : clampedSum(room);
}

// The whole list is summed before the comparison, so the answer is all or nothing. Both stores are
// tested whatever the list holds: if one is already over capacity, even a list of zeros returns
// false.
bool StationStore::isCanAddCargos(const std::vector<int>& counts) const {
  long long soild = soildCount, liquid = liquidCount;
  const size_t n = std::min(counts.size(), cargoCounts.size());
  for (size_t id = 0; id < n; ++id) {
    const int tag = storeTag(static_cast<int>(id));
    if (tag == 1) soild += counts[id];
    if (tag == 2) liquid += counts[id];
  }
  return soild <= canStoreSoild && liquid <= canStoreLiquid;
}

void StationStore::addCargos(int blockId, int count) {
  const int tag = storeTag(blockId);
  if ((tag != 1 && tag != 2) || blockId < 0 || blockId >= static_cast<int>(cargoCounts.size())) return;
  // The outer max turns a negative room, or a negative count, into 0. Asking for 25 with 290 of
  // 300 held adds 10, and the other 15 are dropped without a report, so a caller that needs them
  // all must ask isCanAddCargos first.
  const int added = std::max(0, std::min(count, isCanAddCargos(blockId, count)));
  if (added == 0) return;
  cargoCounts[static_cast<size_t>(blockId)] =
      clampedSum(static_cast<long long>(cargoCounts[blockId]) + added);
  // The total moves by the same amount as the count; the room of the next add is computed from it.
  updateStoreCount(tag, added);
}

// Each id goes through the single add, which updates the total before the next id is tried. With
// 10 units of solid room and 8 units each of solid ids 3 and 5, id 3 gets 8 and id 5 gets 2.
void StationStore::addCargos(const std::vector<int>& counts) {
  const size_t n = std::min(counts.size(), cargoCounts.size());
  for (size_t id = 0; id < n; ++id)
    if (counts[id] >= 1) addCargos(static_cast<int>(id), counts[id]);
}

bool StationStore::IsContainCargo(int blockId, int count) const {
  // An id outside the array counts as holding nothing, so only a request for 0 or less is met.
  if (blockId < 0 || blockId >= static_cast<int>(cargoCounts.size())) return count <= 0;
  return cargoCounts[static_cast<size_t>(blockId)] >= count;
}

// Each row is compared with the full count on its own, so a list should name a block id once for
// the answer to cover its sum.
bool StationStore::IsContainCargo(const CargoRows& rows) const {
  return std::all_of(rows.begin(), rows.end(), [&](const auto& r) { return IsContainCargo(r[0], r[1]); });
}

void StationStore::removeCargos(int blockId, int count) {
  if (blockId < 0 || blockId >= static_cast<int>(cargoCounts.size()) || count <= 0) return;
  int& held = cargoCounts[static_cast<size_t>(blockId)];
  // Removing 8 when 5 are held takes 5, and the total falls by 5.
  const int removed = std::min(held, count);
  if (removed <= 0) return;
  held -= removed;
  updateStoreCount(storeTag(blockId), -removed);
}

void StationStore::removeCargos(const CargoRows& rows) {
  for (const auto& r : rows) {
    // Ids outside the array are skipped; for the others the count and its total change together.
    if (r[0] < 0 || r[0] >= static_cast<int>(cargoCounts.size())) continue;
    cargoCounts[static_cast<size_t>(r[0])] -= r[1];
    updateStoreCount(storeTag(r[0]), -r[1]);
  }
}

// Recounts both totals from cargoCounts, which is needed after the array is replaced as a whole.
// The adds and removes keep the totals current with the overload below.
void StationStore::updateStoreCount() {
  long long soild = 0, liquid = 0;
  for (size_t id = 0; id < cargoCounts.size(); ++id) {
    const int tag = storeTag(static_cast<int>(id));
    if (tag == 1) soild += cargoCounts[id];
    if (tag == 2) liquid += cargoCounts[id];
  }
  soildCount = clampedSum(soild);
  liquidCount = clampedSum(liquid);
}

// The count is signed, and a tag of 0 changes neither total.
void StationStore::updateStoreCount(int tag, int count) {
  if (tag == 2) liquidCount = clampedSum(static_cast<long long>(liquidCount) + count);
  if (tag == 1) soildCount = clampedSum(static_cast<long long>(soildCount) + count);
}

void StationStore::addStore(int soild, int liquid, int power) {
  canStoreSoild += soild;
  canStoreLiquid += liquid;
  canStorePower += power;
}

void StationStore::decStore(int soild, int liquid, int power) { addStore(-soild, -liquid, -power); }

// ---- StationInfo ----

std::string StationInfo::thumbnailPathOf(int id) {
  return GamePath::worldThumbnailFolder + "station" + std::to_string(id) + ".sthu";
}

StationInfo::StationInfo(const StationRecord& entry, int blockCount, const BlocksManager* registry) {
  blocksManager = registry;
  isDefaultExit = entry.isDefaultExit;
  name = entry.name;
  id = entry.id;
  // The flag comes from the stored main id, not from the entry.
  m_isMainStation = id == ISecretLoad::mainStationId;
  CargoRecord cargo = ISecretLoad::loadCargo(id, blockCount);
  storePower = cargo.powerCount;
  cargoCounts = std::move(cargo.cargoCounts);
  // The registry and the counts must both be set by now: without the registry every tag is 0 and
  // both totals would come out 0.
  updateStoreCount();
  addStore(kBaseSoild, kBaseLiquid, 0);
  for (const StationComponentRecord& c : entry.components)
    if (const ComponentRow* row = componentRow(c.componentId))
      addStore(row->canStoreSoild, row->canStoreLiquid, row->canStorePower);
  thumbnailPath = thumbnailPathOf(id);
}

StationInfo::StationInfo(const Station& station) { updateInfo(station); }

void StationInfo::updateInfo(const Station& station) {
  // Assigns just the store part: capacities, counts, totals, power and the registry pointer. The
  // counts are a copy, so later changes at the station show here only after another updateInfo().
  static_cast<StationStore&>(*this) = static_cast<const StationStore&>(station);
  isDefaultExit = station.isDefaultExit;
  m_isMainStation = station.m_isMainStation;
  name = station.name;
  id = station.id;
  thumbnailSprite = station.thumbnailSprite;
  thumbnailPath = station.thumbnailPath;
}

void StationInfo::saveCargos() const {
  ISecretLoad::saveCargo(id, {.powerCount = storePower, .cargoCounts = cargoCounts});
}

std::shared_ptr<const engine::Sprite> StationInfo::getThumbnailSprite() {
  if (thumbnailSprite) return thumbnailSprite;
  // With the error code a failing file query reads as no file instead of throwing. Nothing is
  // cached on failure, so the next call tries again.
  std::error_code ec;
  if (thumbnailPath.empty() || !std::filesystem::is_regular_file(thumbnailPath, ec)) return nullptr;
  if (std::shared_ptr<engine::Texture2D> texture = engine::Texture2D::fromFile(thumbnailPath))
    thumbnailSprite = std::make_shared<const engine::Sprite>(engine::Sprite::whole(texture));
  return thumbnailSprite;
}

// Compares with the main id at the time of the call, whereas m_isMainStation keeps the value from
// when this object was filled.
bool StationInfo::isMainStation() const { return id == ISecretLoad::mainStationId; }

}  // namespace game
