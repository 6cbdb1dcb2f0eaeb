// Every key the game can show has a text in every language: keys in the code (lookups, toasts
// and the other calls that translate their argument, translated fields set in code), keys in
// the scene and template documents (ILangText labels, translated widget fields) and the names
// the block registry and the part catalogue show.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>

#include "game/Blocks/BlocksManager.h"
#include "game/Blocks/SolidBlocks/SolidBlock.h"
#include "game/Dparts/Dpart.h"
#include "game/Dparts/DpartsManager.h"
#include "game/GamePath.h"
#include "game/GameSetting.h"
#include "game/Pooler/Career/ISecretLoad.h"
#include "game/Utils/IUtils.h"
#include "game/Utils/Lang/ILang.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestPaths.h"

using namespace game;
namespace fs = std::filesystem;

namespace {

// One shown key, the table it is looked up in and the place it was found. The place is used in
// failure messages.
struct Use {
  std::string key, table, where;
  friend bool operator<(const Use& a, const Use& b) {
    // `where` is left out of the order, so a set holds one entry per key and table. If two files
    // show "Saved" from "menu", the first one inserted stays and names the place.
    return std::tie(a.key, a.table) < std::tie(b.key, b.table);
  }
};

// A file that cannot be opened reads as an empty string, which the scanners treat as text without
// keys.
std::string readText(const fs::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), {}};
}

// ---- code ----

const std::string kLiteral = R"re("((?:[^"\\]|\\.)*)")re";

// The text of the call argument starting at `at`, up to its comma or closing parenthesis.
std::string argumentAt(const std::string& text, size_t& at) {
  // `depth` counts brackets opened inside the argument, and `quoted` hides brackets and commas
  // that are part of a string literal. When the loop stops, `at` rests on the delimiter, so the
  // caller can tell a comma from the end of the call.
  int depth = 0;
  bool quoted = false;
  const size_t begin = at;
  for (; at < text.size(); ++at) {
    const char c = text[at];
    if (quoted) {
      // The character after a backslash is skipped, so an escaped quote does not end the literal.
      if (c == '\\')
        ++at;
      else if (c == '"')
        quoted = false;
    } else if (c == '"') {
      quoted = true;
    } else if (c == '(' || c == '{' || c == '[') {
      ++depth;
    } else if (c == ')' || c == '}' || c == ']') {
      // The test uses the value before the decrement: a closing bracket met at depth 0 belongs to
      // the call itself and ends the argument.
      if (depth-- == 0) break;
    } else if (c == ',' && depth == 0) {
      // Commas inside nested brackets do not split. For `f(a, b), c` the argument is `f(a, b)`,
      // since the first comma is met at depth 1.
      break;
    }
  }
  // An unfinished call can leave `at` at or past the end of the text; `substr` clamps the length,
  // and callers compare with `>=`.
  return text.substr(begin, at - begin);
}

// The keys an argument stands for: a literal, either branch of `c ? "a" : "b"`, or a named
// constant. Anything else is built at run time and not checked here.
std::vector<std::string> keysOf(std::string arg, const std::map<std::string, std::string>& constants) {
  // Each pattern must match the whole argument, so `"heatMap_" + n` is not mistaken for the
  // literal "heatMap_". Captured keys stay as spelled in the source, with escapes not decoded.
  static const std::regex literal("^\\s*" + kLiteral + "\\s*$");
  // The condition may hold neither a question mark nor a quote, so nested choices and comparisons
  // with a string do not match. `open ? "Stop" : "Open"` gives both keys, because either can be
  // shown.
  static const std::regex choice("^[^?\"]*\\?\\s*" + kLiteral + "\\s*:\\s*" + kLiteral + "\\s*$");
  // Qualifiers are dropped: `Pooler::kFailKey` is looked up as `kFailKey`. An ordinary variable
  // matches this pattern as well, but is not among the constants and falls through to the empty
  // result.
  static const std::regex name(R"(^\s*(?:\w+::)*(\w+)\s*$)");
  std::smatch m;
  if (std::regex_match(arg, m, literal)) return {m[1]};
  if (std::regex_match(arg, m, choice)) return {m[1], m[2]};
  if (std::regex_match(arg, m, name))
    if (auto it = constants.find(m[1]); it != constants.end()) return {it->second};
  // An empty list means the key is unknown here, and callers skip the call without reporting it.
  return {};
}

// A call whose argument `arg` the game translates in `table` (an empty table: the next
// argument names it, else "menu").
struct Sink {
  const char* name;  // a file without it has no such call
  // The pattern ends with the opening parenthesis, so the end of a match is the start of the first
  // argument.
  const char* call;
  int arg;
  const char* table;
};

// The patterns tell calls of the same name apart. `show(` needs `.` or `->` before it, while
// `toast(` refuses those and any word character, so it matches the free call but not a member or a
// longer name. For `showLabel` the key is the third argument, index 2.
const Sink kSinks[] = {
    {"ILang::get(", R"(\bILang::get\()", 0, ""},
    {"show(", R"((?:->|\.)show\()", 0, "menu"},
    {"showInNextScene(", R"(\bshowInNextScene\()", 0, "menu"},
    {"toast(", R"((?:^|[^>.\w])toast\()", 0, "menu"},
    {"printLang(", R"(\bprintLang\()", 0, "menu"},
    {"addValue(", R"(\baddValue\()", 0, "menu"},
    {"showLabel(", R"(\bshowLabel\()", 2, "menu"},
};

// Translated fields set in code: `valueTure = "Yes"`, `.settingName = "channel"`.
const std::regex kFieldAssign(
    R"(\b(?:valueTure|valueFalse|showString|custom1ButtonName|custom2ButtonName|settingName)\s*=\s*)" +
    kLiteral);

// Maps constant names to their texts without regard to scope. Within one text a repeated name
// keeps its last value.
std::map<std::string, std::string> constantsIn(const std::string& text) {
  static const std::regex constant(R"(constexpr\s+const\s+char\s*\*\s*(\w+)\s*=\s*)" + kLiteral + R"(\s*;)");
  std::map<std::string, std::string> out;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), constant); it != std::sregex_iterator(); ++it)
    out[(*it)[1]] = (*it)[2];
  return out;
}

// Finds the calls listed in `kSinks`, splits their arguments with `argumentAt` and resolves them
// with `keysOf`; translated field assignments are added afterwards. Duplicates are kept, and the
// callers' sets remove them.
std::vector<Use> codeKeys(const std::string& text, const std::string& where,
                          const std::map<std::string, std::string>& constants) {
  std::vector<Use> out;
  for (const Sink& sink : kSinks) {
    // A plain substring search is much cheaper than a regex pass, and it rules out files that
    // cannot match.
    if (text.find(sink.name) == std::string::npos) continue;
    const std::regex call(sink.call);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), call); it != std::sregex_iterator(); ++it) {
      size_t at = static_cast<size_t>(it->position() + it->length());
      std::vector<std::string> args;
      // Reads up to one argument past the key, since that one may name the table. For `arg` 0 the
      // loop stops after two arguments; for `showLabel` with `arg` 2 it stops after four.
      while (at < text.size() && static_cast<int>(args.size()) <= sink.arg + 1) {
        args.push_back(argumentAt(text, at));
        if (at >= text.size() || text[at] == ')') break;
        // Steps over the comma so that the next argument starts behind it.
        ++at;
      }
      // Fewer arguments than the key's position: an overload or a declaration that shows no key.
      if (static_cast<int>(args.size()) <= sink.arg) continue;
      std::string table = sink.table;
      if (table.empty()) {
        // `ILang::get("Saved", "station")` takes "station" from the second argument, while
        // `ILang::get("mode")` has none and uses "menu".
        std::vector<std::string> named = static_cast<int>(args.size()) > sink.arg + 1
                                             ? keysOf(args[sink.arg + 1], constants)
                                             : std::vector<std::string>{"menu"};
        // A variable gives no name and a conditional gives two, so neither settles on one table to
        // check.
        if (named.size() != 1) continue;  // a table chosen at run time
        table = named[0];
      }
      for (std::string& key : keysOf(args[sink.arg], constants)) out.push_back({key, table, where});
    }
  }
  // The quick test looks for ` = "` anywhere in the file before the costlier field pattern runs.
  if (text.find(" = \"") != std::string::npos)
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kFieldAssign); it != std::sregex_iterator();
         ++it)
      out.push_back({(*it)[1], "menu", where});
  return out;
}

// ---- documents ----

void documentKeys(const Json& node, const std::string& where, std::vector<Use>& out) {
  // Walks the whole document depth first. Scalars end the recursion, so labels are found at any
  // nesting of objects and arrays outside `components`.
  if (node.is_array()) {
    for (const Json& e : node) documentKeys(e, where, out);
    return;
  }
  if (!node.is_object()) return;
  // The components of one object are looked at together because a label is split over two of them:
  // `Text` holds the key and `ILangText` the table.
  if (auto comps = node.find("components"); comps != node.end() && comps->is_array()) {
    const Json* langText = nullptr;
    const Json* text = nullptr;
    for (const Json& c : *comps) {
      const std::string type = c.value("type", "");
      // The pointers refer into `comps` and are paired after the loop, so the two components may
      // come in either order.
      if (type == "ILangText") langText = &c;
      if (type == "Text") text = &c;
      // These fields count on a component of any type, as long as they hold a string.
      for (const char* field : {"valueTure", "valueFalse", "showString"})
        if (c.contains(field) && c[field].is_string()) out.push_back({c[field], "menu", where});
      if (type == "IMultValueButton" && c.contains("values"))
        for (const Json& v : c["values"])
          if (v.is_string()) out.push_back({v, "menu", where});
    }
    // A `Text` without an `ILangText` beside it is shown as written and needs no translation. An
    // empty text has no key, and a missing table name means "menu".
    if (langText && text && text->contains("text") && !(*text)["text"].get<std::string>().empty())
      out.push_back({(*text)["text"], langText->value("table", "menu"), where});
  }
  // `components` was handled above, so the walk goes on with the other members, such as
  // `children`.
  for (auto it = node.begin(); it != node.end(); ++it)
    if (it.key() != "components") documentKeys(it.value(), where, out);
}

// ---- the tables ----

class LangTables : public ::testing::Test {
 protected:
  // Returns one language's table from a cache shared by the tests in this process. The map's nodes
  // do not move, so a returned reference stays valid when other tables are added.
  static const Json& table(const std::string& lang, const std::string& name) {
    static std::map<std::string, Json> cache;
    auto [it, fresh] = cache.try_emplace(lang + "/" + name);
    if (fresh) {
      auto text = IUtils::readFromTxt((root() / "resources/Lang" / lang / (name + ".txt")).string());
      // A file that is unreadable, malformed or not an object becomes an empty table. Its keys are
      // then reported as missing instead of ending the run.
      auto json = text ? IUtils::parseJson(*text) : std::nullopt;
      it->second = json && json->is_object() ? *json : Json::object();
    }
    return it->second;
  }
  static fs::path root() { return testing_support::sourceDir(); }
  // Uses a non-fatal check, so one run lists all missing pairs of key and language. It asks
  // whether the key exists; an empty text passes.
  static void expectTexts(const std::set<Use>& uses) {
    for (const std::string& lang : ILang::langList)
      for (const Use& u : uses)
        EXPECT_TRUE(table(lang, u.table).contains(u.key))
            << "\"" << u.key << "\" (table " << u.table << ", " << u.where << ") has no " << lang << " text";
  }
};

// Guards the scanners themselves: if a pattern stopped matching, the tests over the real sources
// would find fewer keys and still pass.
TEST_F(LangTables, TheScannersFindEveryFormOfAShownKey) {
  const std::map<std::string, std::string> constants =
      constantsIn(R"(static constexpr const char* kFailKey = "ship load fail";)");
  // The sample mixes forms that must be found with ones that must yield nothing: the variable
  // `name`, the run-time `table`, the boolean `show(true)` and the joined text `"heatMap_" + n`.
  std::vector<Use> code = codeKeys(R"(
      a = ILang::get("mode"); b = ILang::get( "Saved" , "station" ); c = ILang::get(name, "menu");
      d = ILang::get(open ? "Stop" : "Open", "menu"); e = ILang::get("x", table);
      toast->show("Loading"); t->show(Pooler::kFailKey, 100); panel->show(true);
      toast("Saved", 100); IToast::showInNextScene(kFailKey, 100); Console::printLang("heatMap_" + n);
      showLabel(label, text, "hit", shown, time, count); b->valueTure = "Yes"; {.settingName = "channel"};)",
                                   "code", constants);
  // The place is dropped so that the comparison is by key and table alone.
  std::set<std::pair<std::string, std::string>> found;
  for (const Use& u : code) found.insert({u.key, u.table});
  const std::set<std::pair<std::string, std::string>> want{
      {"mode", "menu"},    {"Saved", "station"},       {"Stop", "menu"},  {"Open", "menu"},
      {"Loading", "menu"}, {"ship load fail", "menu"}, {"Saved", "menu"}, {"hit", "menu"},
      {"Yes", "menu"},     {"channel", "menu"}};
  EXPECT_EQ(found, want);

  std::vector<Use> docs;
  // "Yes" falls back to "menu", "Station" names its own table, and "plain" must be absent because
  // no `ILangText` accompanies it.
  documentKeys(
      *IUtils::parseJson(R"({"objects":[{"components":[{"type":"Text","text":"Yes"},{"type":"ILangText"}],
      "children":[{"components":[{"type":"Text","text":"Station"},{"type":"ILangText","table":"station"}]},
                  {"components":[{"type":"Text","text":"plain"}]},
                  {"components":[{"type":"IMultValueButton","values":["Low","High"]}]}]}]})"),
      "doc", docs);
  found.clear();
  for (const Use& u : docs) found.insert({u.key, u.table});
  EXPECT_EQ(found, (std::set<std::pair<std::string, std::string>>{
                       {"Yes", "menu"}, {"Station", "station"}, {"Low", "menu"}, {"High", "menu"}}));
}

TEST_F(LangTables, EveryBuiltInTableIsAJsonObjectInEveryLanguage) {
  for (const std::string& lang : ILang::langList)
    for (const char* name : ILang::tableNames) {
      auto text =
          IUtils::readFromTxt((root() / "resources/Lang" / lang / (std::string(name) + ".txt")).string());
      // Fatal, because the text is dereferenced right after it.
      ASSERT_TRUE(text) << lang << "/" << name;
      auto json = IUtils::parseJson(*text);
      EXPECT_TRUE(json && json->is_object()) << lang << "/" << name << " is not a JSON object";
    }
}

TEST_F(LangTables, EveryKeyInTheCodeHasATextInEveryLanguage) {
  std::vector<fs::path> files;
  for (const auto& e : fs::recursive_directory_iterator(root() / "game"))
    if (e.path().extension() == ".cpp" || e.path().extension() == ".h") files.push_back(e.path());
  // Constants are collected from all files before any is scanned, since a key may be defined in
  // one file and shown in another. `merge` keeps the first value when two files define the same
  // name.
  std::map<std::string, std::string> constants;
  for (const fs::path& f : files) constants.merge(constantsIn(readText(f)));
  std::set<Use> uses;
  for (const fs::path& f : files)
    for (Use& u : codeKeys(readText(f), f.lexically_relative(root()).string(), constants)) uses.insert(u);
  // Without keys the check below would pass trivially, for example after a wrong root folder.
  EXPECT_FALSE(uses.empty());
  expectTexts(uses);
}

TEST_F(LangTables, EveryKeyInTheDocumentsHasATextInEveryLanguage) {
  std::set<Use> uses;
  for (const auto& e : fs::recursive_directory_iterator(root() / "resources"))
    if (e.path().extension() == ".json") {
      std::vector<Use> found;
      // JSON that does not parse is skipped here and adds no keys.
      if (auto json = IUtils::parseJson(readText(e.path())))
        documentKeys(*json, e.path().lexically_relative(root()).string(), found);
      uses.insert(found.begin(), found.end());
    }
  EXPECT_FALSE(uses.empty()) << "the documents' labels are found";
  expectTexts(uses);
}

// The palette's blocks (their names, also in the information line and recipes), their cards
// and the names of their settings, and the parts' names in the part panel. Types without a
// card (air, the border, neutrons) are never named to the player.
TEST_F(LangTables, EveryNameTheRegistriesShowHasATextInEveryLanguage) {
  testing_support::TempDir data;
  // The static state is reset once the temporary data folder exists, and before the registry is
  // created from it.
  ISecretLoad::reset();
  GameSetting::reset();
  GamePath::reset();
  std::shared_ptr<BlocksManager> blocks = BlocksManager::create();
  std::set<Use> uses;
  for (int id = 0; id < blocks->getIdStack(); ++id) {
    const Block* b = blocks->getBlockById(id);
    // Ids may have gaps, so a null block is passed over; the card name "null" marks a type without
    // a card.
    if (!b || b->getAttributeCardName() == "null") continue;
    uses.insert({b->getName(), "main", "block " + std::to_string(id)});
    uses.insert({b->getAttributeCardName(), "card", b->getName()});
    // A negative value means the block has no setting. Other solid blocks show the setting's name
    // from "menu", in addition to the block's name in "main" and its card in "card".
    if (const auto* solid = dynamic_cast<const SolidBlock*>(b); solid && solid->isCanSettingValue() >= 0)
      uses.insert({solid->getSettingValueName(), "menu", b->getName()});
  }
  DpartsManager& parts = DpartsManager::get();
  for (int id = 0; id < parts.getBlockCount(); ++id)
    if (const Dpart* p = parts.getDPartById(id))
      uses.insert({p->getName(), "dpart", "part " + std::to_string(id)});
  // The collected uses own their strings, so the registry can be released before they are checked.
  BlocksManager::reset();
  expectTexts(uses);
}

}  // namespace
