#pragma once
#include <nlohmann/json.hpp>

namespace sp {
// Members keep their document order, so data enumerates as it was written.
using Json = nlohmann::ordered_json;
}  // namespace sp
