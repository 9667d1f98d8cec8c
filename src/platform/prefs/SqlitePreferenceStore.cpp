#include "platform/prefs/SqlitePreferenceStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <filesystem>
#include <limits>
#include <string_view>
#include <system_error>

namespace sp {

namespace {

constexpr int kBusyTimeoutMs = 5000;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS preferences ("
    "key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value NOT NULL)";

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

SqlitePreferenceStore::SqlitePreferenceStore(const std::string& path) : path_(path) { Open(); }

SqlitePreferenceStore::~SqlitePreferenceStore() = default;

void SqlitePreferenceStore::Fail(const std::string& reason) const {
  throw PreferenceError("preferences file \"" + path_ + "\": " + reason);
}

void SqlitePreferenceStore::Open() {
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(path_.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                 nullptr);
  db_.reset(raw);  // a failed open still hands back a handle to close
  if (rc != SQLITE_OK) Fail(OpenFailure(path_, raw, rc));
  // SQLite falls back to read-only when it may not write; every Set would then fail.
  if (sqlite3_db_readonly(db_.get(), "main") == 1) Fail("file is read-only");
  sqlite3_busy_timeout(db_.get(), kBusyTimeoutMs);

  // Read-only checks first: a file that is not ours must be left byte for byte as it was.
  {
    Statement probe = Prepare(
        "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'preferences'");
    ResetOnExit reset(probe.get());
    if (sqlite3_step(probe.get()) != SQLITE_ROW) Fail(sqlite3_errmsg(db_.get()));
    if (sqlite3_column_int(probe.get(), 0) > 0) {
      // An existing table must have our columns.
      Prepare("SELECT key, kind, value FROM preferences LIMIT 0");
    }
  }

  Statement mode = Prepare("PRAGMA journal_mode=WAL");
  {
    ResetOnExit reset(mode.get());
    if (sqlite3_step(mode.get()) != SQLITE_ROW) Fail(sqlite3_errmsg(db_.get()));
    const std::string got = ColumnText(mode.get(), 0);
    if (got != "wal") Fail("cannot use a write-ahead log (journal mode stays \"" + got + "\")");
  }
  Execute("PRAGMA synchronous=NORMAL");
  Execute(kCreateTable);

  select_ = Prepare("SELECT kind, value FROM preferences WHERE key = ?1");
  upsert_ = Prepare(
      "INSERT INTO preferences (key, kind, value) VALUES (?1, ?2, ?3) "
      "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
  delete_ = Prepare("DELETE FROM preferences WHERE key = ?1");
  delete_all_ = Prepare("DELETE FROM preferences");
}

SqlitePreferenceStore::Statement SqlitePreferenceStore::Prepare(const char* sql) const {
  sqlite3_stmt* raw = nullptr;
  const int rc = sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
  Statement statement(raw);
  if (rc != SQLITE_OK) Fail(sqlite3_errmsg(db_.get()));
  return statement;
}

void SqlitePreferenceStore::Execute(const char* sql) {
  Statement statement = Prepare(sql);
  Finish(statement.get());
}

void SqlitePreferenceStore::Finish(sqlite3_stmt* statement) const {
  int rc;
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
  }
  if (rc != SQLITE_DONE) Fail(sqlite3_errmsg(db_.get()));
}

SqlitePreferenceStore::Row SqlitePreferenceStore::Load(const std::string& key) const {
  sqlite3_stmt* statement = select_.get();
  ResetOnExit reset(statement);
  if (sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8) !=
      SQLITE_OK) {
    Fail(sqlite3_errmsg(db_.get()));
  }
  const int rc = sqlite3_step(statement);
  if (rc == SQLITE_DONE) return {};
  if (rc != SQLITE_ROW) Fail(sqlite3_errmsg(db_.get()));
  return {true, RowValue(statement)};
}

void SqlitePreferenceStore::Store(const std::string& key, const PreferenceValue& value) {
  sqlite3_stmt* statement = upsert_.get();
  {
    ResetOnExit reset(statement);
    int rc = sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (rc == SQLITE_OK) {
      rc = sqlite3_bind_text(statement, 2, KindName(KindOf(value)), -1, SQLITE_STATIC);
    }
    if (rc == SQLITE_OK) {
      if (const auto* number = std::get_if<int>(&value)) {
        rc = sqlite3_bind_int(statement, 3, *number);
      } else if (const auto* real = std::get_if<float>(&value)) {
        rc = std::isnan(*real) ? sqlite3_bind_text(statement, 3, kNanText.data(),
                                                   static_cast<int>(kNanText.size()), SQLITE_STATIC)
                               : sqlite3_bind_double(statement, 3, *real);
      } else {
        const std::string& text = std::get<std::string>(value);
        rc = sqlite3_bind_text64(statement, 3, text.data(), text.size(), SQLITE_STATIC,
                                 SQLITE_UTF8);
      }
    }
    if (rc != SQLITE_OK) Fail(sqlite3_errmsg(db_.get()));
    Finish(statement);
  }
  Notify(key, ToText(value));
}

bool SqlitePreferenceStore::HasKey(const std::string& key) const { return Load(key).present; }

int SqlitePreferenceStore::GetInt(const std::string& key, int fallback) const {
  return ValueOr(Load(key).value, fallback);
}

float SqlitePreferenceStore::GetFloat(const std::string& key, float fallback) const {
  return ValueOr(Load(key).value, fallback);
}

std::string SqlitePreferenceStore::GetString(const std::string& key,
                                             const std::string& fallback) const {
  return ValueOr(Load(key).value, fallback);
}

void SqlitePreferenceStore::SetInt(const std::string& key, int value) { Store(key, value); }

void SqlitePreferenceStore::SetFloat(const std::string& key, float value) { Store(key, value); }

void SqlitePreferenceStore::SetString(const std::string& key, const std::string& value) {
  Store(key, value);
}

void SqlitePreferenceStore::DeleteKey(const std::string& key) {
  bool removed;
  {
    ResetOnExit reset(delete_.get());
    if (sqlite3_bind_text64(delete_.get(), 1, key.data(), key.size(), SQLITE_STATIC,
                            SQLITE_UTF8) != SQLITE_OK) {
      Fail(sqlite3_errmsg(db_.get()));
    }
    Finish(delete_.get());
    removed = sqlite3_changes(db_.get()) > 0;
  }
  if (removed) Notify(key, std::nullopt);
}

void SqlitePreferenceStore::DeleteAll() {
  {
    ResetOnExit reset(delete_all_.get());
    Finish(delete_all_.get());
  }
  Notify("*", std::nullopt);
}

std::vector<std::string> SqlitePreferenceStore::Keys() const {
  Statement statement = Prepare("SELECT key FROM preferences ORDER BY key");
  std::vector<std::string> keys;
  int rc;
  while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) keys.push_back(ColumnText(statement.get(), 0));
  if (rc != SQLITE_DONE) Fail(sqlite3_errmsg(db_.get()));
  return keys;
}

std::optional<PreferenceValue> SqlitePreferenceStore::Read(const std::string& key) const { return Load(key).value; }

}  // namespace sp
