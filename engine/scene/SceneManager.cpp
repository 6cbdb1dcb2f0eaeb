/*
 * Finds scene documents by name and swaps them in for the scenes now loaded. A direct load reads
 * the document and activates it at once or at the end of the frame. A background load waits in
 * loads_, where beginFrame advances the front entry by one step a frame until its templates are
 * read and it may activate. Both ways end in activate, which creates the new scene, unloads the
 * old ones and runs DocumentBuilder.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/DataFolder.h"
#include "engine/scene/DocumentBuilder.h"

namespace engine {
namespace {
constexpr float kLoadedProgress = 0.9f;

std::string lower(std::string_view s) {
  std::string out(s);
  // Goes through unsigned char because tolower is undefined for negative values, which a plain
  // char can hold for non-ASCII bytes.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}
}  // namespace

SceneManager& SceneManager::of(Runtime& runtime) {
  if (auto* s = runtime.getSystem<SceneManager>()) return *s;
  return *runtime.addSystem(std::make_unique<SceneManager>());
}

SceneManager& SceneManager::get() { return of(Runtime::current()); }

SceneManager::Hooks SceneManager::hooks;

namespace {
// Every document whose name matches without regard to case, sorted.
std::vector<std::string> matchesOf(std::string_view name) {
  const std::filesystem::path folder = platform::resourcesPath() / "Scenes";
  const std::string wanted = lower(name);
  std::vector<std::string> matches;
  // With an error code a missing or unreadable folder ends the loop and yields no matches, where
  // the other overload would throw.
  std::error_code ec;
  for (auto it = std::filesystem::directory_iterator(folder, ec);
       !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
    const auto& p = it->path();
    if (p.extension() == ".json" && lower(p.stem().string()) == wanted) matches.push_back(p.stem().string());
  }
  // Makes the fallback choice independent of directory order: asking for "menu" with MENU.json and
  // Menu.json present picks "MENU".
  std::sort(matches.begin(), matches.end());
  return matches;
}
}  // namespace

bool SceneManager::hasScene(std::string_view name) { return !name.empty() && !matchesOf(name).empty(); }

std::string SceneManager::findScene(std::string_view name) {
  const std::vector<std::string> matches = name.empty() ? std::vector<std::string>{} : matchesOf(name);
  if (matches.empty()) {
    Log::error("no scene '" + std::string(name) + "' in " + (platform::resourcesPath() / "Scenes").string());
    return {};
  }
  // An exact spelling wins over other casings.
  auto exact = std::find(matches.begin(), matches.end(), name);
  if (matches.size() > 1)
    Log::warning("scene name '" + std::string(name) + "' matches " + std::to_string(matches.size()) +
                 " files that differ only in case; using " + (exact != matches.end() ? *exact : matches[0]));
  return exact != matches.end() ? *exact : matches[0];
}

bool SceneManager::loadScene(std::string_view requested) {
  const std::string name = findScene(requested);
  if (name.empty()) {
    if (hooks.missing) hooks.missing(requested);
    return false;
  }
  // Asked with the spelling of the file, not the caller's. An engaged result ends the load either
  // way, so a returned false reaches the caller as a failed load.
  if (hooks.divert)
    if (std::optional<bool> taken = hooks.divert(name)) return *taken;
  auto doc = Resources::json("Scenes/" + name);
  if (!doc) return false;
  const std::string file = "Scenes/" + name + ".json";
  Runtime& rt = Runtime::current();
  // Activation unloads the current scenes, so inside a frame it is put off until their callbacks
  // are finished. The lambda's copy of doc keeps the document alive until then.
  if (rt.inFrame())
    rt.defer([this, name, doc, file] { activate(name, *doc, file); });
  else
    activate(name, *doc, file);
  return true;
}

std::shared_ptr<SceneLoad> SceneManager::loadSceneAsync(std::string_view requested) {
  const std::string name = findScene(requested);
  if (name.empty()) {
    if (hooks.missing) hooks.missing(requested);
    return nullptr;
  }
  auto load = std::make_shared<SceneLoad>();
  load->name_ = name;
  load->file_ = "Scenes/" + name + ".json";
  loads_.push_back(load);
  return load;
}

void SceneManager::beginFrame() {
  // One load at a time, in the order asked.
  std::erase_if(loads_, [](const std::shared_ptr<SceneLoad>& l) { return l->done_; });
  // Only the front load advances, so one held by allowSceneActivation also holds back those queued
  // behind it.
  if (!loads_.empty()) step(*loads_.front());
}

// One unit of work a frame: the document, then each template it names (and theirs).
void SceneManager::step(SceneLoad& load) {
  if (!load.document_) {
    load.document_ = Resources::json("Scenes/" + load.name_);
    if (!load.document_) {
      // Marked done as well as failed, so code waiting on isDone goes on. activate is not reached
      // and the current scenes stay.
      load.failed_ = load.done_ = true;
      load.progress_ = 1.0f;
      return;
    }
    load.pending_ = DocumentBuilder::templatesOf(load.document_->json);
  } else if (!load.pending_.empty()) {
    std::string path = load.pending_.back();
    load.pending_.pop_back();
    // Skips repeats and also ends cycles: when A names B and B names A, the second A is dropped. A
    // skipped path still uses up its frame.
    if (std::find(load.seen_.begin(), load.seen_.end(), path) == load.seen_.end()) {
      load.seen_.push_back(path);
      // A missing template is reported again, with its field, when the scene is built.
      if (auto t = Resources::json(path)) {
        load.held_.push_back(t);
        for (auto& nested : DocumentBuilder::templatesOf(t->json)) load.pending_.push_back(nested);
      }
    }
  } else if (load.allowSceneActivation) {
    // Reached on a later frame than the last read, with nothing pending. The held templates are
    // released only afterwards, because the build asks Resources for them again by path.
    activate(load.name_, *load.document_, load.file_);
    load.held_.clear();
    load.document_.reset();
    load.progress_ = 1.0f;
    load.done_ = true;
    return;
  }
  // The extra one stands for the scene document. If it names two templates that name none,
  // progress goes 0.3 (1 of 3), 0.6 (2 of 3), 0.9, and then 1 on activation.
  const size_t done = load.seen_.size() + 1;
  // The fraction first: with nothing pending it is exactly 1, so a read document reports exactly
  // kLoadedProgress (0.9 x n / n can round below 0.9 and the load would never be let through).
  load.progress_ =
      kLoadedProgress * (static_cast<float>(done) / static_cast<float>(done + load.pending_.size()));
}

void SceneManager::activate(const std::string& name, const JsonAsset& document, const std::string& file) {
  Runtime& rt = Runtime::current();
  Scene* persistent = rt.persistentScene();
  Scene* scene = rt.createScene(name);
  // Made active before the build because root objects go into the active scene.
  rt.setActiveScene(scene);
  // Collected first, since unloading while walking rt.scenes() could change the list under the
  // loop.
  std::vector<Scene*> old;
  for (auto& s : rt.scenes())
    if (s.get() != scene && s.get() != persistent) old.push_back(s.get());
  for (Scene* s : old) rt.unloadScene(s);
  // Comes after the unload calls, so awake in the new scene runs once the old scenes have been
  // told to go.
  DocumentBuilder::buildScene(document.json, file);
  Log::info("scene '" + name + "' loaded");
}

}  // namespace engine
