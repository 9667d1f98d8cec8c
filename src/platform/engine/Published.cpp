/*
 * Logs an error that names the absent instance and the type of the calling component.
 */
#include "platform/engine/Published.h"

#include "platform/engine/Engine.h"

namespace sp {

void ReportAbsent(const Component& caller, const char* label) {
  caller.engine().log().Error(std::string(label) + " is absent; " + caller.TypeName() + " skipped the call");
}

}  // namespace sp
