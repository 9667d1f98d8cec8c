#include "platform/engine/Routine.h"

namespace sp {

void Routine::Resume() {
  if (done()) return;
  // Cleared before resuming, since the coroutine stores its next wait while it runs.
  handle_.promise().wait = {};
  handle_.resume();
  // The exchange empties the stored error, so it is thrown once.
  if (auto error = std::exchange(handle_.promise().error, nullptr)) std::rethrow_exception(error);
}

}  // namespace sp
