#include "platform/engine/FieldCodecs.h"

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
  if (!ok) ctx.Fail(std::string("expected ") + expected + ", got " + JsonTypeName(j));
}

void FieldCodec<int>::Decode(const Json& j, int& out, DecodeContext& ctx) {
  Expect(j.is_number_integer(), j, "an integer", ctx);
  const auto v = j.get<long long>();
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) ctx.Fail("integer out of range");
  out = static_cast<int>(v);
}

void FieldCodec<float>::Decode(const Json& j, float& out, DecodeContext& ctx) {
  Expect(j.is_number(), j, "a number", ctx);
  out = j.get<float>();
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
  if (j.is_null()) {
    out.reset();
    return;
  }
  Expect(j.is_string(), j, "a string or null", ctx);
  out = j.get<std::string>();
}

namespace {
std::vector<float> Numbers(const Json& j, size_t minCount, size_t maxCount, const char* expected, DecodeContext& ctx) {
  Expect(j.is_array() && j.size() >= minCount && j.size() <= maxCount, j, expected, ctx);
  std::vector<float> v;
  for (size_t i = 0; i < j.size(); ++i) {
    auto scope = ctx.At(i);
    Expect(j[i].is_number(), j[i], "a number", ctx);
    v.push_back(j[i].get<float>());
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
  out = {v[0], v[1], v[2], v.size() == 4 ? v[3] : 1.0f};
}

void FieldCodec<SpritePtr>::Decode(const Json& j, SpritePtr& out, DecodeContext& ctx) {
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
  Expect(j.is_object() && j.contains("template") && j["template"].is_string() && j.size() == 1, j,
         "{\"template\": \"<path>\"}", ctx);
  const auto path = j["template"].get<std::string>();
  out = ctx.FindTemplate(path);
  if (!out) ctx.Fail("no template \"" + path + "\"");
}

void FieldCodec<Ref<GameObject>>::Decode(const Json& j, Ref<GameObject>& out, DecodeContext& ctx) {
  out = j.is_null() ? Ref<GameObject>() : RefTo(&ctx.ResolveObject(j));
}

void FieldCodec<Ref<Transform>>::Decode(const Json& j, Ref<Transform>& out, DecodeContext& ctx) {
  out = j.is_null() ? Ref<Transform>() : RefTo(&ctx.ResolveObject(j).transform());
}

Component& ResolveComponent(const Json& j, DecodeContext& ctx, const char* wanted,
                            const std::function<bool(Component&)>& fits) {
  GameObject& go = ctx.ResolveObject(j);
  if (j.contains("component")) {
    auto scope = ctx.At("component");
    const Json& name = j["component"];
    Expect(name.is_string(), name, "a component type name", ctx);
    Component* c = go.GetComponentByTypeName(name.get<std::string>());
    if (!c) ctx.Fail("object \"" + go.name() + "\" has no " + name.get<std::string>());
    if (!fits(*c)) ctx.Fail(name.get<std::string>() + " is not the kind of component this field holds");
    return *c;
  }
  for (const auto& c : go.components())
    if (fits(*c)) return *c;
  ctx.Fail("object \"" + go.name() + "\" has no component of the kind this field holds (" + wanted + ")");
}

}  // namespace sp
