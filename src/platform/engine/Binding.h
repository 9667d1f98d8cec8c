#pragma once
#include <string>

#include "platform/engine/FieldCodecs.h"
#include "platform/engine/MethodArg.h"

namespace sp {

// A call by name bound in data: a target component, one of its registered targets and the argument.
// In data: {"target": <ref>, "method": "<name>", "arg": <value>}.
struct Binding {
  Ref<Component> target;
  const MethodInfo* method = nullptr;
  std::string targetType;  // for messages once the target is gone
  MethodArg arg;

  // "GameManager.OpenOption" or "LevelSignalReceiver.TextID(3)".
  std::string Describe() const;
};

// Decodes target, method and arg from an object that may carry other members (skipped here).
void DecodeBinding(const Json& j, Binding& out, DecodeContext& ctx);

template <>
struct FieldCodec<Binding> {
  static void Decode(const Json& j, Binding& out, DecodeContext& ctx);
  static void Remap(Binding& binding, const CloneMap& map);
};

}  // namespace sp
