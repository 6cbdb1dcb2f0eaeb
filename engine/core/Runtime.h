// Runtime: owns the scenes, the systems and the clock, and runs the frame loop (order in
// Lifecycle.h). One Runtime is current at a time; tests make their own.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"
#include "engine/core/System.h"
#include "engine/input/Input.h"

namespace engine {

class Component;
class GameObject;
class Object;

struct TimeState {
  float deltaTime = 0.0f;
  float unscaledDeltaTime = 0.0f;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.0f / 3.0f;  // longer frames are clamped, so steps stay bounded
  float timeScale = 1.0f;
  double time = 0.0;
  double fixedTime = 0.0;
  double unscaledTime = 0.0;
  double realtime = 0.0;
  int frameCount = 0;
  bool inFixedStep = false;
};

class Runtime {
 public:
  Runtime();
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime& current();
  static Runtime* currentOrNull();

  // --- scenes ---
  Scene* activeScene() const { return activeScene_; }
  void setActiveScene(Scene* scene);
  Scene* createScene(std::string name);
  // Destroys every object of the scene now (onDisable / onDestroy) and drops it.
  void unloadScene(Scene* scene);
  const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }
  // The scene that survives scene loads ("DontDestroyOnLoad"), made on first use.
  Scene* persistentScene();
  void dontDestroyOnLoad(GameObject* object);
  // Path "root/child" in any loaded scene, active scene first; inactive objects are found too.
  GameObject* findObject(std::string_view path) const;

  // --- destruction ---
  // Deferred to the end of the frame (or after `delaySeconds` of scaled time). Queuing twice is
  // harmless; the object stays usable until the flush.
  void destroy(Object* object, float delaySeconds = 0.0f);
  // Destroys now. Refused (false, with an error) inside a walk of the tree it belongs to.
  bool destroyImmediate(Object* object);
  // Runs `fn` at the end of this frame, before deferred destroys.
  void defer(std::function<void()> fn);

  // --- frames ---
  void runFrame(float unscaledDeltaTime);
  // N frames at a fixed frame time; `beforeFrame(i, input)` scripts input before frame i.
  void runFrames(int frames, float frameTime, const std::function<void(int, Input&)>& beforeFrame = {});
  // Real-time loop until requestQuit(); frame time from the steady clock.
  void run();
  // Caps run()'s frame rate by sleeping out the rest of each frame; 0 runs flat out.
  void setTargetFrameRate(int fps) { targetFrameRate_ = fps > 0 ? fps : 0; }
  int targetFrameRate() const { return targetFrameRate_; }
  void requestQuit() { quitRequested_ = true; }
  // True from the start of runFrame to its end: callers that would tear down the tree (scene
  // loads) wait for the frame's deferred calls instead.
  bool inFrame() const { return inFrame_; }
  bool quitRequested() const { return quitRequested_; }
  // onApplicationQuit, then every scene is unloaded. Runs once; the destructor calls it too.
  void quit();

  TimeState& time() { return time_; }
  const TimeState& time() const { return time_; }
  // Headless runs advance real time by the frame time, so runs are repeatable.
  void setRealtimeFollowsFrames(bool follow) { realtimeFollowsFrames_ = follow; }
  Input& input() { return input_; }

  // --- systems, called in the order they were added ---
  template <class T>
  T* addSystem(std::unique_ptr<T> system) {
    T* raw = system.get();
    systems_.push_back({std::type_index(typeid(T)), std::move(system)});
    return raw;
  }
  template <class T>
  T* getSystem() const {
    for (auto& s : systems_)
      if (s.type == std::type_index(typeid(T))) return static_cast<T*>(s.system.get());
    return nullptr;
  }

  // --- object model internals, used by GameObject and Component ---
  // Groups object creation so components wake together at the end (templates, scenes).
  class AwakeBatch {
   public:
    explicit AwakeBatch(Runtime& runtime);
    ~AwakeBatch();
    AwakeBatch(const AwakeBatch&) = delete;
    AwakeBatch& operator=(const AwakeBatch&) = delete;

   private:
    Runtime& runtime_;
  };
  // True, with an error naming the deferred form, when `touched` (whose children would change)
  // lies in a subtree being walked. `what` names the refused operation.
  bool refuseTreeChange(const GameObject* touched, std::string_view what) const;
  void componentAttached(Component* component);
  void refreshComponent(Component* component);
  void refreshTree(GameObject& root);
  void componentGone(Component* component);
  size_t liveComponentCount() const;
  // Invokes one callback with exceptions caught and logged.
  void call(Component* component, Callback callback);
  // The same for callbacks outside the Callback list (physics events): `what` names it in logs.
  void callEvent(Component* component, const char* what, const std::function<void()>& fn);

 private:
  struct SystemEntry {
    std::type_index type;
    std::unique_ptr<System> system;
  };
  struct TimedDestroy {
    HandleId id;
    double at;
  };
  class WalkGuard;

  void dispatch(Callback callback);
  void startPass();
  void compactLive();
  void flushDestroys();
  void destroyNow(Object* object);
  void destroyTree(GameObject& object);
  void destroyComponentNow(Component* component);
  void forEachSystem(const std::function<void(System&)>& fn);

  Runtime* previous_ = nullptr;
  std::vector<std::unique_ptr<Scene>> scenes_;
  Scene* activeScene_ = nullptr;
  Scene* persistent_ = nullptr;
  std::vector<SystemEntry> systems_;
  Input input_;
  TimeState time_;
  double fixedAccumulator_ = 0.0;
  bool realtimeFollowsFrames_ = true;
  bool quitRequested_ = false;
  int targetFrameRate_ = 0;
  bool quitDone_ = false;
  bool inFrame_ = false;

  std::vector<Component*> live_;  // receive frame callbacks; holes are nulls until compaction
  size_t liveHoles_ = 0;
  int dispatchDepth_ = 0;
  std::vector<Handle<Component>> pendingStart_;
  std::vector<HandleId> destroyQueue_;
  std::vector<TimedDestroy> timedDestroys_;
  std::vector<std::function<void()>> deferred_;
  std::vector<const GameObject*> walkRoots_;
  std::vector<const Component*> callees_;
  int batchDepth_ = 0;
  std::vector<Handle<Component>> batched_;
};

// Shorthands for the current runtime.
inline void destroy(Object* object, float delaySeconds = 0.0f) {
  Runtime::current().destroy(object, delaySeconds);
}
inline bool destroyImmediate(Object* object) { return Runtime::current().destroyImmediate(object); }

}  // namespace engine
