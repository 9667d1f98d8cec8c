#pragma once
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/PreferenceValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace sp {

// Preferences in a SQLite file: one table, a row per key with its kind and value. Each Set is its
// own committed statement (WAL, synchronous=NORMAL), so a killed process keeps every Set that
// returned. Use from one thread.
//
// The file is marked as ours with an application id. A new or empty file becomes ours; a file of
// the earlier version (no id, only our table) is adopted; any other file (not a database, another
// application's database, our table name with other columns) throws PreferenceError and is left
// byte for byte as it was. A file that cannot be written throws too.
//
// A write to a file locked by another process waits up to `lockWait`, then fails; a failed write
// is handled by the base (logged, recorded, never thrown).
class SqlitePreferenceStore : public PreferenceStore {
 public:
  static constexpr std::int32_t kApplicationId = 0x53504B50;  // "SPKP"
  static constexpr std::chrono::milliseconds kLockWait{2000};

  explicit SqlitePreferenceStore(const std::string& path,
                                 std::chrono::milliseconds lockWait = kLockWait);
  ~SqlitePreferenceStore() override;

 private:
  struct CloseDb {
    void operator()(sqlite3* db) const;
  };
  struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const;
  };
  using Db = std::unique_ptr<sqlite3, CloseDb>;
  using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

  StoredPreference Read(const std::string& key) const override;
  void Write(const std::string& key, const PreferenceValue& value) override;
  bool Erase(const std::string& key) override;
  void EraseAll() override;
  std::vector<std::string> List() const override;

  void Open(std::chrono::milliseconds lockWait);
  // Throws unless the file is ours, of the earlier version or new; tells which of the last two.
  bool NeedsMarking() const;
  void Execute(const std::string& sql);
  Statement Prepare(const char* sql) const;
  void Bind(sqlite3_stmt* statement, int index, const std::string& text) const;
  // Runs a bound statement to its end; throws with SQLite's message on failure.
  void Finish(sqlite3_stmt* statement) const;
  [[noreturn]] void Fail(const std::string& reason) const;
  [[noreturn]] void FailWithSqlite() const;

  std::string path_;
  Db db_;  // declared before the statements so they are finalized first
  Statement select_;
  Statement upsert_;
  Statement delete_;
  Statement delete_all_;
};

}  // namespace sp
