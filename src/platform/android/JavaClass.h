#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/android/JavaObject.h"

namespace sp {

// What an emulated class offers: static fields, static methods and a constructor.
struct JavaClassDefinition {
  std::string name;
  std::map<std::string, JavaValue> staticFields;
  std::map<std::string, JavaObject::Method> staticMethods;
  std::function<JavaObjectRef(const JavaArgs&)> constructor;  // empty: no public constructor
};

// A handle to a class of the emulated device. Definitions never change once the device is
// built, so handles are safe on any thread.
class JavaClass {
 public:
  explicit JavaClass(std::shared_ptr<const JavaClassDefinition> definition) : def_(std::move(definition)) {}

  const std::string& name() const { return def_->name; }
  JavaValue GetStatic(const std::string& field) const;
  template <class T>
  T GetStatic(const std::string& field) const {
    return JavaAs<T>(GetStatic(field), name() + "." + field);
  }
  JavaValue CallStatic(const std::string& method, const JavaArgs& args = {}) const;
  template <class T>
  T CallStatic(const std::string& method, const JavaArgs& args = {}) const {
    return JavaAs<T>(CallStatic(method, args), name() + "." + method);
  }
  // `new <class>(args)`.
  JavaObjectRef New(const JavaArgs& args = {}) const;

 private:
  std::shared_ptr<const JavaClassDefinition> def_;
};

}  // namespace sp
