/*
 * Backs the C function table a mod's code module calls into. Each table entry is a captureless
 * lambda that turns the context pointer back into its ModHost and forwards to a member, so the
 * module needs no C++ type of the game's. A block takes two calls: getUnuserId draws an id from
 * the stored map and notes it in givenIds_, then registerBlock accepts only that id and name pair.
 * A part takes one call, which draws the id and registers the part together. Refusals are logged
 * with the mod's name and come back as -1 or 0.
 */
#include "game/ModManager/ModHost.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "game/Blocks/BlockIdTable.h"
#include "game/Blocks/BlocksManager.h"
#include "game/Dparts/DpartsManager.h"
#include "game/ModManager/ModBlock.h"
#include "game/ModManager/ModIds.h"
#include "game/ModManager/ModLoader.h"
#include "game/Utils/Log/Log.h"

namespace game {

namespace {

// Building a std::string from a null pointer is undefined, so a null C text becomes an empty one
// here.
std::string text(const char* s) { return s ? s : ""; }

ModHost& hostOf(void* context) { return *static_cast<ModHost*>(context); }

// True when none of the block's float constants is a NaN or an infinity. The price is an int and
// needs no test.
bool finite(const SubModBlock& b) {
  const float values[] = {b.color[0],       b.color[1],     b.color[2],     b.density,
                          b.transmissivity, b.heatCapacity, b.meltingPoint, b.maxPress};
  return std::all_of(std::begin(values), std::end(values), [](float v) { return std::isfinite(v); });
}

}  // namespace

// api_ holds this host's address and a pointer into mod_, which is why the host cannot be copied.
// mod_ is declared before api_, so its text exists by the time the table takes its c_str().
ModHost::ModHost(std::string mod, ModIds& ids) : mod_(std::move(mod)), ids_(ids) {
  api_ = SubModHost{
      .version = SUB_MOD_API_VERSION,
      .context = this,
      .modName = mod_.c_str(),
      .getUnuserId = [](void* c, const char* name) { return hostOf(c).getUnuserId(text(name)); },
      .registerBlock = [](void* c, int id,
                          const SubModBlock* block) { return hostOf(c).registerBlock(id, block); },
      .registerDPart = [](void* c, const char* name,
                          const char* card) { return hostOf(c).registerDPart(text(name), card); },
      .log =
          [](void* c, int level, const char* line) {
            // A level outside the three known ones is pulled to the nearest: 7 is logged as 2, -3
            // as 0.
            Log::input().write(std::clamp(level, 0, 2), "mod " + hostOf(c).mod() + ": " + text(line));
          },
  };
}

int ModHost::getUnuserId(const std::string& name) {
  if (!ModLoader::isSafeName(name)) {
    Log::input().warn("mod " + mod_ + ": block name \"" + name + "\" refused");
    return -1;
  }
  // This lookup must come before the registry test below: once the type is registered its id
  // counts as occupied, and asking again for the same name would be refused.
  if (auto it = givenIds_.find(name); it != givenIds_.end()) return it->second;
  BlocksManager& registry = BlocksManager::get();
  // The "<mod>/" prefix lets two mods use the same block name and still get separate ids.
  const int id = ids_.blockId(mod_ + "/" + name, registry.getIdStack());
  // A stored id is only ever one a mod type got; an edited file must not reach a built-in type.
  if (id < kBuiltInBlockCount || id >= BlocksManager::MAX_BLOCK_ID || registry.getBlockById(id)) {
    Log::input().warn("mod " + mod_ + ": no block id for " + name);
    return -1;
  }
  givenIds_[name] = id;
  return id;
}

int ModHost::registerBlock(int id, const SubModBlock* block) {
  const std::string name = block ? text(block->name) : "";
  auto given = givenIds_.find(name);
  BlocksManager& registry = BlocksManager::get();
  // The order matters: a null block is caught first, so finite() may dereference it last. An empty
  // name ends at the second test, because getUnuserId refuses empty names and so never notes one.
  // An id remembered from an earlier load is refused there too, as each load starts with a fresh
  // host.
  const std::string fault = !block ? "no description"
                            : given == givenIds_.end() || given->second != id
                                ? "an id getUnuserId did not give"
                            : registry.getBlockById(id)      ? "an id already taken"
                            : registry.findBlockByName(name) ? "a name already taken"
                            : !finite(*block)                ? "a constant that is no number"
                                                             : "";
  if (!fault.empty()) {
    Log::input().warn("mod " + mod_ + ": block " + name + " refused: " + fault);
    return 0;
  }
  auto spec = std::make_shared<ModBlockSpec>();
  spec->modName = mod_;
  spec->type.blockName = name;
  spec->type.attributeCardName = block->card ? block->card : "null";
  spec->type.price = block->price;
  spec->type.thumbnailColor = {block->color[0], block->color[1], block->color[2], 1.0f};
  spec->type.meltingPoint = block->meltingPoint;
  spec->type.maxPress = block->maxPress;
  spec->density = block->density;
  spec->transmissivity = block->transmissivity;
  spec->heatCapacity = block->heatCapacity;
  // Both a null and an empty text become "null", the name that stands for melting into air.
  spec->meltsInto = block->meltsInto && *block->meltsInto ? block->meltsInto : "null";
  return registry.registerBlock(ModSolidBlock(spec, id, nullptr, {})) ? 1 : 0;
}

int ModHost::registerDPart(const std::string& name, const char* card) {
  if (!ModLoader::isSafeName(name)) {
    Log::input().warn("mod " + mod_ + ": part name \"" + name + "\" refused");
    return -1;
  }
  DpartsManager& catalogue = DpartsManager::get();
  // The id comes from the stored map, so after a reload the same part asks for the same id and
  // meets its earlier registration below.
  const int id = ids_.dpartId(mod_ + "/" + name, catalogue.getBlockCount());
  // The catalogue lives through reloads: a part registered before keeps its template.
  if (Dpart* held = catalogue.getDPartById(id)) {
    // Mod flag, mod name and part name must all match before an occupied id counts as this part's
    // own; otherwise the id belongs to something else and the part is refused.
    if (held->isMod && held->getModInfo()->name == mod_ && held->getName() == name) return id;
    Log::input().warn("mod " + mod_ + ": part " + name + " refused: id " + std::to_string(id) + " is taken");
    return -1;
  }
  // Reached when the id is free but lies in the built-in range, which a stored number can do; mod
  // parts stay out of that range.
  if (id < DpartsManager::BUILTIN_DPART_COUNT) {
    Log::input().warn("mod " + mod_ + ": part " + name + " refused: id " + std::to_string(id));
    return -1;
  }
  auto part = std::make_unique<Dpart>(id, nullptr);
  // info is set once the module's initialize has described the mod. Without it, the part gets a
  // description holding only the mod's name.
  part->initDpart(name, card ? card : "null", info ? info : std::make_shared<ModInfo>(ModInfo{.name = mod_}));
  return catalogue.registerDPart(std::move(part)) ? id : -1;
}

}  // namespace game
