#pragma once
#include <memory>

namespace sp {

// The life of an engine object. Handles watch it; ending it empties every handle at once, so
// nothing ever reaches an object that was destroyed.
class Lifetime {
 public:
  std::weak_ptr<const char> Watch() const { return token_; }
  void End() { token_.reset(); }

 private:
  std::shared_ptr<const char> token_ = std::make_shared<const char>('\0');
};

// Non-owning handle to an object or component; empty once its target is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target, const Lifetime& life) : target_(target), watch_(life.Watch()) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : target_(other.target_), watch_(other.watch_) {}

  T* get() const { return watch_.expired() ? nullptr : target_; }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& other) const { return get() == other.get(); }

 private:
  template <class U>
  friend class Ref;
  T* target_ = nullptr;
  std::weak_ptr<const char> watch_;
};

}  // namespace sp
