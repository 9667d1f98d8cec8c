#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Hooks.h"
#include "platform/engine/Json.h"
#include "platform/engine/MethodArg.h"

namespace sp {

class CloneMap;
class DecodeContext;

struct FieldInfo {
  std::string name;
  std::function<void(Component&, const Json&, DecodeContext&)> decode;
  // Copies the field's value from a prototype's component to its copy, references remapped.
  std::function<void(const Component& from, Component& to, const CloneMap&)> copy;
  // The data must set it, and not to null: a component that lacks it fails to load.
  bool required = false;
};

struct MethodInfo {
  std::string name;
  ArgKind arg = ArgKind::None;
  std::function<void(Component&, const MethodArg&)> call;
};

// Everything the engine knows of a component type: how to make one, which fields data may set and
// which targets buttons, markers and Invoke may call by name.
struct TypeInfo {
  std::string name;
  std::type_index type = typeid(void);
  unsigned hooks = 0;
  std::function<std::unique_ptr<Component>()> create;
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;
  std::function<Component*()> published;  // the type's published instance, when it has one
  // Run on each component of the type once its file is decoded, every field and reference of the
  // file in place: what is wrong with it ("" when nothing), reported at the component's path.
  std::function<std::string(const Component&)> check;

  const FieldInfo* FindField(const std::string& n) const;
  const MethodInfo* FindMethod(const std::string& n) const;
};

template <class T>
class TypeBuilder;

class TypeRegistry {
 public:
  // Registers T under `name`; T::Reflect(TypeBuilder<T>&), when present, adds fields and targets.
  template <class T>
  TypeInfo& Add(const std::string& name);

  const TypeInfo* Find(const std::string& name) const;
  const TypeInfo* Find(std::type_index type) const;

 private:
  std::map<std::string, std::unique_ptr<TypeInfo>> byName_;
  std::map<std::type_index, TypeInfo*> byType_;
};

// Field decoders: specialise FieldCodec<V> for a new field type.
template <class V, class Enable = void>
struct FieldCodec;

template <class V>
void DecodeField(const Json& j, V& out, DecodeContext& ctx) {
  FieldCodec<V>::Decode(j, out, ctx);
}

// A field type whose values hold no reference to an object or component: copies need no remapping.
// Its codec says so with `static constexpr bool kPlain = true`; any other codec has
// `static void Remap(V&, const CloneMap&)`, which points the copy's references into the copy.
template <class V>
concept PlainField = requires { requires FieldCodec<V>::kPlain; };

template <class V>
void RemapRefs(V& value, const CloneMap& map) {
  if constexpr (!PlainField<V>) FieldCodec<V>::Remap(value, map);
}

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  template <class V, class Owner>
  TypeBuilder& Field(const std::string& name, V Owner::*member) {
    info_.fields.push_back({name,
                            [member](Component& c, const Json& j, DecodeContext& ctx) {
                              DecodeField(j, static_cast<T&>(c).*member, ctx);
                            },
                            [member](const Component& from, Component& to, const CloneMap& map) {
                              V& value = static_cast<T&>(to).*member;
                              value = static_cast<const T&>(from).*member;
                              RemapRefs(value, map);
                            }});
    return *this;
  }
  // A field without which the component cannot do its job: data that leaves it out (or null) is a
  // load error, caught by the start-up check rather than at play time.
  template <class V, class Owner>
  TypeBuilder& Required(const std::string& name, V Owner::*member) {
    Field(name, member);
    info_.fields.back().required = true;
    return *this;
  }
  template <class Owner>
  TypeBuilder& Method(const std::string& name, void (Owner::*fn)()) {
    info_.methods.push_back({name, ArgKind::None, [fn](Component& c, const MethodArg&) { (static_cast<T&>(c).*fn)(); }});
    return *this;
  }
  template <class Owner>
  TypeBuilder& Method(const std::string& name, void (Owner::*fn)(int)) {
    return Add1<int>(name, ArgKind::Int, fn);
  }
  template <class Owner>
  TypeBuilder& Method(const std::string& name, void (Owner::*fn)(float)) {
    return Add1<float>(name, ArgKind::Float, fn);
  }
  template <class Owner>
  TypeBuilder& Method(const std::string& name, void (Owner::*fn)(bool)) {
    return Add1<bool>(name, ArgKind::Bool, fn);
  }
  template <class Owner>
  TypeBuilder& Method(const std::string& name, void (Owner::*fn)(const std::string&)) {
    info_.methods.push_back({name, ArgKind::Text, [fn](Component& c, const MethodArg& a) {
                               (static_cast<T&>(c).*fn)(std::get<std::string>(a));
                             }});
    return *this;
  }
  // A check of what the data gave a component beyond each field's own type (see TypeInfo::check).
  template <class F>
  TypeBuilder& Check(F fn) {
    info_.check = [fn](const Component& c) -> std::string { return fn(static_cast<const T&>(c)); };
    return *this;
  }
  // The static field the type publishes its instance in, for the script runner's `call`.
  template <class P>
  TypeBuilder& Published(const P& instance) {
    info_.published = [&instance]() -> Component* { return instance.get(); };
    return *this;
  }

 private:
  template <class A, class Fn>
  TypeBuilder& Add1(const std::string& name, ArgKind kind, Fn fn) {
    info_.methods.push_back({name, kind, [fn](Component& c, const MethodArg& a) { (static_cast<T&>(c).*fn)(std::get<A>(a)); }});
    return *this;
  }
  TypeInfo& info_;
};

template <class T>
TypeInfo& TypeRegistry::Add(const std::string& name) {
  auto info = std::make_unique<TypeInfo>();
  info->name = name;
  info->type = std::type_index(typeid(T));
  info->hooks = HookMaskOf<T>();
  info->create = [] { return std::make_unique<T>(); };
  TypeBuilder<T> builder(*info);
  if constexpr (requires { T::Reflect(builder); }) T::Reflect(builder);
  TypeInfo& ref = *info;
  byType_[info->type] = info.get();
  byName_[name] = std::move(info);
  return ref;
}

}  // namespace sp
