#pragma once
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/prefs/PreferenceValue.h"

namespace sp {

// A preference store file that cannot be used (not a database, unreadable, unwritable).
class PreferenceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Key-value preferences with int, float and text values. A value read as another kind than it was
// stored as gives the default. Every Set is committed before it returns.
class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;

  virtual bool HasKey(const std::string& key) const = 0;
  virtual int GetInt(const std::string& key, int fallback = 0) const = 0;
  virtual float GetFloat(const std::string& key, float fallback = 0.0f) const = 0;
  virtual std::string GetString(const std::string& key, const std::string& fallback = "") const = 0;
  virtual void SetInt(const std::string& key, int value) = 0;
  virtual void SetFloat(const std::string& key, float value) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  virtual void DeleteKey(const std::string& key) = 0;
  virtual void DeleteAll() = 0;
  // Every stored key, sorted; and the stored value of one, for inspection.
  virtual std::vector<std::string> Keys() const = 0;
  virtual std::optional<PreferenceValue> Read(const std::string& key) const = 0;
  // "int 5", "float 0.5", "text \"yes\"", or nullopt when absent.
  std::optional<std::string> Describe(const std::string& key) const;

  // Called after every change: (key, value as text); (key, nullopt) for a delete, ("*", nullopt)
  // for DeleteAll. The engine traces through it.
  void SetObserver(std::function<void(const std::string&, const std::optional<std::string>&)> fn) {
    observer_ = std::move(fn);
  }

 protected:
  void Notify(const std::string& key, const std::optional<std::string>& value) const {
    if (observer_) observer_(key, value);
  }

 private:
  std::function<void(const std::string&, const std::optional<std::string>&)> observer_;
};

}  // namespace sp
