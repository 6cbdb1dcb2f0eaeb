/*
 * Runs the engine's frame loop and carries components through their lifecycle, from awake to
 * onDestroy. Components that go live enter live_, which dispatch() walks for the per-frame
 * callbacks, and wait in pendingStart_ until startPass() starts them. Destruction is normally
 * queued and flushed late in the frame. Two stacks, callees_ and walkRoots_, record which
 * callbacks and tree walks are in progress, so that immediate destruction can be refused while it
 * would delete something in use.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <cstdlib>
#include <exception>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/LogStream.h"

namespace engine {
namespace {
Runtime* currentRuntime = nullptr;
}  // namespace

const char* callbackName(Callback c) {
  switch (c) {
    case Callback::Awake: return "awake";
    case Callback::OnEnable: return "onEnable";
    case Callback::Start: return "start";
    case Callback::FixedUpdate: return "fixedUpdate";
    case Callback::Update: return "update";
    case Callback::LateUpdate: return "lateUpdate";
    case Callback::OnDisable: return "onDisable";
    case Callback::OnDestroy: return "onDestroy";
    case Callback::OnApplicationQuit: return "onApplicationQuit";
  }
  return "?";
}

// Marks a subtree as being walked for as long as the guard lives.
class Runtime::WalkGuard {
 public:
  // Guards form a stack and the destructor pops the last entry, so they must be scoped locals that
  // end in reverse order.
  WalkGuard(Runtime& rt, const GameObject* root) : rt_(rt) { rt_.walkRoots_.push_back(root); }
  ~WalkGuard() { rt_.walkRoots_.pop_back(); }

 private:
  Runtime& rt_;
};

// Runtimes nest: the earlier one is remembered and becomes current again on destruction, so they
// must be destroyed in reverse order of creation.
Runtime::Runtime() : previous_(currentRuntime) {
  currentRuntime = this;
  activeScene_ = createScene("Untitled");
}

Runtime::~Runtime() {
  // Comes first because the teardown callbacks may still use the systems and Runtime::current().
  quit();
  systems_.clear();
  currentRuntime = previous_;
}

Runtime& Runtime::current() {
  if (!currentRuntime) {
    Log::error("no Runtime exists: create one before making game objects");
    std::abort();
  }
  return *currentRuntime;
}
Runtime* Runtime::currentOrNull() { return currentRuntime; }

// --- scenes ---------------------------------------------------------------------------------

Scene* Runtime::createScene(std::string name) {
  // Scenes are held by pointer, so a returned Scene* stays valid when this vector grows.
  scenes_.push_back(std::make_unique<Scene>(std::move(name)));
  return scenes_.back().get();
}

void Runtime::setActiveScene(Scene* scene) {
  if (scene) activeScene_ = scene;
}

void Runtime::unloadScene(Scene* scene) {
  if (!scene) return;
  // Roots first to last; each tree tears down children first.
  std::vector<Handle<GameObject>> roots;
  // Collected up front because destroyNow() takes roots out of the scene. Handles let the loop
  // skip a root that an earlier root's callbacks already deleted.
  for (auto& r : scene->roots_) roots.emplace_back(r.get());
  for (auto& h : roots)
    if (GameObject* g = h.get()) destroyNow(g);
  std::erase_if(scenes_, [&](const std::unique_ptr<Scene>& s) { return s.get() == scene; });
  if (persistent_ == scene) persistent_ = nullptr;
  if (activeScene_ == scene) {
    activeScene_ = nullptr;
    // The loop does not stop at a match, so the newest remaining scene wins: with A, B and C,
    // unloading an active C makes B active.
    for (auto& s : scenes_)
      if (s.get() != persistent_) activeScene_ = s.get();
    // During quit no replacement is made; otherwise quit() would find a new scene after each
    // unload and its loop would never end.
    if (!activeScene_ && !quitDone_) activeScene_ = createScene("Untitled");
  }
}

Scene* Runtime::persistentScene() {
  if (!persistent_) persistent_ = createScene("DontDestroyOnLoad");
  return persistent_;
}

void Runtime::dontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  while (object->parent()) object = object->parent();  // the whole tree moves
  Scene* target = persistentScene();
  if (object->scene() == target) return;
  if (refuseTreeChange(nullptr, "move to DontDestroyOnLoad")) return;
  // Ownership passes through this local: the tree belongs to no scene until the next line stores
  // it.
  auto owned = object->detach();
  target->roots_.push_back(std::move(owned));
  object->setSceneRecursive(target);
}

GameObject* Runtime::findObject(std::string_view path) const {
  // The active scene has priority; the others are searched in creation order, so the oldest match
  // wins.
  if (activeScene_)
    if (GameObject* g = activeScene_->find(path)) return g;
  for (auto& s : scenes_)
    if (s.get() != activeScene_)
      if (GameObject* g = s->find(path)) return g;
  return nullptr;
}

// --- lifecycle ------------------------------------------------------------------------------

void Runtime::call(Component* c, Callback cb) {
  // Marks c as busy so that destroyImmediate() refuses to delete it under its own callback.
  // Exceptions are caught below, which keeps push and pop paired and lets the remaining components
  // run.
  callees_.push_back(c);
  try {
    switch (cb) {
      case Callback::Awake: c->awake(); break;
      case Callback::OnEnable: c->onEnable(); break;
      case Callback::Start: c->start(); break;
      case Callback::FixedUpdate: c->fixedUpdate(); break;
      case Callback::Update: c->update(); break;
      case Callback::LateUpdate: c->lateUpdate(); break;
      case Callback::OnDisable: c->onDisable(); break;
      case Callback::OnDestroy: c->onDestroy(); break;
      case Callback::OnApplicationQuit: c->onApplicationQuit(); break;
    }
  } catch (const std::exception& e) {
    LogStream::exception(std::string("exception in ") + callbackName(cb) + " of '" + c->name() +
                         "': " + e.what());
  } catch (...) {
    LogStream::exception(std::string("unknown exception in ") + callbackName(cb) + " of '" + c->name() + "'");
  }
  callees_.pop_back();
}

// Same protection as call(), for callbacks outside the Callback enum. The text in what only goes
// into the error message.
void Runtime::callEvent(Component* c, const char* what, const std::function<void()>& fn) {
  callees_.push_back(c);
  try {
    fn();
  } catch (const std::exception& e) {
    Log::error(std::string("exception in ") + what + " of '" + c->name() + "': " + e.what());
  } catch (...) {
    Log::error(std::string("unknown exception in ") + what + " of '" + c->name() + "'");
  }
  callees_.pop_back();
}

void Runtime::componentAttached(Component* c) {
  if (batchDepth_ > 0) {
    // Held as a handle, so a component deleted before the batch ends is skipped.
    batched_.emplace_back(c);
    return;
  }
  refreshComponent(c);
}

// Brings one component to the state its object and flag ask for: awake once when its object is
// active, then onEnable / onDisable as it goes live or not.
void Runtime::refreshComponent(Component* c) {
  if (dynamic_cast<Transform*>(c)) return;  // transforms take no callbacks
  // The callbacks below may delete the component, so h is checked before c is touched again.
  Handle<Component> h(c);
  GameObject* go = c->gameObject();
  if (!go || c->destroying_ || go->isDestroying()) return;
  bool active = go->activeInHierarchy();
  if (active && !c->awoken_) {
    // Set before the call, so a refresh triggered from inside awake() does not wake it twice.
    c->awoken_ = true;
    call(c, Callback::Awake);
    if (!h) return;
    // Read again because awake() may have deactivated its own object; onEnable is then not sent.
    active = go->activeInHierarchy();
  }
  bool wantLive = active && c->enabled_ && c->awoken_ && !c->destroying_;
  if (wantLive && !c->live_) {
    // The flag, index and list entry are in place before onEnable, so a component that disables
    // itself there takes the other branch and is removed properly.
    c->live_ = true;
    c->liveIndex_ = static_cast<int>(live_.size());
    live_.push_back(c);
    // Enabling, disabling and enabling before the first start queues the component twice;
    // startPass() ignores the second entry through started_.
    if (!c->started_) pendingStart_.push_back(h);
    call(c, Callback::OnEnable);
  } else if (!wantLive && c->live_) {
    // Cleared before the callback, so a nested refresh does not send onDisable a second time.
    componentGone(c);
    call(c, Callback::OnDisable);
  }
}

void Runtime::componentGone(Component* c) {
  if (!c->live_) return;
  c->live_ = false;
  if (c->liveIndex_ >= 0 && c->liveIndex_ < static_cast<int>(live_.size()) && live_[c->liveIndex_] == c) {
    // Leaves a hole instead of erasing, since dispatch() may be walking live_ by index.
    // compactLive() closes it later.
    live_[c->liveIndex_] = nullptr;
    ++liveHoles_;
  }
  c->liveIndex_ = -1;
}

// Refreshes the object's own components before its children, so a parent wakes ahead of its
// subtree.
void Runtime::refreshTree(GameObject& root) {
  Handle<GameObject> h(&root);
  WalkGuard walk(*this, &root);
  // Index loops: components or children added by a callback are appended and get their own
  // refresh when attached.
  const size_t nComponents = root.components_.size();
  for (size_t i = 0; i < nComponents && h && i < root.components_.size(); ++i)
    refreshComponent(root.components_[i].get());
  const size_t nChildren = root.children_.size();
  for (size_t i = 0; i < nChildren && h && i < root.children_.size(); ++i) refreshTree(*root.children_[i]);
}

size_t Runtime::liveComponentCount() const { return live_.size() - liveHoles_; }

Runtime::AwakeBatch::AwakeBatch(Runtime& runtime) : runtime_(runtime) { ++runtime_.batchDepth_; }

Runtime::AwakeBatch::~AwakeBatch() {
  // Batches nest, and only the outermost one wakes the components.
  if (--runtime_.batchDepth_ > 0) return;
  // Moved out first because awake() may open another batch, which would add to batched_ during
  // this loop.
  auto batch = std::move(runtime_.batched_);
  runtime_.batched_.clear();
  for (auto& h : batch)
    if (Component* c = h.get()) runtime_.refreshComponent(c);
}

bool Runtime::refuseTreeChange(const GameObject* touched, std::string_view what) const {
  // The walked root counts as part of its own tree. Walks nest, so every active root is checked.
  for (const GameObject* root : walkRoots_) {
    if (touched && touched->isChildOf(root)) {
      Log::error(std::string("cannot ") + std::string(what) + " while the tree under '" + root->name() +
                 "' is being walked; use destroy() or defer(), which run at the end of the frame");
      return true;
    }
  }
  return false;
}

void Runtime::dispatch(Callback cb) {
  // Components that go live during this pass are appended past n and wait for the next dispatch.
  // The loop uses indexes because appending may reallocate live_.
  const size_t n = live_.size();
  // Holds off compaction, including from nested dispatches, so that indexes do not shift under a
  // running loop.
  ++dispatchDepth_;
  for (size_t i = 0; i < n; ++i) {
    Component* c = live_[i];
    // Per-frame callbacks wait for start(); the quit notice also reaches components that are live
    // but not yet started.
    if (c && c->live_ && (c->started_ || cb == Callback::OnApplicationQuit)) call(c, cb);
  }
  --dispatchDepth_;
  compactLive();
}

void Runtime::startPass() {
  // Starts may enable more components; those start in this pass too.
  for (int round = 0; round < 16 && !pendingStart_.empty(); ++round) {
    // Taking the queue leaves an empty one for components enabled by these starts; they run in the
    // next round. After 16 rounds the rest stay queued for the next pass.
    auto pending = std::move(pendingStart_);
    pendingStart_.clear();
    for (auto& h : pending) {
      Component* c = h.get();
      if (!c || !c->live_ || c->started_) continue;  // re-queued when enabled again
      // Set before the call, so a start() that throws is not retried.
      c->started_ = true;
      call(c, Callback::Start);
    }
  }
}

void Runtime::compactLive() {
  if (dispatchDepth_ > 0 || liveHoles_ == 0) return;
  // Slides entries down in order: [A, null, B] becomes [A, B] and B's liveIndex_ goes from 2 to 1.
  // w never passes r, so no unread entry is overwritten.
  size_t w = 0;
  for (size_t r = 0; r < live_.size(); ++r) {
    if (!live_[r]) continue;
    live_[r]->liveIndex_ = static_cast<int>(w);
    live_[w++] = live_[r];
  }
  live_.resize(w);
  liveHoles_ = 0;
}

// --- destruction ----------------------------------------------------------------------------

void Runtime::destroy(Object* object, float delay) {
  if (!object || object->destroying_) return;
  if (delay > 0.0f) {
    // Counted in scaled time: a delay of 2 requested at time 5 falls due at 7, and a time scale of
    // 0 holds it back. The object is not marked as destroying until then.
    timedDestroys_.push_back({object->handleId(), time_.time + delay});
    return;
  }
  if (dynamic_cast<Transform*>(object)) {
    Log::error("a Transform cannot be destroyed; destroy its GameObject instead");
    return;
  }
  // Makes repeated destroy() calls harmless and stops refreshComponent() from enabling it again
  // while it waits.
  object->destroying_ = true;
  destroyQueue_.push_back(object->handleId());
}

bool Runtime::destroyImmediate(Object* object) {
  if (!object) return false;
  if (dynamic_cast<Transform*>(object)) {
    Log::error("a Transform cannot be destroyed; destroy its GameObject instead");
    return false;
  }
  auto* go = dynamic_cast<GameObject*>(object);
  auto* comp = dynamic_cast<Component*>(object);
  GameObject* owner = go ? go : comp->gameObject();
  // Deleting something whose callback is running, or a subtree being walked, would pull the
  // floor from under the caller.
  for (const Component* busy : callees_) {
    // A game object is refused when the running component sits anywhere in its subtree; a
    // component only when it is the one running.
    if (go ? busy->gameObject()->isChildOf(go) : busy == comp) {
      Log::error("cannot destroyImmediate '" + owner->name() +
                 "' from inside its own callbacks; use destroy(), which runs at the end of the frame");
      return false;
    }
  }
  for (const GameObject* root : walkRoots_) {
    // Checks both directions: the target lies inside the walked tree, or the walked tree lies
    // inside the target.
    if (owner->isChildOf(root) || (go && root->isChildOf(go))) {
      Log::error("cannot destroyImmediate '" + owner->name() + "' while the tree under '" + root->name() +
                 "' is being walked; use destroy(), which runs at the end of the frame");
      return false;
    }
  }
  destroyNow(object);
  return true;
}

void Runtime::defer(std::function<void()> fn) { deferred_.push_back(std::move(fn)); }

void Runtime::destroyNow(Object* object) {
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    Handle<GameObject> h(go);
    go->destroying_ = true;
    destroyTree(*go);
    // An onDestroy callback may already have deleted the object.
    if (!h) return;
    auto owned = go->detach();  // deleting it deletes the subtree and its components
    owned.reset();
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    destroyComponentNow(c);
  }
}

// Children first, last to first; each component gets onDisable (if live) then onDestroy (if it
// ever woke).
void Runtime::destroyTree(GameObject& g) {
  WalkGuard walk(*this, &g);
  g.destroying_ = true;
  // Counts down from the last index: three children are visited as 2, 1, 0. The size is checked
  // again because callbacks may have shortened the list.
  for (size_t i = g.children_.size(); i-- > 0;)
    if (i < g.children_.size()) destroyTree(*g.children_[i]);
  for (size_t i = g.components_.size(); i-- > 0;) {
    if (i >= g.components_.size()) continue;
    Component* c = g.components_[i].get();
    // Set before the callbacks, so refreshComponent() cannot bring the component back to life from
    // inside them.
    c->destroying_ = true;
    if (c->live_) {
      componentGone(c);
      call(c, Callback::OnDisable);
    }
    if (c->awoken_) {
      c->awoken_ = false;  // onDestroy only once
      call(c, Callback::OnDestroy);
    }
  }
}

void Runtime::destroyComponentNow(Component* c) {
  GameObject* go = c->gameObject();
  Handle<Component> h(c);
  c->destroying_ = true;
  if (c->live_) {
    componentGone(c);
    call(c, Callback::OnDisable);
  }
  if (h && c->awoken_) {
    c->awoken_ = false;
    call(c, Callback::OnDestroy);
  }
  if (!h || !go) return;
  // The object owns its components, so erasing the entry deletes c.
  std::erase_if(go->components_, [&](const std::unique_ptr<Component>& p) { return p.get() == c; });
}

void Runtime::flushDestroys() {
  for (int round = 0; round < 64 && !destroyQueue_.empty(); ++round) {
    // Objects destroyed by these callbacks land in the emptied queue and go in the next round.
    // Whatever is left after 64 rounds waits for the next frame.
    auto queue = std::move(destroyQueue_);
    destroyQueue_.clear();
    // Ids rather than pointers: if a parent and its child are both queued, deleting the parent
    // first makes the child's id resolve to null.
    for (HandleId id : queue)
      if (Object* o = ObjectRegistry::get(id)) destroyNow(o);
  }
}

// --- frames ---------------------------------------------------------------------------------

void Runtime::forEachSystem(const std::function<void(System&)>& fn) {
  // The size is read on each pass, so a system added by fn is visited too.
  for (size_t i = 0; i < systems_.size(); ++i) fn(*systems_[i].system);
}

void Runtime::runFrame(float dt) {
  inFrame_ = true;
  // Limits the jump after a long stall and turns a negative step into 0.
  dt = std::clamp(dt, 0.0f, time_.maximumDeltaTime);
  time_.unscaledDeltaTime = dt;
  time_.deltaTime = dt * time_.timeScale;
  time_.unscaledTime += dt;
  time_.time += time_.deltaTime;
  if (realtimeFollowsFrames_) time_.realtime += dt;
  ++time_.frameCount;

  forEachSystem([](System& s) { s.beginFrame(); });
  input_.beginFrame();
  forEachSystem([](System& s) { s.afterInput(); });

  // Uses the time already advanced for this frame. An entry whose object has gone is simply
  // dropped.
  std::erase_if(timedDestroys_, [&](const TimedDestroy& t) {
    if (t.at > time_.time) return false;
    if (Object* o = ObjectRegistry::get(t.id)) destroy(o);
    return true;
  });

  startPass();
  // Physics steps catch up with scaled time; a time scale of 0 runs none.
  const double fixed = time_.fixedDeltaTime;
  // Keeps the remainder between frames: with a 0.02 step, a deltaTime of 0.05 runs two steps and
  // leaves 0.01.
  fixedAccumulator_ += time_.deltaTime;
  // With a maximum of 0.33 and a step of 0.02, this allows 17 steps. It matters when a time scale
  // above 1 lifts deltaTime over the clamped dt.
  const int maxSteps = static_cast<int>(time_.maximumDeltaTime / fixed) + 1;
  // The small tolerance keeps rounding error from pushing a due step into the next frame.
  for (int step = 0; fixedAccumulator_ >= fixed - 1e-7 && step < maxSteps; ++step) {
    time_.inFixedStep = true;
    time_.fixedTime += fixed;
    dispatch(Callback::FixedUpdate);
    forEachSystem([&](System& s) { s.physicsStep(static_cast<float>(fixed)); });
    time_.inFixedStep = false;
    fixedAccumulator_ -= fixed;
  }
  if (fixedAccumulator_ > fixed) fixedAccumulator_ = 0.0;  // hit the step cap: drop the backlog

  // Components created or enabled during physics start here, in time for this frame's update.
  startPass();
  dispatch(Callback::Update);
  forEachSystem([](System& s) { s.afterUpdate(); });
  dispatch(Callback::LateUpdate);

  // A deferred call may defer more; those run in the next round, and any left after 16 rounds wait
  // for the next frame. This precedes flushDestroys(), so objects they destroy still go this
  // frame.
  for (int round = 0; round < 16 && !deferred_.empty(); ++round) {
    auto calls = std::move(deferred_);
    deferred_.clear();
    for (auto& fn : calls) fn();
  }
  flushDestroys();
  compactLive();
  // What the frame made (a scene loaded at its end, an object spawned in update) starts before
  // it is first drawn, so no frame shows a scene that has not been set up.
  startPass();

  forEachSystem([](System& s) { s.render(); });
  forEachSystem([](System& s) { s.endFrame(); });
  inFrame_ = false;
}

void Runtime::runFrames(int frames, float frameTime, const std::function<void(int, Input&)>& beforeFrame) {
  for (int i = 0; i < frames && !quitRequested_; ++i) {
    if (beforeFrame) beforeFrame(i, input_);
    runFrame(frameTime);
  }
}

void Runtime::run() {
  using clock = std::chrono::steady_clock;
  // run() sets realtime from the clock, so runFrame() must not add dt to it as well.
  realtimeFollowsFrames_ = false;
  auto start = clock::now();
  auto last = start;
  while (!quitRequested_) {
    auto now = clock::now();
    float dt = std::chrono::duration<float>(now - last).count();
    last = now;
    time_.realtime = std::chrono::duration<double>(now - start).count();
    runFrame(dt);
    // The deadline counts from the frame's start, so work time is included: at 60 the period is
    // 16666 microseconds, and a slower frame does not sleep.
    if (targetFrameRate_ > 0)
      std::this_thread::sleep_until(now + std::chrono::microseconds(1000000 / targetFrameRate_));
  }
  quit();
}

void Runtime::quit() {
  if (quitDone_) return;
  // Set before any callback, so a quit() called from onApplicationQuit returns at once.
  quitDone_ = true;
  quitRequested_ = true;
  dispatch(Callback::OnApplicationQuit);
  forEachSystem([](System& s) { s.onQuit(); });
  // Tear down every scene, newest first, so persistent objects go last.
  while (!scenes_.empty()) unloadScene(scenes_.back().get());
  activeScene_ = nullptr;
  scenes_.clear();
}

}  // namespace engine
