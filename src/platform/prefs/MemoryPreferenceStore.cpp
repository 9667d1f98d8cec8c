#include "platform/prefs/MemoryPreferenceStore.h"

#include <utility>

namespace sp {

std::optional<PreferenceValue> MemoryPreferenceStore::Find(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

void MemoryPreferenceStore::Put(const std::string& key, PreferenceValue value) {
  std::string text = ToText(value);
  values_.insert_or_assign(key, std::move(value));
  Notify(key, text);
}

bool MemoryPreferenceStore::HasKey(const std::string& key) const { return values_.count(key) > 0; }

int MemoryPreferenceStore::GetInt(const std::string& key, int fallback) const {
  return ValueOr(Find(key), fallback);
}

float MemoryPreferenceStore::GetFloat(const std::string& key, float fallback) const {
  return ValueOr(Find(key), fallback);
}

std::string MemoryPreferenceStore::GetString(const std::string& key,
                                             const std::string& fallback) const {
  return ValueOr(Find(key), fallback);
}

void MemoryPreferenceStore::SetInt(const std::string& key, int value) { Put(key, value); }

void MemoryPreferenceStore::SetFloat(const std::string& key, float value) { Put(key, value); }

void MemoryPreferenceStore::SetString(const std::string& key, const std::string& value) {
  Put(key, value);
}

void MemoryPreferenceStore::DeleteKey(const std::string& key) {
  if (values_.erase(key) > 0) Notify(key, std::nullopt);
}

void MemoryPreferenceStore::DeleteAll() {
  values_.clear();
  Notify("*", std::nullopt);
}

std::vector<std::string> MemoryPreferenceStore::Keys() const {
  std::vector<std::string> keys;
  for (const auto& [key, value] : values_) keys.push_back(key);
  return keys;
}

std::optional<PreferenceValue> MemoryPreferenceStore::Read(const std::string& key) const { return Find(key); }

}  // namespace sp
