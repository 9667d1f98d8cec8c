/*
 * Runs the game frame by frame: it owns the object trees of the open scene and of the kept
 * objects, wakes, starts, updates and tears down their components, and dispatches calls by name.
 * Step drives it all, and most requests are only noted when made (a scene load, a destroy, a
 * start, input) and carried out at a fixed point of a frame. Waking a component enters it as a raw
 * pointer in the stage lists that RunStage walks, so the code that destroys objects must also take
 * them out through Forget. Hooks, systems and listeners run inside Guard, so one that throws is
 * logged and the frame goes on.
 */
#include "platform/engine/Engine.h"

#include <algorithm>

#include "platform/engine/ObjectBuilder.h"

namespace sp {
namespace {
// Destruction hooks may ask for more destruction; this many rounds settle any sane game.
constexpr int kMaxDestroyRounds = 64;

// How the frame loop calls a stage's components.
struct StageSpec {
  const char* name;
  bool needsStart;  // Update and LateUpdate wait for Start
};
// Indexed by the numeric value of FrameStage, so the rows must stay in the order of that enum.
constexpr StageSpec kStageSpecs[kFrameStageCount] = {
    {"Input", false},     {"Update", true},      {"Routines", false},  {"Tweens", false},
    {"Timelines", false}, {"LateUpdate", true},  {"EndOfFrame", false}};

void CallStageHook(Component& c, FrameStage stage) {
  if (stage == FrameStage::Update)
    c.Update();
  else if (stage == FrameStage::LateUpdate)
    c.LateUpdate();
  else
    c.StageUpdate(stage);
}

void MarkLive(GameObject& go, bool live, const std::function<void(GameObject&, bool)>& set) {
  set(go, live);
  for (const auto& c : go.children()) MarkLive(*c, live, set);
}
}  // namespace

Engine::Engine(EngineOptions options, const TypeRegistry& registry, PreferenceStore& prefs)
    : options_(std::move(options)),
      registry_(registry),
      prefs_(prefs),
      trace_(clock_),
      random_(options_.seed),
      scheduler_(clock_, catch_),
      buildList_(BuildList::Load(options_.dataDir)) {
  // Set here as well as in AdvanceClock, so code that runs before the first Step already reads the
  // fixed step.
  clock_.deltaTime = options_.dt;
  resources_ = std::make_unique<Resources>(*this, options_.dataDir);
  // Mirrors each log line into the trace, so the two can be read as one sequence.
  log_.AddSink(std::make_shared<FunctionLogSink>([this](const LogLine& line) {
    trace_.Emit("log", std::string(LevelName(line.level)) + " " + line.text);
  }));
  // A missing value means a deletion, and the key "*" without a value means that all keys went.
  prefs_.SetObserver([this](const std::string& key, const std::optional<std::string>& value) {
    trace_.Emit("prefs", value ? key + " = " + *value : (key == "*" ? std::string("delete all") : "delete " + key));
  });
  prefs_.SetErrorLog([this](const std::string& failure) { log_.Error(failure); });
  AddStageSystem(FrameStage::Input, "input", [this] { RunInput(); });
  AddStageSystem(FrameStage::Routines, "routines", [this] { scheduler_.RunDue(); });
  // By index: a service's tick may make another service.
  AddStageSystem(FrameStage::Tweens, "services", [this] {
    for (size_t i = 0; i < services_.size(); ++i) services_[i]->Tick();
  });
  AddStageSystem(FrameStage::EndOfFrame, "end-of-frame routines", [this] { scheduler_.RunEndOfFrame(); });
  // The first listener added, so an object's routines are dropped before listeners added later see
  // it.
  AddTeardownListener([this](GameObject& go) { scheduler_.DropOwnedBy(go); });
}

Engine::~Engine() {
  // Preference writes made by the hooks below are no longer traced.
  prefs_.SetObserver(nullptr);
  // Routines first: their frames may hold handles into the objects below.
  scheduler_.Clear();
  DestroyAll(active_.roots);
  DestroyAll(persistent_.roots);
  scheduler_.Clear();
  prefs_.SetErrorLog(nullptr);  // last: a component's OnDestroy above may still write
}

// ---------------------------------------------------------------- scenes

void Engine::LoadScene(const std::string& name) {
  if (buildList_.IndexOf(name) < 0) {
    log_.Error("Scene \"" + name + "\" is not in the build list; not loaded");
    return;
  }
  // There is one slot: a later request in the same frame replaces this one. Naming the open scene
  // is allowed and reloads it.
  requestedScene_ = name;
}

void Engine::LoadScene(int buildIndex) {
  const auto& scenes = buildList_.scenes();
  // With 3 scenes, 0 to 2 pass, while -1 and 3 are logged and leave an earlier request in place.
  if (buildIndex < 0 || buildIndex >= static_cast<int>(scenes.size())) {
    log_.Error("Scene build index " + std::to_string(buildIndex) + " is out of range; not loaded");
    return;
  }
  requestedScene_ = scenes[static_cast<size_t>(buildIndex)];
}

void Engine::ValidateData() {
  // Nothing is caught here, so the first DataError ends the whole validation and reaches the
  // caller.
  for (const auto& name : buildList_.scenes()) resources_->LoadScene(name);
  for (const auto& path : resources_->TemplatePaths()) {
    const TemplatePtr tpl = resources_->LoadTemplate(path);
    if (!tpl || !tpl->prototype) continue;
    for (const auto& [prefix, check] : templateChecks_) {
      // Searching backwards from position 0 can only match at the start: "level/" accepts
      // "level/a" but not "old/level/a".
      if (path.rfind(prefix, 0) != 0) continue;
      // Each check gets its own copy, so what one changes does not reach the next. The copy is
      // never attached or woken, and is freed without hooks at the end of the pass.
      auto copies = ObjectBuilder::Copy(*this, *tpl->prototype);
      check(*tpl, *copies.front());
    }
  }
}

std::vector<std::unique_ptr<GameObject>> Engine::BuildSceneObjects(const std::string& name) {
  // Decoded once: the scene "Game" is loaded again for every level.
  return ObjectBuilder::Copy(*this, *resources_->LoadScene(name));
}

void Engine::ApplySceneLoad() {
  if (!requestedScene_) return;
  // The slot is emptied before any work: a scene that fails is not tried again each frame, and a
  // LoadScene called from a hook below stays queued for the next frame.
  const std::string name = *std::exchange(requestedScene_, std::nullopt);
  // Build first: a scene whose data fails to load leaves the open scene as it was.
  std::vector<std::unique_ptr<GameObject>> roots;
  try {
    roots = BuildSceneObjects(name);
  } catch (const DataError& e) {
    log_.Error(std::string("Scene \"") + name + "\" not loaded: " + e.what());
    return;
  }
  // Only the open scene goes; the roots in persistent_ stay. The name changes after this, so the
  // OnDisable and OnDestroy hooks still read the old one.
  DestroyAll(active_.roots);
  active_.name = name;
  trace_.Emit("scene", "load " + name);
  // Raw pointers are kept because Attach takes ownership, and because an Awake may add to
  // active_.roots or move a root out of it, which would upset a loop over that list. Destroy is
  // deferred, so the pointers hold throughout the loop below.
  std::vector<GameObject*> added;
  for (auto& r : roots) {
    added.push_back(r.get());
    Attach(std::move(r), nullptr);
  }
  // Every component present at load wakes before any of them starts (starts run later this frame).
  for (GameObject* go : added) go->RefreshActive(true);
}

// Keeps the whole tree that holds `go`, since a child cannot outlive its root. Only ownership
// moves, so pointers and handles to the objects stay good.
void Engine::DontDestroyOnLoad(GameObject& go) {
  GameObject* root = &go;
  while (root->parent()) root = root->parent();
  auto& roots = active_.roots;
  auto it = std::find_if(roots.begin(), roots.end(), [&](const auto& r) { return r.get() == root; });
  if (it == roots.end()) return;  // already kept, or not in a scene
  persistent_.roots.push_back(std::move(*it));
  // The move left a null pointer in this slot; walks over the roots dereference each entry, so it
  // must go.
  roots.erase(it);
}

// ---------------------------------------------------------------- objects

void Engine::Attach(std::unique_ptr<GameObject> go, GameObject* parent) {
  // Attach only places the tree and flags it live. Callers run RefreshActive afterwards, so hooks
  // find the object already linked to its parent and reachable from the roots.
  MarkLive(*go, true, [](GameObject& g, bool live) { g.live_ = live; });
  go->LinkParent(parent);
  if (parent)
    parent->children_.push_back(std::move(go));
  else
    active_.roots.push_back(std::move(go));
}

GameObject& Engine::CreateObject(const std::string& name, GameObject* parent) {
  auto go = std::make_unique<GameObject>(*this, name);
  GameObject& ref = *go;
  Attach(std::move(go), parent);
  // A top-level object has nothing above it to switch it off; a child takes its parent's state, so
  // one made under an inactive parent does not wake yet.
  ref.RefreshActive(parent ? parent->activeInHierarchy() : true);
  return ref;
}

GameObject* Engine::Instantiate(const Template& tpl, GameObject* parent) { return Spawn(tpl, nullptr, parent); }

GameObject* Engine::Instantiate(const Template& tpl, Vector3 position, Vector3 eulerAngles, GameObject* parent) {
  const std::pair<Vector3, Vector3> placement{position, eulerAngles};
  return Spawn(tpl, &placement, parent);
}

// Shared by both Instantiate forms; a null `placement` keeps the template's own position and
// angles. Returns null when the template has no prototype yet, so callers must check the result.
GameObject* Engine::Spawn(const Template& tpl, const std::pair<Vector3, Vector3>* placement, GameObject* parent) {
  if (!tpl.prototype) {
    log_.Error("Instantiate of \"" + tpl.path + "\" failed: the template is still being decoded");
    return nullptr;
  }
  auto copies = ObjectBuilder::Copy(*this, *tpl.prototype);
  std::unique_ptr<GameObject> go = std::move(copies.front());
  // Placed before it wakes, so its Awake already sees where it stands.
  if (placement) {
    go->transform().SetLocalPosition(placement->first);
    go->transform().SetLocalEulerAngles(placement->second);
  }
  GameObject* raw = go.get();
  Attach(std::move(go), parent);
  // Written after Attach, so that the path includes the parent, and before waking, so that it
  // precedes whatever the object's own Awake traces.
  trace_.Emit("scene", "instantiate " + tpl.path + " as " + raw->Path());
  raw->RefreshActive(parent ? parent->activeInHierarchy() : true);
  return raw;
}

// Asking twice is harmless: the flag lets an object into the list once. RunStarts and RunStage
// skip the object's components from now on, but it stays in the tree, where Find still returns it,
// until the frame's end.
void Engine::Destroy(GameObject& go) {
  if (go.destroyRequested_) return;
  go.destroyRequested_ = true;
  pendingDestroy_.push_back(go.SelfRef());
}

// Visits a parent before its children, and the open scene before the kept objects. The loops hold
// iterators into the live lists, so `fn` must not add or remove objects.
void Engine::ForEachObject(const std::function<void(GameObject&)>& fn) const {
  std::function<void(GameObject&)> walk = [&](GameObject& go) {
    fn(go);
    for (const auto& c : go.children()) walk(*c);
  };
  for (const auto* scene : {&active_, &persistent_})
    for (const auto& r : scene->roots) walk(*r);
}

void Engine::ForEachActiveComponent(const std::function<void(Component&)>& fn) const {
  ForEachObject([&](GameObject& go) {
    // Leaves this object only; the walk still goes on to its children.
    if (!go.activeInHierarchy()) return;
    for (const auto& c : go.components()) fn(*c);
  });
}

// Walks one name at a time. For "Root/A/B" the first slash is at 4, so the head is "Root"; the
// next is at 6, giving "A"; then none is left, giving "B" and ending the loop. Inactive objects
// are found too.
GameObject* Engine::Find(const std::string& path) const {
  // Views into `path`, not copies: the runner and the game look objects up every frame.
  const std::string_view whole = path;
  const size_t slash = whole.find('/');
  const std::string_view head = whole.substr(0, slash);
  for (const auto* scene : {&active_, &persistent_})
    for (const auto& r : scene->roots) {
      if (r->name() != head) continue;
      GameObject* go = r.get();
      size_t start = slash;
      while (go && start != std::string_view::npos) {
        const size_t next = whole.find('/', start + 1);
        go = go->FindChild(whole.substr(start + 1, next == std::string_view::npos ? std::string_view::npos : next - start - 1));
        start = next;
      }
      // When the path breaks off under this root, the search goes on, as a later root may bear the
      // same name.
      if (go) return go;
    }
  return nullptr;
}

// ---------------------------------------------------------------- lifecycle

void Engine::WakeComponent(Component& c) {
  // The flag is set before the hook runs, so Awake runs once in a component's life even if it
  // throws or causes another wake.
  if (!c.awoken_) {
    c.awoken_ = true;
    // Joins just the stages its hook bits name, and stays listed while inactive; RunStage does the
    // skipping, and Forget removes it at destruction.
    for (FrameStage stage : kFrameStages)
      if (c.hooks_ & StageBit(stage)) stageMembers_[static_cast<size_t>(stage)].push_back(&c);
    Guard(&c, "Awake", [&] { c.Awake(); });
  }
  // Awake may have deactivated or destroyed its own object.
  if (c.owner_->activeInHierarchy_) Enable(c);
}

void Engine::Enable(Component& c) {
  // enabledCalled_ keeps OnEnable and OnDisable in pairs: a second enable without a disable
  // between them does nothing.
  if (c.enabledCalled_) return;
  c.enabledCalled_ = true;
  Guard(&c, "OnEnable", [&] { c.OnEnable(); });
  // Start is owed once in a lifetime. startQueued_ prevents a second entry when the component is
  // switched off and on again before its turn.
  if (!c.started_ && !c.startQueued_) {
    c.startQueued_ = true;
    pendingStarts_.push_back(c.SelfRef());
  }
}

// The active flag is tested on every pass, so a hook that deactivates the object stops its
// remaining components from waking.
void Engine::OnBecameActive(GameObject& go) {
  // Index loop: a hook may add components to this object.
  for (size_t i = 0; i < go.components_.size() && go.activeInHierarchy_; ++i) WakeComponent(*go.components_[i]);
}

void Engine::OnBecameInactive(GameObject& go) {
  for (size_t i = 0; i < go.components_.size(); ++i) {
    Component& c = *go.components_[i];
    ++c.routineEpoch_;  // a deactivated object's routines stop
    // A component whose OnEnable has not run gets no OnDisable.
    if (!c.enabledCalled_) continue;
    c.enabledCalled_ = false;
    Guard(&c, "OnDisable", [&] { c.OnDisable(); });
  }
}

void Engine::RunStarts() {
  std::vector<Ref<Component>> batch;
  // Taking the queue first means that components enabled by a Start below wait for the next
  // frame's batch.
  batch.swap(pendingStarts_);
  for (auto& ref : batch) {
    Component* c = ref.get();
    if (!c) continue;
    // Cleared before the checks below: a component skipped as inactive then has both flags false,
    // which is what lets Enable queue it again.
    c->startQueued_ = false;
    if (c->started_ || c->owner_->destroyRequested_) continue;
    if (!c->owner_->activeInHierarchy_) continue;  // queued again when it is enabled
    // Set before the call, so a Start that throws is logged once, not retried, and Update still
    // follows.
    c->started_ = true;
    Guard(c, "Start", [&] { c->Start(); });
  }
}

void Engine::RunStage(FrameStage stage) {
  const size_t index = static_cast<size_t>(stage);
  // Systems and components added meanwhile join next frame; none is freed before destruction.
  auto& systems = stageSystems_[index];
  const size_t systemCount = systems.size();
  for (size_t i = 0; i < systemCount; ++i) {
    // This reference survives a tick that adds a system, because appending to a deque does not
    // move its elements; in a vector it could dangle.
    StageSystem& system = systems[i];
    Guard(nullptr, system.name.c_str(), system.tick);
  }
  const StageSpec& spec = kStageSpecs[index];
  auto& members = stageMembers_[index];
  const size_t n = members.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = members[i];
    if (!c->owner_->activeInHierarchy_ || c->owner_->destroyRequested_) continue;
    // A component woken during Update can still get its EndOfFrame hook in the same frame, but no
    // LateUpdate until RunStarts has reached it in the next.
    if (spec.needsStart && !c->started_) continue;
    Guard(c, spec.name, [&] { CallStageHook(*c, stage); });
  }
}

void Engine::AddStageSystem(FrameStage stage, std::string name, std::function<void()> tick) {
  stageSystems_[static_cast<size_t>(stage)].push_back({std::move(name), std::move(tick)});
}

int Engine::AddTeardownListener(std::function<void(GameObject&)> listener) {
  // Ids count up and are not reused, so removing an id twice does nothing the second time.
  const int id = nextListenerId_++;
  teardownListeners_.push_back({id, std::move(listener)});
  return id;
}

void Engine::RemoveTeardownListener(int id) {
  auto& l = teardownListeners_;
  l.erase(std::remove_if(l.begin(), l.end(), [&](const TeardownListener& t) { return t.id == id; }), l.end());
}

// ---------------------------------------------------------------- frame

void Engine::Step() {
  ApplySceneLoad();
  AdvanceClock();
  RunStarts();
  for (FrameStage stage : kFrameStages) RunStage(stage);
  for (size_t i = 0; i < services_.size(); ++i) services_[i]->FrameEnd();
  if (frameEnd_) frameEnd_();
  DestroyPending();
}

void Engine::AdvanceClock() {
  // The first Step leaves the count and time at their initial values; counting begins with the
  // second.
  if (firstFrame_) {
    firstFrame_ = false;
  } else {
    ++clock_.frameCount;
    // Multiplied from the count rather than summed, so rounding errors do not build up: at a step
    // of 1/60, frame 120 is at 2 seconds.
    clock_.time = static_cast<double>(clock_.frameCount) * options_.dt;
  }
  clock_.deltaTime = options_.dt;
}

void Engine::RunInput() {
  std::vector<std::function<void()>> input;
  // An action that queues more input adds to the emptied list, which waits for the next frame.
  input.swap(input_);
  for (auto& action : input) Guard(nullptr, "input", action);
  mainThread_.Drain([this](const std::function<void()>& job) { Guard(nullptr, "main-thread job", job); });
}

void Engine::QueueInput(std::function<void()> action) { input_.push_back(std::move(action)); }

void Engine::DestroyPending() {
  // Destruction hooks may ask for more destruction; finish it this frame, within reason.
  for (int round = 0; round < kMaxDestroyRounds && !pendingDestroy_.empty(); ++round) {
    // Requests made by the hooks below collect in the emptied list and form the next round.
    std::vector<Ref<GameObject>> batch;
    batch.swap(pendingDestroy_);
    std::unordered_set<const Component*> dying;
    for (auto& ref : batch) {
      GameObject* go = ref.get();
      if (!go) continue;  // went with an ancestor
      TearDown(*go, dying);
      // Finds the list that owns the object: its parent's children, or one of the two root lists.
      // This is looked up after TearDown because a hook may have changed where the object is kept.
      // The erase below frees its memory.
      auto& siblings = go->parent_ ? go->parent_->children_
                                   : (std::any_of(active_.roots.begin(), active_.roots.end(),
                                                  [&](const auto& r) { return r.get() == go; })
                                          ? active_.roots
                                          : persistent_.roots);
      siblings.erase(std::remove_if(siblings.begin(), siblings.end(), [&](const auto& s) { return s.get() == go; }),
                     siblings.end());
    }
    // The set now holds addresses of freed components; they serve only as keys to match and must
    // not be dereferenced.
    Forget(dying);
  }
  if (pendingDestroy_.empty()) return;
  GameObject* first = nullptr;
  // Looks for a request whose object still exists, to name it in the message; there may be none.
  for (auto& ref : pendingDestroy_)
    if ((first = ref.get())) break;
  log_.Error("Destruction did not settle in " + std::to_string(kMaxDestroyRounds) + " rounds: " +
             std::to_string(pendingDestroy_.size()) + " more asked for" + (first ? " (first " + first->Path() + ")" : "") +
             "; they go at the end of the next frame");
}

void Engine::DestroyAll(std::vector<std::unique_ptr<GameObject>>& roots) {
  // Destruction hooks may create objects in the scene being emptied; they go too.
  for (int round = 0; round < kMaxDestroyRounds && !roots.empty(); ++round) {
    std::vector<std::unique_ptr<GameObject>> batch;
    // The swap leaves `roots` empty, so what remains there after a round is just what the hooks
    // added. The whole batch is torn down before it leaves scope, so no memory goes while hooks of
    // the same round still run. Handles in pendingDestroy_ to these objects empty, and
    // DestroyPending skips them.
    batch.swap(roots);
    std::unordered_set<const Component*> dying;
    for (auto& r : batch) TearDown(*r, dying);
    Forget(dying);
  }
  if (!roots.empty()) FreeUnsettled(roots);
}

void Engine::FreeUnsettled(std::vector<std::unique_ptr<GameObject>>& roots) {
  log_.Error("Emptying the scene did not settle in " + std::to_string(kMaxDestroyRounds) + " rounds: " +
             std::to_string(roots.size()) + " objects its destruction hooks made (first " + roots.front()->Path() +
             ") go without their hooks");
  std::unordered_set<const Component*> dying;
  // With hooks off no component code can add more, but teardown listeners still run and handles
  // still end.
  for (auto& r : roots) TearDown(*r, dying, false);
  Forget(dying);
  roots.clear();
}

// Runs the destruction hooks below `go` (unless told not to) and ends every lifetime, so handles
// empty before the memory goes.
void Engine::TearDown(GameObject& go, std::unordered_set<const Component*>& dying, bool withHooks) {
  // Children go first, so by the time a parent's OnDestroy runs, handles to the objects below it
  // are already empty.
  for (size_t i = 0; i < go.children_.size(); ++i) TearDown(*go.children_[i], dying, withHooks);
  // Index loops: a hook may add to these lists.
  for (size_t i = 0; withHooks && i < go.components_.size(); ++i) {
    Component* c = go.components_[i].get();
    // Each hook answers an earlier one: OnDisable needs an OnEnable before it, and OnDestroy needs
    // an Awake. An object that never woke goes without either.
    if (c->enabledCalled_) {
      c->enabledCalled_ = false;
      Guard(c, "OnDisable", [&] { c->OnDisable(); });
    }
    if (c->awoken_) Guard(c, "OnDestroy", [&] { c->OnDestroy(); });
  }
  // Routines, deferred calls and whatever other systems hold for this object go while it stands.
  for (size_t i = 0; i < teardownListeners_.size(); ++i) {
    const auto listener = teardownListeners_[i].listener;  // a copy: it may add listeners
    Guard(nullptr, "teardown", [&] { listener(go); });
  }
  // Handles end only now, so the hooks and listeners above could still use them. The components
  // are noted for Forget, which the caller must run before the next stage.
  for (auto& c : go.components_) {
    c->life_.End();
    dying.insert(c.get());
  }
  go.life_.End();
  go.live_ = false;
  go.activeInHierarchy_ = false;
}

void Engine::Forget(const std::unordered_set<const Component*>& dying) {
  if (dying.empty()) return;
  // One pass per list handles a whole batch, and the survivors keep their order, which is the
  // order their hooks run in.
  for (auto& list : stageMembers_)
    list.erase(std::remove_if(list.begin(), list.end(), [&](Component* c) { return dying.count(c) > 0; }), list.end());
}

// ---------------------------------------------------------------- calls

void Engine::Call(const Binding& binding) {
  Component* target = binding.target.get();
  if (!target || !binding.method) {
    log_.Error("Call to " + binding.Describe() + " skipped: its target is gone");
    return;
  }
  // Traced before the call, so that calls made by the target appear after it.
  trace_.Emit("call", binding.Describe());
  Guard(target, binding.method->name.c_str(), [&] { binding.method->call(*target, binding.arg); });
}

bool Engine::CallByName(Component& target, const std::string& method, const MethodArg& arg) {
  const MethodInfo* m = target.type().FindMethod(method);
  // Compares the method's argument kind with the variant's index, so the two must be declared in
  // the same order. Nothing is converted: a mismatch is logged and refused.
  if (!m || static_cast<size_t>(m->arg) != arg.index()) {
    log_.Error(target.Describe() + " has no target \"" + method + "\" taking " + (m ? ArgKindName(m->arg) : "that argument"));
    return false;
  }
  Binding b{target.SelfRef(), m, target.TypeName(), arg};
  Call(b);
  // True means the call was made, not that it succeeded: an exception from the method ends in
  // Guard.
  return true;
}

void Engine::TraceUi(const std::string& details) { trace_.Emit("ui", details); }

}  // namespace sp
