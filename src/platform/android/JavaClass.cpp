/*
 * Finds static members by exact name in the shared definition and turns a missing one into a
 * JavaException that names the class and the member.
 */
#include "platform/android/JavaClass.h"

namespace sp {

JavaValue JavaClass::GetStatic(const std::string& field) const {
  auto it = def_->staticFields.find(field);
  if (it == def_->staticFields.end()) throw JavaException("java.lang.NoSuchFieldError: " + name() + "." + field);
  return it->second;
}

JavaValue JavaClass::CallStatic(const std::string& method, const JavaArgs& args) const {
  auto it = def_->staticMethods.find(method);
  if (it == def_->staticMethods.end())
    throw JavaException("java.lang.NoSuchMethodError: " + name() + "." + method);
  return it->second(args);
}

JavaObjectRef JavaClass::New(const JavaArgs& args) const {
  // Calling an empty std::function would throw std::bad_function_call, which code that catches
  // JavaException would miss.
  if (!def_->constructor) throw JavaException("java.lang.InstantiationException: " + name());
  return def_->constructor(args);
}

}  // namespace sp
