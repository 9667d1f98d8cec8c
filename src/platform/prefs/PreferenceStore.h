#pragma once
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/prefs/PreferenceValue.h"

namespace sp {

// A preference store that cannot be used (not ours, unreadable, unwritable), or a read that failed.
class PreferenceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What a store holds under a key: nothing, a value, or a row that does not hold its kind.
struct StoredPreference {
  bool present = false;
  std::optional<PreferenceValue> value;  // nullopt for a row that does not hold its kind
};

// Key-value preferences with int, float and text values. A value read as another kind than it was
// stored as gives the default. Every Set is committed before it returns.
//
// A write, delete or delete-all that the storage refuses (a full disk, a store locked by another
// process past its wait) never reaches the caller: it is sent to the error log with the store and
// the key, kept in writeFailures(), and the game goes on with the value it had. A failed read
// throws PreferenceError.
class PreferenceStore {
 public:
  // `where` names the store in messages, e.g. preferences file "/path/prefs.db".
  explicit PreferenceStore(std::string where) : where_(std::move(where)) {}
  virtual ~PreferenceStore() = default;
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  bool HasKey(const std::string& key) const;
  int GetInt(const std::string& key, int fallback = 0) const;
  float GetFloat(const std::string& key, float fallback = 0.0f) const;
  std::string GetString(const std::string& key, const std::string& fallback = "") const;
  void SetInt(const std::string& key, int value) { Set(key, value); }
  void SetFloat(const std::string& key, float value) { Set(key, value); }
  void SetString(const std::string& key, const std::string& value) { Set(key, value); }
  void DeleteKey(const std::string& key);
  void DeleteAll();
  // Every stored key, sorted.
  std::vector<std::string> Keys() const;
  // "int 5", "float 0.5", "text \"yes\"", or nullopt when absent or not holding its kind.
  std::optional<std::string> Describe(const std::string& key) const;

  // Called after every change: (key, value as text); (key, nullopt) for a delete, ("*", nullopt)
  // for DeleteAll. The engine traces through it.
  void SetObserver(std::function<void(const std::string&, const std::optional<std::string>&)> fn) {
    observer_ = std::move(fn);
  }
  // Receives each failed write's message; the engine sends it to its log at error level.
  void SetErrorLog(std::function<void(const std::string&)> fn) { errorLog_ = std::move(fn); }
  // Every failed write of this store's life, in order: `where`: cannot save "key": reason.
  const std::vector<std::string>& writeFailures() const { return writeFailures_; }
  const std::string& where() const { return where_; }

 private:
  // What a store does. Each throws PreferenceError with the reason when the storage refuses.
  virtual StoredPreference Read(const std::string& key) const = 0;
  virtual void Write(const std::string& key, const PreferenceValue& value) = 0;
  // True when the key was there.
  virtual bool Erase(const std::string& key) = 0;
  virtual void EraseAll() = 0;
  virtual std::vector<std::string> List() const = 0;

  void Set(const std::string& key, const PreferenceValue& value);
  StoredPreference Load(const std::string& key) const;
  void WriteFailed(const std::string& what, const PreferenceError& error);
  void Notify(const std::string& key, const std::optional<std::string>& value) const {
    if (observer_) observer_(key, value);
  }

  std::string where_;
  std::function<void(const std::string&, const std::optional<std::string>&)> observer_;
  std::function<void(const std::string&)> errorLog_;
  std::vector<std::string> writeFailures_;
};

}  // namespace sp
