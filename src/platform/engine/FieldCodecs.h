/*
 * Turns JSON values into typed fields, with one FieldCodec specialization per field type. Vectors
 * and records decode by recursion: each element or member goes back through DecodeField with its
 * place added to the context, so a failure deep inside can be located. Codecs come in two kinds:
 * plain ones carry kPlain, while those that may hold references offer Remap, which redirects a
 * copied reference to its counterpart in the copy. RecordBuilder collects a record's members once
 * per type, and both decoding and remapping then run from that list.
 */
#pragma once
// Decoders of the field types that data may set. Include this where a component registers fields.
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/Assets.h"
#include "platform/engine/DecodeContext.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Prototype.h"
#include "platform/engine/TypeRegistry.h"

namespace sp {

const char* JsonTypeName(const Json& j);
// The value of an integer or number that fits an int or a float; nullopt for anything else.
std::optional<int> IntOf(const Json& j);
std::optional<float> FloatOf(const Json& j);
// Fails unless j is of the expected kind ("an integer", "a number", ...).
void Expect(bool ok, const Json& j, const char* expected, DecodeContext& ctx);
// The component a {"ref", "component"} names, or the first on the object that fits `fits`.
Component& ResolveComponent(const Json& j, DecodeContext& ctx, const char* wanted,
                            const std::function<bool(Component&)>& fits);

template <>
struct FieldCodec<int> {
  // Marks a value that holds no reference to an object or component, so it needs no Remap; this
  // codec has none.
  static constexpr bool kPlain = true;
  static void Decode(const Json& j, int& out, DecodeContext& ctx);
};
template <>
struct FieldCodec<float> {
  static constexpr bool kPlain = true;
  static void Decode(const Json& j, float& out, DecodeContext& ctx);
};
template <>
struct FieldCodec<double> {
  static constexpr bool kPlain = true;
  static void Decode(const Json& j, double& out, DecodeContext& ctx);
};
template <>
struct FieldCodec<bool> {
  static constexpr bool kPlain = true;
  static void Decode(const Json& j, bool& out, DecodeContext& ctx);
};
template <>
struct FieldCodec<std::string> {
  static constexpr bool kPlain = true;
  static void Decode(const Json& j, std::string& out, DecodeContext& ctx);
};
template <>
struct FieldCodec<std::optional<std::string>> {
  static constexpr bool kPlain = true;
  static void Decode(const Json& j, std::optional<std::string>& out, DecodeContext& ctx);
};
template <>
struct FieldCodec<Vector2> {
  static constexpr bool kPlain = true;
  static void Decode(const Json& j, Vector2& out, DecodeContext& ctx);
};
template <>
struct FieldCodec<Vector3> {
  static constexpr bool kPlain = true;
  static void Decode(const Json& j, Vector3& out, DecodeContext& ctx);
};
template <>
struct FieldCodec<Color> {
  static constexpr bool kPlain = true;
  static void Decode(const Json& j, Color& out, DecodeContext& ctx);
};
template <>
struct FieldCodec<SpritePtr> {
  static constexpr bool kPlain = true;
  static void Decode(const Json& j, SpritePtr& out, DecodeContext& ctx);
};
template <>
struct FieldCodec<AudioClipPtr> {
  static constexpr bool kPlain = true;
  static void Decode(const Json& j, AudioClipPtr& out, DecodeContext& ctx);
};
template <>
struct FieldCodec<TemplatePtr> {
  // Plain although it is a handle: a CloneMap pairs objects and components, so a copied field goes
  // on naming the same template. Sprites and clips are treated alike.
  static constexpr bool kPlain = true;
  static void Decode(const Json& j, TemplatePtr& out, DecodeContext& ctx);
};
// Has Remap in place of kPlain: a reference decoded inside a prototype names an object of that
// prototype, and a copy has to name its own.
template <>
struct FieldCodec<Ref<GameObject>> {
  static void Decode(const Json& j, Ref<GameObject>& out, DecodeContext& ctx);
  static void Remap(Ref<GameObject>& ref, const CloneMap& map);
};
template <>
struct FieldCodec<Ref<Transform>> {
  static void Decode(const Json& j, Ref<Transform>& out, DecodeContext& ctx);
  static void Remap(Ref<Transform>& ref, const CloneMap& map);
};

// A reference to a component: {"ref": "<id or path>", "component": "<type>"}; without "component",
// the first component of the wanted type on that object.
template <class C>
  requires std::is_base_of_v<Component, C>
struct FieldCodec<Ref<C>> {
  static void Decode(const Json& j, Ref<C>& out, DecodeContext& ctx) {
    // Null is a valid value and clears the reference; a field that must not be null is guarded by
    // its `required` flag before decoding starts.
    if (j.is_null()) {
      out = {};
      return;
    }
    Component& c = ResolveComponent(j, ctx, typeid(C).name(), [](Component& c) { return dynamic_cast<C*>(&c) != nullptr; });
    // The cast to a reference throws std::bad_cast on a mismatch, so out never receives a
    // component that is not a C.
    out = RefTo(static_cast<C*>(&dynamic_cast<C&>(c)));
  }
  static void Remap(Ref<C>& ref, const CloneMap& map) {
    // An empty reference stays empty. The downcast relies on the copy having been created from the
    // same TypeInfo as its original.
    if (const C* original = ref.get()) ref = RefTo(static_cast<C*>(map.ComponentOf(original)));
  }
};

template <class V>
struct FieldCodec<std::vector<V>> {
  // A vector is plain exactly when its elements are, so nested vectors settle this at compile
  // time.
  static constexpr bool kPlain = PlainField<V>;
  static void Remap(std::vector<V>& items, const CloneMap& map) {
    for (auto& item : items) RemapRefs(item, map);
  }
  static void Decode(const Json& j, std::vector<V>& out, DecodeContext& ctx) {
    Expect(j.is_array(), j, "an array", ctx);
    // Elements go into a fresh vector that replaces out at the end: earlier contents are dropped,
    // not appended to, and an empty array gives an empty vector.
    std::vector<V> items(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      auto scope = ctx.At(i);
      DecodeField(j[i], items[i], ctx);
    }
    out = std::move(items);
  }
};

// Plain records (no behaviour) decoded from JSON objects: R::Reflect(RecordBuilder<R>&) names the members.
template <class R>
class RecordBuilder {
 public:
  // Registers one member under its JSON key and returns the builder for chaining. Only the member
  // pointer is captured, so the same entry serves every instance of R.
  template <class V>
  RecordBuilder& Field(const std::string& name, V R::*member) {
    fields.push_back({name, [member](R& r, const Json& j, DecodeContext& ctx) { DecodeField(j, r.*member, ctx); }});
    // Plain members are left out here, so remapping a record visits only those that can need it.
    if constexpr (!PlainField<V>) remaps.push_back([member](R& r, const CloneMap& map) { RemapRefs(r.*member, map); });
    return *this;
  }
  struct Entry {
    std::string name;
    std::function<void(R&, const Json&, DecodeContext&)> decode;
  };
  std::vector<Entry> fields;
  std::vector<std::function<void(R&, const CloneMap&)>> remaps;  // the members that may hold references
};

// A type opts in by having a static Reflect that accepts the builder; no base class is needed.
template <class R>
concept Record = requires(RecordBuilder<R>& b) { R::Reflect(b); };

template <Record R>
struct FieldCodec<R> {
  // Built on first use and shared from then on. Reflect runs once per type, so what it registers
  // cannot depend on a particular instance.
  static const RecordBuilder<R>& Members() {
    static const RecordBuilder<R> members = [] {
      RecordBuilder<R> b;
      R::Reflect(b);
      return b;
    }();
    return members;
  }
  static void Remap(R& record, const CloneMap& map) {
    for (const auto& remap : Members().remaps) remap(record, map);
  }
  // Decodes in place, in document order. A member absent from the JSON keeps the value out already
  // had, so {} leaves a default-constructed record at its defaults.
  static void Decode(const Json& j, R& out, DecodeContext& ctx) {
    Expect(j.is_object(), j, "an object", ctx);
    const auto& members = Members();
    for (const auto& [key, value] : j.items()) {
      auto scope = ctx.At(key);
      auto it = std::find_if(members.fields.begin(), members.fields.end(), [&name = key](const auto& e) { return e.name == name; });
      // Fail must not return: the next line dereferences the iterator.
      if (it == members.fields.end()) ctx.Fail("unknown member \"" + key + "\"");
      it->decode(out, value, ctx);
    }
  }
};

}  // namespace sp
