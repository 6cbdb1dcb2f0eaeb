/*
 * Exercises the table that maps named actions to keys, from JSON defaults through rebinding to the
 * player's file on disk. Key changes go into an Input with setKey and take effect at beginFrame,
 * after which the bindings are asked about an action by name. Tests that build their own bindings
 * keep the file in a temporary directory, so nothing saved by one reaches another. The last test
 * asks Input itself which keys went down.
 */
#include "engine/input/KeyBindings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/input/Input.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

using engine::Input;
using engine::KeyBindings;
using Json = nlohmann::ordered_json;

// One action with two keys, one with a single key and one with none. Each call parses a fresh
// value, so a test may edit its copy without touching the others.
Json defaults() {
  return Json::parse(R"({ "reserved": ["Escape"],
    "actions": [ { "name": "Turn left", "keys": ["a", "Left"] },
                 { "name": "Fire", "keys": ["space"] },
                 { "name": "Switch weapon", "keys": [] } ] })");
}

// A file that cannot be opened gives an empty string, not an error; Json::parse then throws on it.
std::string readFile(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The temporary stream closes at the end of the statement, so the text is written out before the
// caller opens the file again.
void writeFile(const std::filesystem::path& p, const std::string& text) { std::ofstream(p) << text; }

TEST(KeyBindings, AnActionIsHeldWhileAnyOfItsKeysIsDownAndChangesStateOnlyAtItsEdges) {
  testing_support::TempDir dir;
  // No file exists at this path yet, so the defaults alone are in force.
  const KeyBindings bindings(defaults(), dir.path() / "bindings.json");
  // Each step: keys put down (+) or let go (-) before the frame, then what the action reads.
  struct Step {
    std::vector<std::pair<const char*, bool>> keys;
    bool held, pressed, released;
  } steps[] = {
      {{{"a", true}}, true, true, false},                      // first key down
      {{}, true, false, false},                                // still down
      {{{"left", true}}, true, false, false},                  // a second key while held: no new press
      {{{"a", false}}, true, false, false},                    // one of two let go: still held
      {{{"left", false}}, false, false, true},                 // the last one let go
      {{}, false, false, false},                               //
      {{{"LEFT", true}, {"LEFT", false}}, true, true, false},  // a tap inside one frame
      {{}, false, false, true},                                // shows as let go in the next
  };
  Input input;
  for (size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE(i);
    // Changes must go in before beginFrame, which turns them into the edges of this frame. The
    // table writes the key as "left" and "LEFT" where the defaults have "Left": case makes no
    // difference.
    for (auto [key, down] : steps[i].keys) input.setKey(key, down);
    input.beginFrame();
    EXPECT_EQ(bindings.held("Turn left", input), steps[i].held);
    EXPECT_EQ(bindings.pressed("Turn left", input), steps[i].pressed);
    EXPECT_EQ(bindings.released("Turn left", input), steps[i].released);
  }
}

TEST(KeyBindings, AnActionWithoutKeysOrWithoutANameIsNeverHeldPressedOrReleased) {
  testing_support::TempDir dir;
  KeyBindings bindings(defaults(), dir.path() / "bindings.json");
  // An empty list is a valid binding, so Fire loses its space key and the call still succeeds.
  ASSERT_TRUE(bindings.setKeys("Fire", {}));
  Input input;
  // The empty key name goes down too: it must not match an action that has no keys or no name.
  for (const char* k : {"a", "left", "space", "tab", "escape", ""}) input.setKey(k, true);
  input.beginFrame();
  for (const char* action : {"Fire", "Switch weapon", "No such action", ""}) {
    SCOPED_TRACE(action);
    EXPECT_FALSE(bindings.held(action, input));
    EXPECT_FALSE(bindings.pressed(action, input));
    // A release can only be seen when keys go up, so they are let go for one frame. They are then
    // pressed again, giving the next action a fresh down edge; without it the check of pressed
    // would pass for keys merely staying down.
    for (const char* k : {"a", "left", "space", "tab", "escape", ""}) input.setKey(k, false);
    input.beginFrame();
    EXPECT_FALSE(bindings.released(action, input));
    for (const char* k : {"a", "left", "space", "tab", "escape", ""}) input.setKey(k, true);
    input.beginFrame();
  }
}

TEST(KeyBindings, RebindingChecksItsKeysAndTheGameKeepsItsReservedOnes) {
  testing_support::TempDir dir;
  KeyBindings bindings(defaults(), dir.path() / "bindings.json");
  EXPECT_EQ(bindings.keys("Turn left"), (std::vector<std::string>{"a", "left"}));  // names lower case
  // Four names become two: "J" and "j" are one key in lower case, and the empty name is dropped.
  EXPECT_TRUE(bindings.setKeys("Turn left", {"J", "j", "", "Keypad 4"}));
  EXPECT_EQ(bindings.keys("Turn left"), (std::vector<std::string>{"j", "keypad 4"}));
  // All or nothing: "h" alone would be accepted, but the reserved key beside it makes the whole
  // call fail.
  EXPECT_FALSE(bindings.setKeys("Turn left", {"h", "escape"}));  // reserved: nothing changes
  EXPECT_FALSE(bindings.bindKey("Fire", "ESCAPE"));
  EXPECT_FALSE(bindings.setKeys("Dance", {"h"}));
  EXPECT_EQ(bindings.keys("Turn left"), (std::vector<std::string>{"j", "keypad 4"}));
  EXPECT_TRUE(bindings.bindKey("Fire", "Return"));
  EXPECT_TRUE(bindings.bindKey("Fire", "return"));  // already bound: still once
  EXPECT_EQ(bindings.keys("Fire"), (std::vector<std::string>{"space", "return"}));
  EXPECT_TRUE(bindings.unbindKey("Fire", "SPACE"));
  // The line above already took the key out, and removing a key that is not bound reports false.
  EXPECT_FALSE(bindings.unbindKey("Fire", "space"));
  EXPECT_TRUE(bindings.reset("Turn left"));
  EXPECT_EQ(bindings.keys("Turn left"), bindings.defaultKeys("Turn left"));
  bindings.resetAll();
  // Fire held only "return" by now, so the reset both drops that and brings "space" back.
  EXPECT_EQ(bindings.keys("Fire"), (std::vector<std::string>{"space"}));
  EXPECT_EQ(bindings.actions(), (std::vector<std::string>{"Turn left", "Fire", "Switch weapon"}));
}

TEST(KeyBindings, ThePlayersFileKeepsOnlyWhatDiffersSoNewDefaultsReachUntouchedActions) {
  testing_support::TempDir dir;
  const auto file = dir.path() / "bindings.json";
  {
    KeyBindings bindings(defaults(), file);
    bindings.setKeys("Turn left", {"j"});
    bindings.setKeys("Fire", {});
    bindings.setKeys("Switch weapon", {});  // as the default: not stored
    ASSERT_TRUE(bindings.save());
  }
  // Fire's empty list has to be stored: without the entry, the default "space" would come back at
  // the next load.
  EXPECT_EQ(Json::parse(readFile(file)), Json::parse(R"({"Turn left": ["j"], "Fire": []})"));
  Json later = defaults();
  later["actions"][2]["keys"] = Json::array({"tab"});  // a later version binds it
  const KeyBindings again(later, file);
  // The file has no entry for "Switch weapon", so that action follows the new default, while the
  // two stored ones keep the player's choice.
  EXPECT_EQ(again.keys("Turn left"), (std::vector<std::string>{"j"}));
  EXPECT_TRUE(again.keys("Fire").empty());
  EXPECT_EQ(again.keys("Switch weapon"), (std::vector<std::string>{"tab"}));
}

TEST(KeyBindings, ABadPlayersFileNeverCostsTheDefaultsOrTheGoodEntries) {
  // Damage to the whole file and damage to one entry are told apart by keptAside. Text that does
  // not parse to an object leaves a ".bad" file and the defaults; a bad entry costs only itself,
  // so a string in place of a list leaves "Turn left" on its defaults while Fire still takes "f".
  struct Case {
    const char* name;
    const char* text;
    std::vector<std::string> turnLeft, fire;
    bool keptAside;
  } cases[] = {
      {"not JSON", "{\"Turn left\": [\"j\"", {"a", "left"}, {"space"}, true},
      {"not an object", "[\"j\"]", {"a", "left"}, {"space"}, true},
      {"one bad entry", R"({"Turn left": "j", "Fire": ["f"]})", {"a", "left"}, {"f"}, false},
      {"a number key", R"({"Turn left": [4], "Fire": ["f"]})", {"a", "left"}, {"f"}, false},
      {"a reserved key", R"({"Turn left": ["escape"], "Fire": ["f"]})", {"a", "left"}, {"f"}, false},
      {"an action no longer there", R"({"Dance": ["h"], "Fire": ["f"]})", {"a", "left"}, {"f"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::TempDir dir;
    const auto file = dir.path() / "bindings.json";
    writeFile(file, c.text);
    // Capturing starts before the bindings are built, because the constructor reads the file and
    // logs what it finds wrong.
    testing_support::LogCapture log;
    const KeyBindings bindings(defaults(), file);
    EXPECT_EQ(bindings.keys("Turn left"), c.turnLeft);
    EXPECT_EQ(bindings.keys("Fire"), c.fire);
    EXPECT_EQ(std::filesystem::exists(dir.path() / "bindings.json.bad"), c.keptAside);
    EXPECT_FALSE(log.lines().empty());
  }
}

TEST(KeyBindings, TheBuiltInDefaultsBindEveryActionToKeysAndReserveEscape) {
  testing_support::TempDir dir;
  // No path is passed here, yet the player's file is expected inside dir, so dir is made first.
  const KeyBindings& shared = KeyBindings::shared();
  EXPECT_EQ(shared.playerFile(), dir.path() / KeyBindings::kPlayerFile);
  ASSERT_FALSE(shared.actions().empty());
  EXPECT_TRUE(shared.isReserved("escape"));
  for (const std::string& a : shared.actions()) EXPECT_FALSE(shared.keys(a).empty()) << a;
}

TEST(KeyBindings, KeysDownListsWhatWentDownThisFrameForARebindingPanel) {
  Input input;
  input.setKey("b", true);
  input.setKey("A", true);
  input.beginFrame();
  // The list is in lower case and sorted, not in the order of the presses: "b" was set before "A".
  EXPECT_EQ(input.keysDown(), (std::vector<std::string>{"a", "b"}));
  input.setKey("c", true);
  input.beginFrame();
  // The keys a and b are still down but went down a frame earlier, so only c is listed.
  EXPECT_EQ(input.keysDown(), (std::vector<std::string>{"c"}));
  input.beginFrame();
  EXPECT_TRUE(input.keysDown().empty());
}

}  // namespace
