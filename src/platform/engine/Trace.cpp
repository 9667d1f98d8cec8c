#include "platform/engine/Trace.h"

#include <cstdio>

namespace sp {

void Trace::Emit(const std::string& category, const std::string& details) {
  if (Enabled(category)) EmitAlways(category, details);
}

void Trace::EmitAlways(const std::string& category, const std::string& details) {
  if (!out_) return;
  char prefix[64];
  std::snprintf(prefix, sizeof prefix, "t=%.3f f=%lld ", clock_.time, static_cast<long long>(clock_.frameCount));
  out_(prefix + category + " " + details);
}

}  // namespace sp
