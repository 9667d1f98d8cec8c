/*
 * Finds a component type by registered name or C++ type, and a type's fields and methods by name,
 * answering null for an unknown one.
 */
#include "platform/engine/TypeRegistry.h"

namespace sp {

const FieldInfo* TypeInfo::FindField(const std::string& n) const {
  // Scanned in registration order, so the first of two equal names is found.
  for (const auto& f : fields)
    if (f.name == n) return &f;
  return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(const std::string& n) const {
  for (const auto& m : methods)
    if (m.name == n) return &m;
  return nullptr;
}

const TypeInfo* TypeRegistry::Find(const std::string& name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

}  // namespace sp
