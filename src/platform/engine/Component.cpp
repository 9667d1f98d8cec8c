/*
 * Reaches the engine through the owning object and hands routines and delayed calls to its
 * scheduler. The owner and type are still null in a constructor, so nothing here may be called
 * from one.
 */
#include "platform/engine/Component.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TypeRegistry.h"

namespace sp {

Transform& Component::transform() const { return owner_->transform(); }
Engine& Component::engine() const { return owner_->engine(); }
const std::string& Component::TypeName() const { return type_->name; }
std::string Component::Describe() const { return type_->name + " on " + owner_->Path(); }

void Component::StartCoroutine(Routine routine) { engine().scheduler().Start(*this, std::move(routine)); }

void Component::Invoke(const std::string& method, float delay) {
  const MethodInfo* m = type_->FindMethod(method);
  // A bad name is logged at the call, not after the delay, and nothing is scheduled.
  if (!m || m->arg != ArgKind::None) {
    engine().log().Error(Describe() + ": Invoke of unknown target \"" + method + "\"");
    return;
  }
  // The job holds a Ref, not `this`, so it does nothing if the component is gone by then.
  Ref<Component> self = SelfRef();
  engine().scheduler().Invoke(*this, delay, [self, method] {
    if (Component* c = self.get()) c->engine().CallByName(*c, method);
  });
}

}  // namespace sp
