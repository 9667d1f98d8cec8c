#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

namespace sp {

class Engine;

// A node of a scene: a name, an active flag, a transform, children and components, all owned here.
class GameObject {
 public:
  GameObject(Engine& engine, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& name() const { return name_; }
  Engine& engine() const { return engine_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Wakes (first time), enables or disables the components below, as the hierarchy changes.
  void SetActive(bool active);

  GameObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  // The direct child with exactly this name, or null.
  GameObject* FindChild(std::string_view name) const;
  // "Root/Child/Grandchild".
  std::string Path() const;

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  Component* GetComponentByTypeName(const std::string& typeName) const;
  // Adds a component of a registered type; on an object that is active in the hierarchy it wakes at once.
  template <class T>
  T* AddComponent() {
    return static_cast<T*>(AddComponentOfType(std::type_index(typeid(T))));
  }
  Component* AddComponentOfType(std::type_index type);

  bool destroyRequested() const { return destroyRequested_; }
  Ref<GameObject> SelfRef() { return Ref<GameObject>(this, life_); }
  const Lifetime& life() const { return life_; }

 private:
  friend class Engine;
  friend class ObjectBuilder;
  friend class Transform;
  void RefreshActive(bool parentActive);
  // Sets the owner link; the world placement below follows the new parent.
  void LinkParent(GameObject* parent) {
    parent_ = parent;
    transform_.MarkWorldStale();
  }

  Engine& engine_;
  std::string name_;
  Transform transform_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;  // true once it is placed in a live scene and active
  bool live_ = false;               // part of a scene the engine runs (not a template being built)
  bool destroyRequested_ = false;
  GameObject* parent_ = nullptr;    // the owner of this object, if any
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Lifetime life_;
};

inline Ref<GameObject> RefTo(GameObject* go) { return go ? go->SelfRef() : Ref<GameObject>(); }
inline Ref<Transform> RefTo(Transform* t) {
  return t ? Ref<Transform>(t, t->gameObject().life()) : Ref<Transform>();
}

template <class T>
T* Component::GetComponent() const {
  return owner_->GetComponent<T>();
}

}  // namespace sp
