/*
 * Calls a method by its exact name and leaves the checking of arguments to the method itself.
 */
#include "platform/android/JavaObject.h"

namespace sp {

JavaValue JavaObject::Call(const std::string& method, const JavaArgs& args) const {
  auto it = methods_.find(method);
  if (it == methods_.end()) throw JavaException("java.lang.NoSuchMethodError: " + className_ + "." + method);
  return it->second(args);
}

}  // namespace sp
