#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/PreferenceValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace sp {

// Preferences in a SQLite file: one table, a row per key with its kind and value. Each Set is its
// own committed statement (WAL, synchronous=NORMAL), so a killed process keeps every Set that
// returned. A file that cannot be used throws PreferenceError and is left as it was. Use from one
// thread.
class SqlitePreferenceStore : public PreferenceStore {
 public:
  explicit SqlitePreferenceStore(const std::string& path);
  ~SqlitePreferenceStore() override;
  SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
  SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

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
  struct CloseDb {
    void operator()(sqlite3* db) const;
  };
  struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const;
  };
  using Db = std::unique_ptr<sqlite3, CloseDb>;
  using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

  void Open();
  void Execute(const char* sql);
  Statement Prepare(const char* sql) const;
  // Runs a bound statement to its end; throws with the file and SQLite's message on failure.
  void Finish(sqlite3_stmt* statement) const;
  [[noreturn]] void Fail(const std::string& reason) const;
  struct Row {
    bool present = false;
    std::optional<PreferenceValue> value;  // nullopt for a row that does not hold its kind
  };
  Row Load(const std::string& key) const;
  void Store(const std::string& key, const PreferenceValue& value);

  std::string path_;
  Db db_;  // declared before the statements so they are finalized first
  Statement select_;
  Statement upsert_;
  Statement delete_;
  Statement delete_all_;
};

}  // namespace sp
