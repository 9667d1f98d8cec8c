#pragma once
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace sp {

class JavaObject;
using JavaObjectRef = std::shared_ptr<const JavaObject>;
// A java.lang.Runnable: posted to the UI thread and run there.
using JavaRunnable = std::function<void()>;

// What crosses the interop layer: null (void), an int, a text, an object, a runnable.
using JavaValue = std::variant<std::monostate, int, std::string, JavaObjectRef, JavaRunnable>;
using JavaArgs = std::vector<JavaValue>;

// A Java exception thrown through the interop layer ("java.lang.NoSuchMethodError: show").
class JavaException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The value as T, or a ClassCastException naming `what`.
template <class T>
T JavaAs(const JavaValue& value, const std::string& what) {
  if (const T* v = std::get_if<T>(&value)) return *v;
  throw JavaException("java.lang.ClassCastException: " + what);
}

}  // namespace sp
