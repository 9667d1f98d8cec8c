#pragma once
#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <variant>
#include <vector>

#include "platform/device/DeviceProfile.h"
#include "platform/engine/Binding.h"
#include "platform/engine/CatchBoundary.h"
#include "platform/engine/Clock.h"
#include "platform/engine/EngineService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Hooks.h"
#include "platform/engine/Log.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/Trace.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/prefs/PreferenceStore.h"

namespace sp {

class Localisation;

struct EngineOptions {
  std::string dataDir = "data";
  double dt = 1.0 / 60.0;  // the fixed frame step
  uint64_t seed = 1;
  DeviceProfile device;
};

// Process-wide application settings and services of the phone's app object.
struct Application {
  int targetFrameRate = -1;  // -1: no cap
};

// The engine: scenes, objects, the frame loop and the services the game reaches through its
// components. One main thread; other threads only post to mainThread().
class Engine {
 public:
  Engine(EngineOptions options, const TypeRegistry& registry, PreferenceStore& prefs);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // --- scenes
  // Takes effect at the start of the next frame. An unknown scene is logged and ignored.
  void LoadScene(const std::string& name);
  void LoadScene(int buildIndex);
  const std::string& activeSceneName() const { return active_.name; }
  const BuildList& buildList() const { return buildList_; }
  // Decodes every listed scene and every template once without waking them, and runs the template
  // checks on each template; throws DataError.
  void ValidateData();
  // A game's own check of its templates under `pathPrefix` ("level/"): ValidateData runs it on a
  // built, unwoken copy of each; it throws DataError for a template that breaks the game's contract.
  using TemplateCheck = std::function<void(const Template&, GameObject& root)>;
  void AddTemplateCheck(std::string pathPrefix, TemplateCheck check) {
    templateChecks_.emplace_back(std::move(pathPrefix), std::move(check));
  }
  void DontDestroyOnLoad(GameObject& go);

  // --- objects
  // A new empty object at the top level of the active scene (or under `parent`), awake at once.
  GameObject& CreateObject(const std::string& name, GameObject* parent = nullptr);
  // A copy of a template, woken inside the call. Without a position, at the template's own.
  GameObject* Instantiate(const Template& tpl, GameObject* parent = nullptr);
  GameObject* Instantiate(const Template& tpl, Vector3 position, Vector3 eulerAngles, GameObject* parent = nullptr);
  // Deferred to the end of the frame.
  void Destroy(GameObject& go);
  // Components of type T on objects active in the hierarchy, in every loaded scene.
  template <class T>
  std::vector<T*> FindObjectsOfType() const {
    std::vector<T*> found;
    ForEachActiveComponent([&](Component& c) {
      if (auto* t = dynamic_cast<T*>(&c)) found.push_back(t);
    });
    return found;
  }
  void ForEachActiveComponent(const std::function<void(Component&)>& fn) const;
  void ForEachObject(const std::function<void(GameObject&)>& fn) const;
  // By path "Root/Child" in the loaded scenes; null when absent.
  GameObject* Find(const std::string& path) const;

  // --- frame loop
  // One frame: the scene load, the clock, the starts, then each FrameStage in order, the frame-end
  // hook, and destruction.
  void Step();
  // Runs `tick` once a frame at `stage`, for the engine's life, before that stage's component hooks;
  // systems of one stage run in the order they were added. What escapes `tick` is logged as
  // "<name>: <message>".
  void AddStageSystem(FrameStage stage, std::string name, std::function<void()> tick);
  // Called for every object that goes, after the OnDestroy hooks of it and of all below it, before
  // any handle to it or its components empties and before its memory goes: the place to drop work
  // that points into it (the engine drops routines and deferred calls this way). Returns an id.
  int AddTeardownListener(std::function<void(GameObject&)> listener);
  void RemoveTeardownListener(int id);
  const Clock& clock() const { return clock_; }
  double dt() const { return options_.dt; }
  // Input gathered by the front end, dispatched at the input stage of the next frame.
  void QueueInput(std::function<void()> action);
  // Called after the end-of-frame stage, where the front end draws.
  void SetFrameEndHook(std::function<void()> hook) { frameEnd_ = std::move(hook); }

  // --- by-name dispatch and safe calls
  void Call(const Binding& binding);
  // Calls a registered no-argument or one-argument target; logs when there is none.
  bool CallByName(Component& target, const std::string& method, const MethodArg& arg = std::monostate{});

  // --- services
  Log& log() { return log_; }
  Trace& trace() { return trace_; }
  PreferenceStore& prefs() { return prefs_; }
  Resources& resources() { return *resources_; }
  const TypeRegistry& registry() const { return registry_; }
  Random& random() { return random_; }
  MainThreadQueue& mainThread() { return mainThread_; }
  Scheduler& scheduler() { return scheduler_; }
  Application& application() { return application_; }
  const DeviceProfile& device() const { return options_.device; }
  const std::string& dataDir() const { return options_.dataDir; }
  // The app's localisation service, installed at start-up; null when the app runs without one.
  Localisation* localisation() const { return localisation_.get(); }
  void SetLocalisation(std::shared_ptr<Localisation> service) { localisation_ = std::move(service); }
  // The one service of type T, made on first use: a run that never asks for one pays nothing.
  template <class T>
  T& Service() {
    for (auto& s : services_)
      if (auto* t = dynamic_cast<T*>(s.get())) return *t;
    auto made = std::make_unique<T>(*this);
    T& ref = *made;
    services_.push_back(std::move(made));
    return ref;
  }

  // --- used by GameObject and Component
  void OnBecameActive(GameObject& go);
  void OnBecameInactive(GameObject& go);
  void WakeComponent(Component& c);
  void TraceUi(const std::string& details);
  // Runs fn inside the engine's one catch boundary: what escapes is logged against `who`.
  template <class F>
  void Guard(const Component* who, const char* what, F&& fn) {
    catch_.Run(who, what, std::forward<F>(fn));
  }

 private:
  void ApplySceneLoad();
  // The objects of scene `name`, built and unwoken; throws DataError.
  std::vector<std::unique_ptr<GameObject>> BuildSceneObjects(const std::string& name);
  void DestroyAll(std::vector<std::unique_ptr<GameObject>>& roots);
  void AdvanceClock();
  void RunStarts();
  void RunInput();
  void RunStage(FrameStage stage);
  void DestroyPending();
  void TearDown(GameObject& go, std::unordered_set<const Component*>& dying, bool withHooks = true);
  void Forget(const std::unordered_set<const Component*>& dying);
  // Frees what a scene emptying could not settle in kMaxDestroyRounds rounds, without its hooks.
  void FreeUnsettled(std::vector<std::unique_ptr<GameObject>>& roots);
  void Attach(std::unique_ptr<GameObject> go, GameObject* parent);
  // Builds a copy of `tpl`, optionally placed at (position, euler), and wakes it.
  GameObject* Spawn(const Template& tpl, const std::pair<Vector3, Vector3>* placement, GameObject* parent);
  void Enable(Component& c);

  EngineOptions options_;
  const TypeRegistry& registry_;
  PreferenceStore& prefs_;
  Clock clock_;
  Log log_;
  CatchBoundary catch_{log_};
  Trace trace_;
  Random random_;
  MainThreadQueue mainThread_;
  Scheduler scheduler_;
  Application application_;
  BuildList buildList_;
  std::unique_ptr<Resources> resources_;
  std::shared_ptr<Localisation> localisation_;  // a shared_ptr, so this header needs only the name

  std::vector<std::pair<std::string, TemplateCheck>> templateChecks_;
  Scene active_;
  Scene persistent_;  // objects kept across loads
  std::optional<std::string> requestedScene_;
  bool firstFrame_ = true;

  struct StageSystem {
    std::string name;
    std::function<void()> tick;
  };
  struct TeardownListener {
    int id = 0;
    std::function<void(GameObject&)> listener;
  };
  // Per stage: its systems and the components whose type takes part in it.
  std::array<std::deque<StageSystem>, kFrameStageCount> stageSystems_;  // a deque: a tick may add one
  std::array<std::vector<Component*>, kFrameStageCount> stageMembers_;
  std::vector<TeardownListener> teardownListeners_;
  int nextListenerId_ = 1;
  std::vector<Ref<Component>> pendingStarts_;
  std::vector<Ref<GameObject>> pendingDestroy_;
  std::vector<std::function<void()>> input_;
  std::function<void()> frameEnd_;
  // Last member: services go before the clock, log and trace that they use.
  std::vector<std::unique_ptr<EngineService>> services_;
};

}  // namespace sp
