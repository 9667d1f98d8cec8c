/*
 * Joins the base path and the pushed steps into error text like "$.items[2]".
 */
#include "platform/engine/DecodeContext.h"

namespace sp {

std::string DecodeContext::PathText() const {
  std::string text = "$" + BasePath();
  for (const auto& step : path_) text += step;
  return text;
}

}  // namespace sp
