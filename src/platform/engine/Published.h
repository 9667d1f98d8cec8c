#pragma once
#include <string>
#include <utility>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace sp {

// A static instance field ("GameManager.instance"). It empties by itself when the published
// component is destroyed, so a later publisher or none is all that anyone can reach.
template <class T>
class Published {
 public:
  explicit Published(const char* label) : label_(label) {}
  void Publish(T* c) { ref_ = RefTo(c); }
  T* get() const { return ref_.get(); }
  const char* label() const { return label_; }

 private:
  Ref<T> ref_;
  const char* label_;
};

void ReportAbsent(const Component& caller, const char* label);

// Calls f with the published instance; with none, writes an error line and skips the call.
template <class T, class F>
void With(const Component& caller, const Published<T>& instance, F&& f) {
  if (T* target = instance.get())
    std::forward<F>(f)(*target);
  else
    ReportAbsent(caller, instance.label());
}

}  // namespace sp
