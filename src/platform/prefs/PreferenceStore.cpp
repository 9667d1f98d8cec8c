/*
 * Turns the storage operations that a subclass overrides into typed reads and reported writes.
 * Reads go through Load or Keys, which add the store's name to an error and throw it on; writes
 * catch the error, pass it to WriteFailed and return normally. The observer hears of a change only
 * after the storage has accepted it.
 */
#include "platform/prefs/PreferenceStore.h"

namespace sp {

namespace {

std::string Quote(const std::string& key) { return "\"" + key + "\""; }

}  // namespace

StoredPreference PreferenceStore::Load(const std::string& key) const {
  try {
    return Read(key);
  } catch (const PreferenceError& e) {
    throw PreferenceError(where_ + ": cannot read " + Quote(key) + ": " + e.what());
  }
}

// A row that does not hold its kind still counts as present, so this can be true while every
// getter returns its fallback.
bool PreferenceStore::HasKey(const std::string& key) const { return Load(key).present; }

int PreferenceStore::GetInt(const std::string& key, int fallback) const {
  // Kinds are not converted: a stored float 2.0 read here gives the fallback, not 2.
  return ValueOr(Load(key).value, fallback);
}

float PreferenceStore::GetFloat(const std::string& key, float fallback) const {
  return ValueOr(Load(key).value, fallback);
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& fallback) const {
  return ValueOr(Load(key).value, fallback);
}

std::vector<std::string> PreferenceStore::Keys() const {
  try {
    return List();
  } catch (const PreferenceError& e) {
    throw PreferenceError(where_ + ": cannot list the keys: " + e.what());
  }
}

std::optional<std::string> PreferenceStore::Describe(const std::string& key) const {
  const std::optional<PreferenceValue> value = Load(key).value;
  if (!value) return std::nullopt;
  const PreferenceKind kind = KindOf(*value);
  const std::string text = ToText(*value);
  return std::string(KindName(kind)) + " " + (kind == PreferenceKind::Text ? Quote(text) : text);
}

void PreferenceStore::Set(const std::string& key, const PreferenceValue& value) {
  try {
    Write(key, value);
  } catch (const PreferenceError& e) {
    WriteFailed("cannot save " + Quote(key), e);
    return;
  }
  Notify(key, ToText(value));
}

void PreferenceStore::DeleteKey(const std::string& key) {
  bool removed = false;
  try {
    removed = Erase(key);
  } catch (const PreferenceError& e) {
    WriteFailed("cannot delete " + Quote(key), e);
    return;
  }
  // Deleting an absent key changes nothing, so the observer is not called.
  if (removed) Notify(key, std::nullopt);
}

void PreferenceStore::DeleteAll() {
  try {
    EraseAll();
  } catch (const PreferenceError& e) {
    WriteFailed("cannot delete every key", e);
    return;
  }
  Notify("*", std::nullopt);
}

void PreferenceStore::WriteFailed(const std::string& what, const PreferenceError& error) {
  // Recorded before the log is tried, so the message is kept even when no log is set.
  writeFailures_.push_back(where_ + ": " + what + ": " + error.what());
  if (errorLog_) errorLog_(writeFailures_.back());
}

}  // namespace sp
