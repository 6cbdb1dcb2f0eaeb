// KeyBindings: named actions ("Turn left", "Fire") bound to keys by name (Input's lower-case SDL
// names). The defaults are a built-in document; the player's changes live in a file of the data
// folder that holds only the actions whose keys differ from the defaults, so a default changed in
// a later version still reaches every action the player never rebound.
//
//   defaults  {"reserved": ["escape"],
//              "actions": [{"name": "Turn left", "keys": ["a", "left"]}, ...]}
//   player    {"Turn left": ["j"], "Fire": []}          (an empty list: the action has no key)
//
// An action is held while any of its keys is down, pressed in the frame it becomes held and
// released in the frame it stops being held; an action with no key (or no such action) is never
// any of the three. Reserved keys belong to the game itself and no action can take them.
#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Input;

class KeyBindings {
 public:
  static constexpr const char* kDefaultsResource = "Input/bindings";
  static constexpr const char* kPlayerFile = "bindings.json";

  // The defaults from `defaults` (the document above), then the player's file, read now; a
  // missing file changes nothing, an unreadable one is kept aside as "<file>.bad".
  KeyBindings(const nlohmann::ordered_json& defaults, std::filesystem::path playerFile);
  // The game's bindings: the built-in defaults and the player's file in the data folder (made
  // again when the data or resources folder changes).
  static KeyBindings& shared();

  const std::vector<std::string>& actions() const { return order_; }  // the defaults' order
  bool hasAction(std::string_view action) const { return find(action) != nullptr; }
  // Empty for an action without keys and for an unknown one.
  std::vector<std::string> keys(std::string_view action) const;
  std::vector<std::string> defaultKeys(std::string_view action) const;
  bool isReserved(std::string_view key) const;

  bool held(std::string_view action, const Input& input) const;
  bool pressed(std::string_view action, const Input& input) const;
  bool released(std::string_view action, const Input& input) const;
  // The same through the current Runtime's input.
  bool held(std::string_view action) const;
  bool pressed(std::string_view action) const;
  bool released(std::string_view action) const;

  // Rebinding (the control settings screen). Names are taken in any case; a key given twice
  // counts once. False, changing nothing, for an unknown action or a reserved key.
  bool setKeys(std::string_view action, const std::vector<std::string>& keys);
  bool bindKey(std::string_view action, std::string_view key);    // adds one key
  bool unbindKey(std::string_view action, std::string_view key);  // false when it was not bound
  bool reset(std::string_view action);                            // back to the default keys
  void resetAll();
  // Writes the player's file atomically; false (with a log line) when it could not, the old file
  // then stays as it was.
  bool save() const;
  const std::filesystem::path& playerFile() const { return playerFile_; }

 private:
  struct Action {
    std::string name;
    std::vector<std::string> keys, defaults;
  };
  const Action* find(std::string_view action) const;
  Action* find(std::string_view action);
  // Normalised, without repeats and empty names; false when one is reserved.
  bool clean(const std::vector<std::string>& in, std::vector<std::string>& out) const;
  void loadPlayerFile();
  bool wasHeld(const Action& a, const Input& input) const;

  std::vector<Action> actions_;
  std::vector<std::string> order_;
  std::vector<std::string> reserved_;
  std::filesystem::path playerFile_;
};

}  // namespace engine
