/*
 * Writes one line per trace event, stamped with the clock's time and frame at the moment of the
 * call.
 */
#include "platform/engine/Trace.h"

#include <charconv>

namespace sp {

void Trace::Emit(const std::string& category, const std::string& details) {
  if (Enabled(category)) EmitAlways(category, details);
}

void Trace::EmitAlways(const std::string& category, const std::string& details) {
  // Emit has already tested this through Enabled, but direct callers have not.
  if (!out_) return;
  // "t=%.3f f=%lld ": to_chars rounds as printf does, at a fraction of its cost.
  char prefix[64] = "t=";
  // Time 1.5 in frame 90 gives "t=1.500 f=90 ".
  char* end = std::to_chars(prefix + 2, prefix + 40, clock_.time, std::chars_format::fixed, 3).ptr;
  *end++ = ' ';
  *end++ = 'f';
  *end++ = '=';
  end = std::to_chars(end, prefix + sizeof prefix - 1, static_cast<long long>(clock_.frameCount)).ptr;
  *end++ = ' ';
  std::string line;
  // The 1 is the space between category and details.
  line.reserve(static_cast<size_t>(end - prefix) + category.size() + 1 + details.size());
  line.append(prefix, end).append(category).append(1, ' ').append(details);
  out_(line);
}

}  // namespace sp
