/*
 * Turns an exception caught by Run into one line in the error log.
 */
#include "platform/engine/CatchBoundary.h"

#include <stdexcept>
#include <string>

#include "platform/engine/Component.h"

namespace sp {

void CatchBoundary::Report(const Component* who, const char* what, std::exception_ptr error) {
  std::string message;
  try {
    // Rethrown to find its type, since only a std::exception carries a message to read.
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    message = e.what();
  } catch (...) {
    message = "unknown exception";
  }
  log_.Error((who ? who->Describe() + " " : std::string()) + what + ": " + message);
}

}  // namespace sp
