#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/PreferenceValue.h"

namespace sp {

// Preferences kept in memory only: headless runs without a file, and tests of the components that
// read and write them. Its writes never fail.
class MemoryPreferenceStore : public PreferenceStore {
 public:
  MemoryPreferenceStore() : PreferenceStore("preferences in memory") {}

 private:
  StoredPreference Read(const std::string& key) const override;
  void Write(const std::string& key, const PreferenceValue& value) override;
  bool Erase(const std::string& key) override;
  void EraseAll() override;
  std::vector<std::string> List() const override;

  std::map<std::string, PreferenceValue> values_;
};

}  // namespace sp
