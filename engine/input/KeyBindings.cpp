/*
 * Maps named actions to lists of keys and answers whether an action is held, pressed or released.
 * The constructor reads the reserved keys, then the default actions, and finally lays the player's
 * file over them. Each key list, from defaults, file or caller, passes through the same cleaning,
 * so stored names are lower case, unique and not reserved. Queries look the action up and combine
 * the states of its keys from an Input. Changes stay in memory until they are saved.
 */
#include "engine/input/KeyBindings.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Resources.h"

namespace engine {

namespace {

// The strings of a JSON list; false when it is not a list of strings.
bool stringList(const nlohmann::ordered_json& j, std::vector<std::string>& out) {
  // On failure the output may hold part of the list, so use it only when the result is true. An
  // empty list is valid.
  if (!j.is_array()) return false;
  out.clear();
  for (const auto& e : j) {
    if (!e.is_string()) return false;
    out.push_back(e.get<std::string>());
  }
  return true;
}

}  // namespace

KeyBindings::KeyBindings(const nlohmann::ordered_json& defaults, std::filesystem::path playerFile)
    : playerFile_(std::move(playerFile)) {
  std::vector<std::string> reserved;
  // Reserved keys must be known before the actions are read, because clean checks against them.
  if (defaults.is_object() && defaults.contains("reserved") && stringList(defaults["reserved"], reserved))
    for (const std::string& k : reserved) reserved_.push_back(normalizeKeyName(k));
  // Anything that isn't an object takes the end iterator and so ends in the error below, with no
  // actions and the player's file unread.
  const auto list = defaults.is_object() ? defaults.find("actions") : defaults.end();
  if (list == defaults.end() || !list->is_array()) {
    Log::error("key bindings: the defaults have no \"actions\" list");
    return;
  }
  for (const auto& a : *list) {
    std::vector<std::string> keys;
    if (!a.is_object() || !a.contains("name") || !a["name"].is_string() || !a.contains("keys") ||
        !stringList(a["keys"], keys)) {
      Log::error("key bindings: a default action needs a \"name\" and a list of \"keys\"; left out");
      continue;
    }
    const std::string name = a["name"].get<std::string>();
    Action action{.name = name};
    // The keys are stored cleaned, so ["W", "w"] becomes ["w"]. One reserved key drops the whole
    // action, and for a repeated name the first entry stays.
    if (find(name) || !clean(keys, action.defaults)) {
      Log::error("key bindings: default action \"" + name + "\" repeated or on a reserved key; left out");
      continue;
    }
    action.keys = action.defaults;
    actions_.push_back(std::move(action));
    order_.push_back(name);
  }
  // Comes last, since the file can only change actions that already exist.
  loadPlayerFile();
}

KeyBindings& KeyBindings::shared() {
  static std::unique_ptr<KeyBindings> bindings;
  static std::filesystem::path resources;
  const std::filesystem::path file = platform::persistentDataPath() / kPlayerFile;
  const std::filesystem::path here = platform::resourcesPath();
  // Built on first use and again when either folder changes. A rebuild destroys the old object
  // along with its unsaved changes, so call shared() each time instead of keeping the reference.
  if (!bindings || bindings->playerFile() != file || resources != here) {
    const auto defaults = Resources::json(kDefaultsResource);
    bindings = std::make_unique<KeyBindings>(defaults ? defaults->json : nlohmann::ordered_json(), file);
    resources = here;
  }
  return *bindings;
}

void KeyBindings::loadPlayerFile() {
  std::ifstream in(playerFile_, std::ios::binary);
  // Without a readable file the defaults simply stay in force.
  if (!in) return;
  std::ostringstream s;
  s << in.rdbuf();
  // Closed before the rename below, which Windows refuses for a file opened this way.
  in.close();
  // With exceptions turned off, broken JSON gives a discarded value, which is not an object and
  // takes the same path as a wrong top-level type.
  const auto parsed = nlohmann::ordered_json::parse(s.str(), nullptr, false);
  if (!parsed.is_object()) {
    // Kept for the player instead of being overwritten by the next save.
    std::filesystem::path aside = playerFile_;
    aside += ".bad";
    std::error_code ec;
    std::filesystem::rename(playerFile_, aside, ec);
    Log::error(playerFile_.string() + ": not a key-binding file; kept as " + aside.filename().string() +
               ", the default keys apply");
    return;
  }
  for (const auto& [name, value] : parsed.items()) {
    Action* a = find(name);
    std::vector<std::string> keys, cleaned;
    // Each binding is judged alone: a bad one keeps its default keys and the rest still load. An
    // empty list passes and leaves the action without keys.
    if (!a || !stringList(value, keys) || !clean(keys, cleaned)) {
      Log::warning(playerFile_.string() + ": binding \"" + name +
                   "\" left out (no such action, or bad keys)");
      continue;
    }
    a->keys = std::move(cleaned);
  }
}

const KeyBindings::Action* KeyBindings::find(std::string_view action) const {
  for (const Action& a : actions_)
    if (a.name == action) return &a;
  return nullptr;
}

KeyBindings::Action* KeyBindings::find(std::string_view action) {
  // Reuses the const search. The cast only removes the const added by as_const, as this overload
  // runs on a non-const object.
  return const_cast<Action*>(std::as_const(*this).find(action));
}

bool KeyBindings::isReserved(std::string_view key) const {
  return std::find(reserved_.begin(), reserved_.end(), normalizeKeyName(key)) != reserved_.end();
}

// Keeps the order of first appearance and skips empty names. A reserved key fails the whole list
// and may leave the output half filled, so callers use it only on true.
bool KeyBindings::clean(const std::vector<std::string>& in, std::vector<std::string>& out) const {
  out.clear();
  for (const std::string& k : in) {
    std::string n = normalizeKeyName(k);
    if (n.empty()) continue;
    if (isReserved(n)) return false;
    if (std::find(out.begin(), out.end(), n) == out.end()) out.push_back(std::move(n));
  }
  return true;
}

std::vector<std::string> KeyBindings::keys(std::string_view action) const {
  const Action* a = find(action);
  return a ? a->keys : std::vector<std::string>{};
}

std::vector<std::string> KeyBindings::defaultKeys(std::string_view action) const {
  const Action* a = find(action);
  return a ? a->defaults : std::vector<std::string>{};
}

bool KeyBindings::held(std::string_view action, const Input& input) const {
  const Action* a = find(action);
  return a && std::any_of(a->keys.begin(), a->keys.end(), [&](const std::string& k) { return input.key(k); });
}

// Down in the previous frame: still down without having gone down now, or gone up now.
bool KeyBindings::wasHeld(const Action& a, const Input& input) const {
  // Input offers no direct query for the previous frame, so it is worked out from the edges, over
  // the keys bound now. A key that was already held when it got bound therefore counts as held
  // before and causes no press.
  return std::any_of(a.keys.begin(), a.keys.end(), [&](const std::string& k) {
    return input.keyUp(k) || (input.key(k) && !input.keyDown(k));
  });
}

bool KeyBindings::pressed(std::string_view action, const Input& input) const {
  const Action* a = find(action);
  // Works on the action, not on single keys. With "w" and "up" bound, pressing "up" while "w" is
  // held is no new press, and letting go of "w" while "up" stays down is no release. Swapping one
  // for the other within a frame gives neither.
  return a && held(action, input) && !wasHeld(*a, input);
}

bool KeyBindings::released(std::string_view action, const Input& input) const {
  const Action* a = find(action);
  return a && !held(action, input) && wasHeld(*a, input);
}

bool KeyBindings::held(std::string_view action) const { return held(action, Runtime::current().input()); }
bool KeyBindings::pressed(std::string_view action) const {
  return pressed(action, Runtime::current().input());
}
bool KeyBindings::released(std::string_view action) const {
  return released(action, Runtime::current().input());
}

bool KeyBindings::setKeys(std::string_view action, const std::vector<std::string>& keys) {
  Action* a = find(action);
  std::vector<std::string> cleaned;
  // The new list is cleaned into a separate vector first, so a refused one leaves the old keys in
  // place. An empty list unbinds the action.
  if (!a || !clean(keys, cleaned)) return false;
  a->keys = std::move(cleaned);
  return true;
}

bool KeyBindings::bindKey(std::string_view action, std::string_view key) {
  const Action* a = find(action);
  if (!a) return false;
  std::vector<std::string> keys = a->keys;
  keys.emplace_back(key);
  // setKeys checks the extended copy, so a reserved key changes nothing and returns false, while a
  // key already bound is folded away and returns true.
  return setKeys(action, keys);
}

bool KeyBindings::unbindKey(std::string_view action, std::string_view key) {
  Action* a = find(action);
  if (!a) return false;
  // Stored keys are lower case, so the argument must be brought to the same form to match.
  const auto it = std::find(a->keys.begin(), a->keys.end(), normalizeKeyName(key));
  if (it == a->keys.end()) return false;
  a->keys.erase(it);
  return true;
}

bool KeyBindings::reset(std::string_view action) {
  Action* a = find(action);
  if (!a) return false;
  a->keys = a->defaults;
  return true;
}

void KeyBindings::resetAll() {
  for (Action& a : actions_) a.keys = a.defaults;
}

bool KeyBindings::save() const {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  // Only lists that differ from the defaults are written, so the other actions follow later
  // changes of the defaults. Order counts: ["up", "w"] differs from ["w", "up"]. With nothing
  // changed an empty object is still written, or bindings reset by the player would return from
  // the old file.
  for (const Action& a : actions_)
    if (a.keys != a.defaults) out[a.name] = a.keys;
  std::error_code ec;
  // The error code is not looked at, because a folder that can't be made shows up as a failed
  // write below.
  std::filesystem::create_directories(playerFile_.parent_path(), ec);
  if (platform::writeFileAtomically(playerFile_, out.dump(1))) return true;
  Log::error("key bindings: " + playerFile_.string() + " could not be written");
  return false;
}

}  // namespace engine
