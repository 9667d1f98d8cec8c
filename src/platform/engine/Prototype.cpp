/*
 * Numbers the objects and components of a prototype depth first, and lets a CloneMap use an
 * original's number as the slot where its copy is kept.
 */
#include "platform/engine/Prototype.h"

namespace sp {
namespace {
void Number(const GameObject& go, std::unordered_map<const GameObject*, size_t>& objects,
            std::unordered_map<const Component*, size_t>& components) {
  // The size is read before the insertion, so numbers run from 0 without gaps, and a parent comes
  // before its children.
  objects.emplace(&go, objects.size());
  for (const auto& c : go.components()) components.emplace(c.get(), components.size());
  for (const auto& child : go.children()) Number(*child, objects, components);
}
}  // namespace

void Prototype::Index() {
  objectIndex_.clear();
  componentIndex_.clear();
  for (const auto& r : roots_) Number(*r, objectIndex_, componentIndex_);
}

// The slots are sized from the index, so Index must have run by now; a slot reads as null until
// its copy is entered.
CloneMap::CloneMap(const Prototype& prototype)
    : prototype_(prototype),
      objects_(prototype.objectIndex_.size(), nullptr),
      components_(prototype.componentIndex_.size(), nullptr) {}

GameObject* CloneMap::Object(const GameObject* original) const {
  auto it = prototype_.objectIndex_.find(original);
  return it == prototype_.objectIndex_.end() ? nullptr : objects_[it->second];
}

Component* CloneMap::ComponentOf(const Component* original) const {
  auto it = prototype_.componentIndex_.find(original);
  return it == prototype_.componentIndex_.end() ? nullptr : components_[it->second];
}

}  // namespace sp
