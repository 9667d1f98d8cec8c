/*
 * Decodes a call bound by name into a component, a method and a typed argument, all checked while
 * the data loads. The strict codec entry rejects stray members and then shares DecodeBinding with
 * callers whose objects carry more. Remap later points a copied binding at the copied component.
 */
#include "platform/engine/Binding.h"

#include "platform/engine/GameObject.h"

namespace sp {

std::string Binding::Describe() const {
  std::string text = targetType + "." + (method ? method->name : "?");
  if (method && method->arg != ArgKind::None) text += "(" + ArgText(arg) + ")";
  return text;
}

namespace {
// The method's declared kind, not the JSON, decides which type is decoded. For a method without an
// argument, an explicit null counts as no argument.
MethodArg DecodeArg(const Json* j, ArgKind kind, DecodeContext& ctx) {
  if (kind == ArgKind::None) {
    if (j && !j->is_null()) ctx.Fail("this target takes no argument");
    return std::monostate{};
  }
  if (!j) ctx.Fail(std::string("missing argument (") + ArgKindName(kind) + ")");
  auto scope = ctx.At("arg");
  switch (kind) {
    case ArgKind::Int: {
      int v = 0;
      DecodeField(*j, v, ctx);
      return v;
    }
    case ArgKind::Float: {
      float v = 0;
      DecodeField(*j, v, ctx);
      return v;
    }
    case ArgKind::Bool: {
      bool v = false;
      DecodeField(*j, v, ctx);
      return v;
    }
    case ArgKind::Text: {
      std::string v;
      DecodeField(*j, v, ctx);
      return v;
    }
    // Handled by the return at the top; the case only keeps the switch complete.
    case ArgKind::None: break;
  }
  return std::monostate{};
}
}  // namespace

void DecodeBinding(const Json& j, Binding& out, DecodeContext& ctx) {
  Expect(j.is_object(), j, "an object with target and method", ctx);
  if (!j.contains("method") || !j["method"].is_string()) {
    auto scope = ctx.At("method");
    ctx.Fail("expected the name of a target method");
  }
  if (!j.contains("target")) ctx.Fail("missing \"target\"");
  const auto methodName = j["method"].get<std::string>();
  Component* target = nullptr;
  GameObject* object = nullptr;
  {
    auto scope = ctx.At("target");
    object = &ctx.ResolveObject(j["target"]);
    if (j["target"].contains("component"))
      target = &ResolveComponent(j["target"], ctx, "a component", [](Component&) { return true; });
    else
      for (const auto& c : object->components())
        if (c->type().FindMethod(methodName)) {
          // With no component named, the first one in the object's order that has the method wins,
          // so reordering components can change which one is called.
          target = c.get();
          break;
        }
  }
  // A component named in the data has not been checked for the method yet, so the lookup here
  // serves both ways of finding the target.
  const MethodInfo* method = target ? target->type().FindMethod(methodName) : nullptr;
  if (!method) {
    auto scope = ctx.At("method");
    ctx.Fail(target ? target->TypeName() + " has no target \"" + methodName + "\""
                    : "no component of \"" + object->name() + "\" has a target \"" + methodName + "\"");
  }
  out.target = target->SelfRef();
  // Copied as text so that Describe can still name the type after the component is destroyed.
  out.targetType = target->TypeName();
  out.method = method;
  out.arg = DecodeArg(j.contains("arg") ? &j["arg"] : nullptr, out.method->arg, ctx);
}

void FieldCodec<Binding>::Remap(Binding& binding, const CloneMap& map) {
  // A target that is already gone is left as it is.
  if (const Component* original = binding.target.get()) binding.target = RefTo(map.ComponentOf(original));
}

// A value that is not an object skips the member check and is refused by DecodeBinding.
void FieldCodec<Binding>::Decode(const Json& j, Binding& out, DecodeContext& ctx) {
  if (j.is_object()) {
    for (const auto& [key, value] : j.items())
      if (key != "target" && key != "method" && key != "arg") {
        auto scope = ctx.At(key);
        ctx.Fail("unknown member \"" + key + "\"");
      }
  }
  DecodeBinding(j, out, ctx);
}

}  // namespace sp
