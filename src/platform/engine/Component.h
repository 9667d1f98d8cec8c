#pragma once
#include <string>

#include "platform/engine/Hooks.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace sp {

class Engine;
class GameObject;
class Transform;
struct TypeInfo;

// Base of every behaviour. The engine calls the hooks; a component never calls them itself.
class Component {
 public:
  virtual ~Component() = default;
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  // The other stages a type declares in kOwnStages (see HookMaskOf), each once a frame.
  virtual void StageUpdate(FrameStage) {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  Engine& engine() const;
  const TypeInfo& type() const { return *type_; }
  const std::string& TypeName() const;
  // "Type on path/of/object", for log lines.
  std::string Describe() const;

  template <class T>
  T* GetComponent() const;

  // Runs `routine` until its first wait, then on the main thread as its waits end. It stops when
  // this component's object is destroyed or deactivated.
  void StartCoroutine(Routine routine);
  // Calls the no-argument target `method` of this component after `delay` seconds, unless the
  // component is destroyed first.
  void Invoke(const std::string& method, float delay);

  Ref<Component> SelfRef() { return Ref<Component>(this, life_); }
  const Lifetime& life() const { return life_; }

 private:
  friend class GameObject;
  friend class Engine;
  friend class Scheduler;
  friend class ObjectBuilder;
  GameObject* owner_ = nullptr;  // the object that owns this component
  const TypeInfo* type_ = nullptr;
  unsigned hooks_ = 0;
  bool awoken_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not
  bool started_ = false;
  bool startQueued_ = false;
  unsigned routineEpoch_ = 0;  // bumped when its routines stop (the object was deactivated)
  Lifetime life_;
};

template <class T>
Ref<T> RefTo(T* c) {
  return c ? Ref<T>(c, c->life()) : Ref<T>();
}

}  // namespace sp
