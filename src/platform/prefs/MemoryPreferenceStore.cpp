/*
 * Backs the preference interface with an ordered map, while the base class does the typed reads
 * and notifications.
 */
#include "platform/prefs/MemoryPreferenceStore.h"

namespace sp {

StoredPreference MemoryPreferenceStore::Read(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return {};
  return {true, it->second};
}

void MemoryPreferenceStore::Write(const std::string& key, const PreferenceValue& value) {
  values_.insert_or_assign(key, value);
}

// False for an absent key, which makes DeleteKey skip its notification.
bool MemoryPreferenceStore::Erase(const std::string& key) { return values_.erase(key) > 0; }

void MemoryPreferenceStore::EraseAll() { values_.clear(); }

std::vector<std::string> MemoryPreferenceStore::List() const {
  std::vector<std::string> keys;
  keys.reserve(values_.size());
  // The map iterates in key order, so the list comes out sorted.
  for (const auto& [key, value] : values_) keys.push_back(key);
  return keys;
}

}  // namespace sp
