/*
 * Keeps the active state of an object tree and attaches components at run time. SetActive changes
 * the object's own flag, and RefreshActive carries the effect down the tree and reports each
 * change to the engine. Objects that are not live only record the flag.
 */
#include "platform/engine/GameObject.h"

#include "platform/engine/Engine.h"

namespace sp {

GameObject::GameObject(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
  // Setting the same value again does nothing, not even a trace line.
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  if (!live_) return;
  engine_.TraceUi("active " + Path() + (active ? " true" : " false"));
  RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

// Recomputes activeInHierarchy below this object and lets the engine wake, enable or disable
// what changed: parents before children when activating, so a child's Awake sees its parent awake.
void GameObject::RefreshActive(bool parentActive) {
  const bool now = parentActive && activeSelf_;
  // Children depend only on this state and their own flags, so an unchanged result ends the walk
  // here.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  if (now) engine_.OnBecameActive(*this);
  // Indexing and rereading the member tolerate hooks that add children or switch this object
  // again.
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActive(activeInHierarchy_);
  if (!now) engine_.OnBecameInactive(*this);
}

GameObject* GameObject::FindChild(std::string_view name) const {
  for (const auto& c : children_)
    if (c->name_ == name) return c.get();
  return nullptr;
}

std::string GameObject::Path() const { return parent_ ? parent_->Path() + "/" + name_ : name_; }

Component* GameObject::GetComponentByTypeName(const std::string& typeName) const {
  for (const auto& c : components_)
    if (c->TypeName() == typeName) return c.get();
  return nullptr;
}

Component* GameObject::AddComponentOfType(std::type_index type) {
  const TypeInfo* info = engine_.registry().Find(type);
  if (!info) throw std::logic_error(std::string("component type not registered: ") + type.name());
  auto c = info->create();
  c->owner_ = this;
  c->type_ = info;
  c->hooks_ = info->hooks;
  Component* raw = c.get();
  components_.push_back(std::move(c));
  // Comes last, so Awake finds the component linked and listed.
  if (live_ && activeInHierarchy_) engine_.WakeComponent(*raw);
  return raw;
}

}  // namespace sp
