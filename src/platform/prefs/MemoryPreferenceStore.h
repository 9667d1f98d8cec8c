#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/PreferenceValue.h"

namespace sp {

// Preferences kept in memory only, for tests of the components that read and write them.
class MemoryPreferenceStore : public PreferenceStore {
 public:
  bool HasKey(const std::string& key) const override;
  int GetInt(const std::string& key, int fallback = 0) const override;
  float GetFloat(const std::string& key, float fallback = 0.0f) const override;
  std::string GetString(const std::string& key, const std::string& fallback = "") const override;
  void SetInt(const std::string& key, int value) override;
  void SetFloat(const std::string& key, float value) override;
  void SetString(const std::string& key, const std::string& value) override;
  void DeleteKey(const std::string& key) override;
  void DeleteAll() override;
  std::vector<std::string> Keys() const override;
  std::optional<PreferenceValue> Read(const std::string& key) const override;

 private:
  std::optional<PreferenceValue> Find(const std::string& key) const;
  void Put(const std::string& key, PreferenceValue value);

  std::map<std::string, PreferenceValue> values_;
};

}  // namespace sp
