#pragma once
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/engine/GameObject.h"

namespace sp {

struct FieldInfo;

// A scene or template decoded once: its object trees built and never woken, with the fields the
// data set on each component. Loads and instantiations copy it instead of decoding the data again.
class Prototype {
 public:
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

 private:
  friend class ObjectBuilder;
  friend class CloneMap;
  struct ComponentFields {
    const Component* original;
    std::vector<const FieldInfo*> fields;  // in data order
  };
  // Numbers every object and component in the order a copy is made (depth first, data order).
  void Index();

  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<ComponentFields> components_;
  std::unordered_map<const GameObject*, size_t> objectIndex_;
  std::unordered_map<const Component*, size_t> componentIndex_;
};

// Where the objects and components of a prototype went in one copy of it.
class CloneMap {
 public:
  explicit CloneMap(const Prototype& prototype);
  // The copy of an object or component of the prototype; null for anything else.
  GameObject* Object(const GameObject* original) const;
  Component* ComponentOf(const Component* original) const;

 private:
  friend class ObjectBuilder;
  const Prototype& prototype_;
  std::vector<GameObject*> objects_;
  std::vector<Component*> components_;
  size_t nextObject_ = 0;  // while the copy is made
  size_t nextComponent_ = 0;
};

}  // namespace sp
