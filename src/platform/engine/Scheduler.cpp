#include "platform/engine/Scheduler.h"

#include <algorithm>
#include <iterator>

#include "platform/engine/Component.h"

namespace sp {

void Scheduler::Start(Component& owner, Routine routine) {
  Task t;
  t.owner = owner.SelfRef();
  t.epoch = owner.routineEpoch_;
  t.isRoutine = true;
  t.routine = std::make_unique<Routine>(std::move(routine));
  Run(t);
  if (!t.routine->done()) Park(std::move(t));
}

void Scheduler::Invoke(Component& owner, double delay, std::function<void()> call) {
  Task t;
  t.due = clock_.time + delay;
  t.seq = nextSeq_++;
  t.startFrame = clock_.frameCount;
  t.owner = owner.SelfRef();
  t.call = std::move(call);
  tasks_.push_back(std::move(t));
}

// Files a routine under the wait it is suspended on.
void Scheduler::Park(Task task) {
  const WaitRequest& w = task.routine->wait();
  task.due = clock_.time + (w.kind == WaitRequest::Kind::Seconds ? w.seconds : 0.0);
  task.seq = nextSeq_++;
  task.startFrame = clock_.frameCount;
  tasks_.push_back(std::move(task));
}

bool Scheduler::OwnerStillWants(const Task& t) const {
  const Component* c = t.owner.get();
  if (!c) return false;
  return !t.isRoutine || t.epoch == c->routineEpoch_;
}

bool Scheduler::Eligible(const Task& t, bool endOfFrame) const {
  if (!t.isRoutine) return !endOfFrame && clock_.Reached(t.due);
  const WaitRequest& w = t.routine->wait();
  using K = WaitRequest::Kind;
  if (w.kind == K::EndOfFrame) return endOfFrame;
  if (endOfFrame) return false;
  switch (w.kind) {
    case K::Seconds: return clock_.Reached(t.due);
    case K::NextFrame:
    case K::None: return clock_.frameCount > t.startFrame;
    case K::Until: return w.ready && w.ready();
    case K::EndOfFrame: break;
  }
  return false;
}

void Scheduler::Run(Task& t) {
  const Component* owner = t.owner.get();
  const bool ok = t.isRoutine ? boundary_.Run(owner, "routine", [&] { t.routine->Resume(); })
                              : boundary_.Run(owner, "deferred call", t.call);
  if (!ok && t.isRoutine) t.routine = std::make_unique<Routine>();  // ends the routine
}

void Scheduler::DropOwnedBy(const GameObject& go) {
  const auto ownedByGo = [&](const Task& t) {
    const Component* c = t.owner.get();
    return c && &c->gameObject() == &go;
  };
  // A routine frame's destructors may start more work for the same object: repeat until none is left.
  while (std::any_of(tasks_.begin(), tasks_.end(), ownedByGo)) {
    std::vector<Task> dropped;
    auto gone = std::stable_partition(tasks_.begin(), tasks_.end(), [&](const Task& t) { return !ownedByGo(t); });
    std::move(gone, tasks_.end(), std::back_inserter(dropped));
    tasks_.erase(gone, tasks_.end());
    dropped.clear();  // the frames go here, their owners still standing
  }
}

void Scheduler::RunWhere(bool endOfFrame) {
  // Take out what is due now; work added while it runs waits for a later stage.
  std::vector<Task> due;
  std::vector<Task> keep;
  for (auto& t : tasks_) {
    if (!OwnerStillWants(t)) continue;  // dropped with its owner
    (Eligible(t, endOfFrame) ? due : keep).push_back(std::move(t));
  }
  tasks_ = std::move(keep);
  std::sort(due.begin(), due.end(), [](const Task& a, const Task& b) { return a.due != b.due ? a.due < b.due : a.seq < b.seq; });
  for (auto& t : due) {
    if (!OwnerStillWants(t)) continue;  // an earlier task destroyed or stopped it
    Run(t);
    if (t.isRoutine && !t.routine->done()) Park(std::move(t));
  }
}

void Scheduler::RunDue() { RunWhere(false); }
void Scheduler::RunEndOfFrame() { RunWhere(true); }

}  // namespace sp
