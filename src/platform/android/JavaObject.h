#pragma once
#include <map>
#include <string>

#include "platform/android/JavaValue.h"

namespace sp {

// An instance of an emulated Java class: its class name and its methods, called by name. The
// method table is fixed at construction, so the main and the UI thread may call it alike.
class JavaObject {
 public:
  using Method = std::function<JavaValue(const JavaArgs&)>;
  JavaObject(std::string className, std::map<std::string, Method> methods)
      : className_(std::move(className)), methods_(std::move(methods)) {}

  const std::string& className() const { return className_; }
  // Throws JavaException for a method the class does not have.
  JavaValue Call(const std::string& method, const JavaArgs& args = {}) const;
  template <class T>
  T Call(const std::string& method, const JavaArgs& args = {}) const {
    return JavaAs<T>(Call(method, args), className_ + "." + method);
  }

 private:
  std::string className_;
  std::map<std::string, Method> methods_;
};

}  // namespace sp
