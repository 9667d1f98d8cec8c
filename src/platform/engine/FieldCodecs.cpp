/*
 * Turns JSON values into typed component fields, and redirects object references after a copy.
 * Each Decode checks the shape first and reports a mismatch through the context, whose Fail throws
 * with the file and path, so the code after a check can rely on it. Names of sprites, clips,
 * templates and objects are resolved through the same context. Remap is the second step for
 * references: it moves them from the original objects to their copies.
 */
#include "platform/engine/FieldCodecs.h"

#include <cmath>
#include <limits>

namespace sp {

const char* JsonTypeName(const Json& j) {
  switch (j.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return "a boolean";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: return "an integer";
    case Json::value_t::number_float: return "a number";
    case Json::value_t::string: return "a string";
    case Json::value_t::array: return "an array";
    case Json::value_t::object: return "an object";
    default: return "a value";
  }
}

void Expect(bool ok, const Json& j, const char* expected, DecodeContext& ctx) {
  // Reads, for example, "expected an integer, got a string".
  if (!ok) ctx.Fail(std::string("expected ") + expected + ", got " + JsonTypeName(j));
}

// Gives an empty result instead of failing, so the caller words the error. A float such as 1.0 is
// refused, even though its value is whole.
std::optional<int> IntOf(const Json& j) {
  constexpr auto kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
  // Integers above the int64 range arrive unsigned; a cast would wrap them.
  if (j.is_number_unsigned()) {
    const auto v = j.get<uint64_t>();
    // 3000000000 is above 2147483647 and gives nothing, where a plain cast could turn it negative.
    return v <= static_cast<uint64_t>(kMax) ? std::optional<int>(static_cast<int>(v)) : std::nullopt;
  }
  if (!j.is_number_integer()) return std::nullopt;
  const auto v = j.get<int64_t>();
  return v >= kMin && v <= kMax ? std::optional<int>(static_cast<int>(v)) : std::nullopt;
}

std::optional<float> FloatOf(const Json& j) {
  if (!j.is_number()) return std::nullopt;
  const double v = j.get<double>();
  // Written as a negated test so that NaN, for which every comparison is false, is refused along
  // with values such as 1e39.
  if (!(std::fabs(v) <= std::numeric_limits<float>::max())) return std::nullopt;
  return static_cast<float>(v);
}

void FieldCodec<int>::Decode(const Json& j, int& out, DecodeContext& ctx) {
  // Kind and range are checked apart, so that text and an oversized integer get different
  // messages.
  Expect(j.is_number_integer(), j, "an integer", ctx);
  const auto v = IntOf(j);
  if (!v) ctx.Fail("integer out of range: " + j.dump() + " (an int holds -2147483648 to 2147483647)");
  out = *v;
}

void FieldCodec<float>::Decode(const Json& j, float& out, DecodeContext& ctx) {
  Expect(j.is_number(), j, "a number", ctx);
  const auto v = FloatOf(j);
  if (!v) ctx.Fail("number out of range: " + j.dump() + " (a float holds up to about 3.4e38)");
  out = *v;
}

void FieldCodec<double>::Decode(const Json& j, double& out, DecodeContext& ctx) {
  Expect(j.is_number(), j, "a number", ctx);
  out = j.get<double>();
}

void FieldCodec<bool>::Decode(const Json& j, bool& out, DecodeContext& ctx) {
  Expect(j.is_boolean(), j, "a boolean", ctx);
  out = j.get<bool>();
}

void FieldCodec<std::string>::Decode(const Json& j, std::string& out, DecodeContext& ctx) {
  Expect(j.is_string(), j, "a string", ctx);
  out = j.get<std::string>();
}

void FieldCodec<std::optional<std::string>>::Decode(const Json& j, std::optional<std::string>& out, DecodeContext& ctx) {
  // Null and "" stay distinct: null clears the field, while an empty string is a value.
  if (j.is_null()) {
    out.reset();
    return;
  }
  Expect(j.is_string(), j, "a string or null", ctx);
  out = j.get<std::string>();
}

namespace {
std::vector<float> Numbers(const Json& j, size_t minCount, size_t maxCount, const char* expected, DecodeContext& ctx) {
  // The size is settled here, so callers may index up to `minCount` without checking again.
  Expect(j.is_array() && j.size() >= minCount && j.size() <= maxCount, j, expected, ctx);
  std::vector<float> v(j.size());
  for (size_t i = 0; i < j.size(); ++i) {
    // Adds the index to the path while this element decodes, so a bad second number is reported at
    // "[1]".
    auto scope = ctx.At(i);
    DecodeField(j[i], v[i], ctx);
  }
  return v;
}
}  // namespace

void FieldCodec<Vector2>::Decode(const Json& j, Vector2& out, DecodeContext& ctx) {
  auto v = Numbers(j, 2, 2, "an array of 2 numbers", ctx);
  out = {v[0], v[1]};
}

void FieldCodec<Vector3>::Decode(const Json& j, Vector3& out, DecodeContext& ctx) {
  auto v = Numbers(j, 3, 3, "an array of 3 numbers", ctx);
  out = {v[0], v[1], v[2]};
}

void FieldCodec<Color>::Decode(const Json& j, Color& out, DecodeContext& ctx) {
  auto v = Numbers(j, 3, 4, "an array of 3 or 4 numbers (r, g, b[, a])", ctx);
  // Alpha defaults to fully opaque: [1, 0, 0] becomes (1, 0, 0, 1).
  out = {v[0], v[1], v[2], v.size() == 4 ? v[3] : 1.0f};
}

void FieldCodec<SpritePtr>::Decode(const Json& j, SpritePtr& out, DecodeContext& ctx) {
  // Null is a deliberate "no sprite"; a name the catalogue lacks is an error, so a misspelling
  // cannot pass as null.
  if (j.is_null()) {
    out = nullptr;
    return;
  }
  Expect(j.is_string(), j, "a sprite name", ctx);
  out = ctx.FindSprite(j.get<std::string>());
  if (!out) ctx.Fail("unknown sprite \"" + j.get<std::string>() + "\"");
}

void FieldCodec<AudioClipPtr>::Decode(const Json& j, AudioClipPtr& out, DecodeContext& ctx) {
  if (j.is_null()) {
    out = nullptr;
    return;
  }
  Expect(j.is_string(), j, "a clip name", ctx);
  out = ctx.FindClip(j.get<std::string>());
  if (!out) ctx.Fail("unknown clip \"" + j.get<std::string>() + "\"");
}

void FieldCodec<TemplatePtr>::Decode(const Json& j, TemplatePtr& out, DecodeContext& ctx) {
  if (j.is_null()) {
    out = nullptr;
    return;
  }
  // The order of the tests matters: indexing a const object by a missing key is undefined, so
  // contains must come first. The size test refuses extra keys.
  Expect(j.is_object() && j.contains("template") && j["template"].is_string() && j.size() == 1, j,
         "{\"template\": \"<path>\"}", ctx);
  const auto path = j["template"].get<std::string>();
  out = ctx.FindTemplate(path);
  if (!out) ctx.Fail("no template \"" + path + "\"");
}

void FieldCodec<Ref<GameObject>>::Decode(const Json& j, Ref<GameObject>& out, DecodeContext& ctx) {
  // No null check is needed: ResolveObject returns a reference or fails by itself.
  out = j.is_null() ? Ref<GameObject>() : RefTo(&ctx.ResolveObject(j));
}

void FieldCodec<Ref<Transform>>::Decode(const Json& j, Ref<Transform>& out, DecodeContext& ctx) {
  out = j.is_null() ? Ref<Transform>() : RefTo(&ctx.ResolveObject(j).transform());
}

// After a copy, the field still points at the original object; the map gives its counterpart. An
// empty reference is left alone.
void FieldCodec<Ref<GameObject>>::Remap(Ref<GameObject>& ref, const CloneMap& map) {
  if (const GameObject* original = ref.get()) ref = RefTo(map.Object(original));
}

void FieldCodec<Ref<Transform>>::Remap(Ref<Transform>& ref, const CloneMap& map) {
  if (const Transform* original = ref.get()) {
    GameObject* copy = map.Object(&original->gameObject());
    // The copy's transform can only be taken if there is a copy; without one the reference is
    // emptied.
    ref = copy ? RefTo(&copy->transform()) : Ref<Transform>();
  }
}

// Finds the component a reference means: the one named by "component" when that key is present,
// otherwise the first on the object that `fits` accepts.
Component& ResolveComponent(const Json& j, DecodeContext& ctx, const char* wanted,
                            const std::function<bool(Component&)>& fits) {
  GameObject& go = ctx.ResolveObject(j);
  if (j.contains("component")) {
    auto scope = ctx.At("component");
    const Json& name = j["component"];
    Expect(name.is_string(), name, "a component type name", ctx);
    Component* c = go.GetComponentByTypeName(name.get<std::string>());
    if (!c) ctx.Fail("object \"" + go.name() + "\" has no " + name.get<std::string>());
    // A named component must still suit the field; there is no fallback to another one on the
    // object.
    if (!fits(*c)) ctx.Fail(name.get<std::string>() + " is not the kind of component this field holds");
    return *c;
  }
  // Takes the first match in the object's own order, so when two components fit, only the
  // "component" key can select the second.
  for (const auto& c : go.components())
    if (fits(*c)) return *c;
  // Fail does not return, which is why no return statement follows.
  ctx.Fail("object \"" + go.name() + "\" has no component of the kind this field holds (" + wanted + ")");
}

}  // namespace sp
