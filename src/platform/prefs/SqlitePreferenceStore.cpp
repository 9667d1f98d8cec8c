#include "platform/prefs/SqlitePreferenceStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cmath>
#include <filesystem>
#include <limits>
#include <string_view>
#include <system_error>

namespace sp {

namespace {

constexpr std::string_view kColumns =
    "(key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value NOT NULL)";
// Our table as SQLite keeps it in the schema; a table of that name with any other text is not ours.
const std::string kTableSql = "CREATE TABLE preferences " + std::string(kColumns);
constexpr std::string_view kTableIndex = "sqlite_autoindex_preferences_1";

// SQLite turns a bound NaN into NULL, so a NaN float is kept as this text instead.
constexpr std::string_view kNanText = "nan";

// Resets a cached statement when the call using it ends, so it holds no read snapshot or bound
// buffers past that call.
class ResetOnExit {
 public:
  explicit ResetOnExit(sqlite3_stmt* statement) : statement_(statement) {}
  ~ResetOnExit() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
  }
  ResetOnExit(const ResetOnExit&) = delete;
  ResetOnExit& operator=(const ResetOnExit&) = delete;

 private:
  sqlite3_stmt* statement_;
};

// Why a file could not be opened. SQLite retries a refused read-write open as read-only, so for a
// new file in a directory we may not write it reports "no such file": name the real cause.
std::string OpenFailure(const std::string& path, sqlite3* db, int rc) {
  std::string reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  int error = db ? sqlite3_system_errno(db) : 0;
  if (error == ENOENT) {
    std::filesystem::path dir = std::filesystem::path(path).parent_path();
    if (dir.empty()) dir = ".";
    std::error_code ignored;
    if (std::filesystem::is_directory(dir, ignored) &&
        faccessat(AT_FDCWD, dir.c_str(), W_OK, AT_EACCESS) != 0) {
      error = errno;
    }
  }
  if (error != 0) reason += " (" + std::generic_category().message(error) + ")";
  return reason;
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  if (text == nullptr) return {};
  return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
}

// The row's value, or nullopt when the row does not hold what its kind says (e.g. edited by hand):
// such a row reads as any other kind mismatch.
std::optional<PreferenceValue> RowValue(sqlite3_stmt* row) {
  const std::optional<PreferenceKind> kind = KindFromName(ColumnText(row, 0));
  if (!kind) return std::nullopt;
  const int type = sqlite3_column_type(row, 1);
  switch (*kind) {
    case PreferenceKind::Int: {
      if (type != SQLITE_INTEGER) return std::nullopt;
      const sqlite3_int64 value = sqlite3_column_int64(row, 1);
      if (value < INT_MIN || value > INT_MAX) return std::nullopt;
      return PreferenceValue(static_cast<int>(value));
    }
    case PreferenceKind::Float:
      if (type == SQLITE_FLOAT) {
        return PreferenceValue(static_cast<float>(sqlite3_column_double(row, 1)));
      }
      if (type == SQLITE_TEXT && ColumnText(row, 1) == kNanText) {
        return PreferenceValue(std::numeric_limits<float>::quiet_NaN());
      }
      return std::nullopt;
    case PreferenceKind::Text:
      if (type != SQLITE_TEXT) return std::nullopt;
      return PreferenceValue(ColumnText(row, 1));
  }
  return std::nullopt;
}

}  // namespace

void SqlitePreferenceStore::CloseDb::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

void SqlitePreferenceStore::FinalizeStatement::operator()(sqlite3_stmt* statement) const {
  sqlite3_finalize(statement);
}

SqlitePreferenceStore::SqlitePreferenceStore(const std::string& path,
                                             std::chrono::milliseconds lockWait)
    : PreferenceStore("preferences file \"" + path + "\""), path_(path) {
  try {
    Open(lockWait);
  } catch (const PreferenceError& e) {
    throw PreferenceError(where() + ": " + e.what());
  }
}

SqlitePreferenceStore::~SqlitePreferenceStore() = default;

void SqlitePreferenceStore::Fail(const std::string& reason) const { throw PreferenceError(reason); }

void SqlitePreferenceStore::FailWithSqlite() const { Fail(sqlite3_errmsg(db_.get())); }

void SqlitePreferenceStore::Open(std::chrono::milliseconds lockWait) {
  // A write-ahead log beside the file may hold another application's last writes: until the file
  // is known to be ours, closing must not fold that log into it.
  std::error_code ignored;
  const bool hasLog = std::filesystem::exists(path_ + "-wal", ignored);

  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(path_.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                 nullptr);
  db_.reset(raw);  // a failed open still hands back a handle to close
  if (rc != SQLITE_OK) Fail(OpenFailure(path_, raw, rc));
  // SQLite falls back to read-only when it may not write; every Set would then fail.
  if (sqlite3_db_readonly(db_.get(), "main") == 1) Fail("file is read-only");
  sqlite3_busy_timeout(db_.get(), static_cast<int>(lockWait.count()));

  if (hasLog) sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  const bool mark = NeedsMarking();  // reads only: a file that is not ours stays as it was
  if (hasLog) sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

  if (mark) {
    // Table and mark in one transaction, before the switch to WAL writes the file's first page,
    // so no file is ever left with the one and not the other.
    Execute("BEGIN IMMEDIATE");
    Execute("CREATE TABLE IF NOT EXISTS preferences " + std::string(kColumns));
    Execute("PRAGMA application_id = " + std::to_string(kApplicationId));
    Execute("COMMIT");
  }

  Statement mode = Prepare("PRAGMA journal_mode=WAL");
  {
    ResetOnExit reset(mode.get());
    if (sqlite3_step(mode.get()) != SQLITE_ROW) FailWithSqlite();
    const std::string got = ColumnText(mode.get(), 0);
    if (got != "wal") Fail("cannot use a write-ahead log (journal mode stays \"" + got + "\")");
  }
  Execute("PRAGMA synchronous=NORMAL");

  select_ = Prepare("SELECT kind, value FROM preferences WHERE key = ?1");
  upsert_ = Prepare(
      "INSERT INTO preferences (key, kind, value) VALUES (?1, ?2, ?3) "
      "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
  delete_ = Prepare("DELETE FROM preferences WHERE key = ?1");
  delete_all_ = Prepare("DELETE FROM preferences");
}

bool SqlitePreferenceStore::NeedsMarking() const {
  std::int64_t id = 0;
  {
    Statement query = Prepare("PRAGMA application_id");
    if (sqlite3_step(query.get()) != SQLITE_ROW) FailWithSqlite();
    id = sqlite3_column_int64(query.get(), 0);
  }
  bool hasTable = false;
  bool tableIsOurs = false;
  std::string foreign;  // the first object that is not ours, for the message
  {
    Statement schema = Prepare("SELECT type, name, sql FROM sqlite_master");
    int rc;
    while ((rc = sqlite3_step(schema.get())) == SQLITE_ROW) {
      const std::string type = ColumnText(schema.get(), 0);
      const std::string name = ColumnText(schema.get(), 1);
      if (type == "table" && name == "preferences") {
        hasTable = true;
        tableIsOurs = ColumnText(schema.get(), 2) == kTableSql;
      } else if (!(type == "index" && name == kTableIndex) && foreign.empty()) {
        foreign = type + " \"" + name + "\"";
      }
    }
    if (rc != SQLITE_DONE) FailWithSqlite();
  }
  if (id != kApplicationId && id != 0) {
    Fail("another application's database (application id " + std::to_string(id) + ")");
  }
  if (hasTable && !tableIsOurs) Fail("its \"preferences\" table is not ours (other columns)");
  if (id == kApplicationId) return !hasTable;
  // No mark: a new or empty file, or a store of the earlier version, which held our table alone.
  if (!foreign.empty()) Fail("another application's database (it holds " + foreign + ")");
  return true;
}

SqlitePreferenceStore::Statement SqlitePreferenceStore::Prepare(const char* sql) const {
  sqlite3_stmt* raw = nullptr;
  const int rc = sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
  Statement statement(raw);
  if (rc != SQLITE_OK) FailWithSqlite();
  return statement;
}

void SqlitePreferenceStore::Execute(const std::string& sql) {
  Statement statement = Prepare(sql.c_str());
  Finish(statement.get());
}

void SqlitePreferenceStore::Bind(sqlite3_stmt* statement, int index,
                                 const std::string& text) const {
  if (sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC,
                          SQLITE_UTF8) != SQLITE_OK) {
    FailWithSqlite();
  }
}

void SqlitePreferenceStore::Finish(sqlite3_stmt* statement) const {
  int rc;
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
  }
  if (rc != SQLITE_DONE) FailWithSqlite();
}

StoredPreference SqlitePreferenceStore::Read(const std::string& key) const {
  sqlite3_stmt* statement = select_.get();
  ResetOnExit reset(statement);
  Bind(statement, 1, key);
  const int rc = sqlite3_step(statement);
  if (rc == SQLITE_DONE) return {};
  if (rc != SQLITE_ROW) FailWithSqlite();
  return {true, RowValue(statement)};
}

void SqlitePreferenceStore::Write(const std::string& key, const PreferenceValue& value) {
  sqlite3_stmt* statement = upsert_.get();
  ResetOnExit reset(statement);
  Bind(statement, 1, key);
  int rc = sqlite3_bind_text(statement, 2, KindName(KindOf(value)), -1, SQLITE_STATIC);
  if (rc == SQLITE_OK) {
    if (const auto* number = std::get_if<int>(&value)) {
      rc = sqlite3_bind_int(statement, 3, *number);
    } else if (const auto* real = std::get_if<float>(&value)) {
      rc = std::isnan(*real) ? sqlite3_bind_text(statement, 3, kNanText.data(),
                                                 static_cast<int>(kNanText.size()), SQLITE_STATIC)
                             : sqlite3_bind_double(statement, 3, *real);
    } else {
      Bind(statement, 3, std::get<std::string>(value));
    }
  }
  if (rc != SQLITE_OK) FailWithSqlite();
  Finish(statement);
}

bool SqlitePreferenceStore::Erase(const std::string& key) {
  ResetOnExit reset(delete_.get());
  Bind(delete_.get(), 1, key);
  Finish(delete_.get());
  return sqlite3_changes(db_.get()) > 0;
}

void SqlitePreferenceStore::EraseAll() {
  ResetOnExit reset(delete_all_.get());
  Finish(delete_all_.get());
}

std::vector<std::string> SqlitePreferenceStore::List() const {
  Statement statement = Prepare("SELECT key FROM preferences ORDER BY key");
  std::vector<std::string> keys;
  int rc;
  while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
    keys.push_back(ColumnText(statement.get(), 0));
  }
  if (rc != SQLITE_DONE) FailWithSqlite();
  return keys;
}

}  // namespace sp
