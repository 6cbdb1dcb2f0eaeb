// Loads scenes by name: the document resources/Scenes/<name>.json, the name matched without
// regard to case. A load replaces every scene but the persistent one ("DontDestroyOnLoad").
//
// Background loads read the document and the templates it names, one a frame, with progress
// going 0 -> 0.9; there the load waits until allowSceneActivation is set, then builds the scene
// at the start of the next frame (progress 1, isDone).
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/System.h"
#include "engine/platform/Resources.h"
#include "engine/routine/AsyncOperation.h"

namespace engine {

class Runtime;

class SceneLoad final : public AsyncOperation {
 public:
  bool isDone() const override { return done_; }
  float progress() const override { return progress_; }
  // False holds the built-up load at 0.9 until set true.
  bool allowSceneActivation = true;
  const std::string& sceneName() const { return name_; }
  bool failed() const { return failed_; }

 private:
  friend class SceneManager;
  std::string name_;
  std::string file_;
  std::shared_ptr<const JsonAsset> document_;
  std::vector<std::string> pending_;  // templates still to read
  std::vector<std::string> seen_;
  std::vector<std::shared_ptr<const JsonAsset>> held_;  // keeps them cached until built
  float progress_ = 0.0f;
  bool done_ = false;
  bool failed_ = false;
};

class SceneManager final : public System {
 public:
  // The runtime's scene manager, added on first use; get() for the current runtime.
  static SceneManager& of(Runtime& runtime);
  static SceneManager& get();

  // The scene's name as its file spells it, empty (with a log line) when there is none.
  static std::string findScene(std::string_view name);
  // Whether a document answers to the name, without a log line.
  static bool hasScene(std::string_view name);

  // What the game adds to every load by name (process-wide, so every runtime keeps them).
  // `missing` hears a name that matches no document, after the log line. `divert` is asked
  // before a found scene loads and may take the load over: it returns the result then, nothing
  // to let the load go on.
  struct Hooks {
    std::function<void(std::string_view name)> missing;
    std::function<std::optional<bool>(const std::string& name)> divert;
  };
  static Hooks hooks;

  // Loads now when called outside a frame, else at the end of this frame (the caller's objects
  // must outlive its own callback). False, with a log line, when the scene does not exist or
  // its document does not parse.
  bool loadScene(std::string_view name);
  // Null, with a log line, when the scene does not exist.
  std::shared_ptr<SceneLoad> loadSceneAsync(std::string_view name);

  void beginFrame() override;

 private:
  void step(SceneLoad& load);
  void activate(const std::string& name, const JsonAsset& document, const std::string& file);

  std::vector<std::shared_ptr<SceneLoad>> loads_;
};

}  // namespace engine
