/*
 * Tests the preference stores: first a contract that the in-memory and the SQLite store both keep,
 * then what concerns the SQLite file alone. The file tests prepare or inspect the database through
 * a raw SQLite connection, and check which files are accepted, adopted or refused without a
 * change. Further tests make writes fail through a replaced SQLite file layer, a lock held
 * elsewhere or a file size limit, and expect the failure to be recorded while old values stay.
 * Tests that drop rights, set limits or kill the writer do it in a forked child, which reports
 * over a pipe.
 */
#include <gtest/gtest.h>
#include <grp.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <chrono>
#include <climits>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/PreferenceValue.h"
#include "platform/prefs/SqlitePreferenceStore.h"

namespace sp {
namespace {

namespace fs = std::filesystem;

// A fresh directory under /tmp, removed with everything in it.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (fs::temp_directory_path() / "storypick-prefs-XXXXXX").string();
    // mkdtemp overwrites the X characters in place, so it needs the string's own buffer;
    // afterwards pattern holds the real name.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~TempDir() {
    std::error_code ignored;
    // Entries cannot be removed from a directory without write access, so the owner's rights are
    // restored first. Errors go into a variable, because a destructor must not throw.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(path_, ignored);
  }
  // A copy would remove the same directory a second time, while the other object may still be
  // using it.
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const fs::path& Path() const { return path_; }
  std::string File(const std::string& name) const { return (path_ / name).string(); }
  std::set<std::string> Entries() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(path_)) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }

 private:
  fs::path path_;
};

// A file that cannot be opened reads as an empty string.
std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string Quoted(const std::string& path) { return "preferences file \"" + path + "\": "; }

// Direct access to a store's file, to set up and inspect what the store itself would not.
struct CloseRawDb {
  // Closing a null handle does nothing, so a failed open needs no special case.
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using RawDb = std::unique_ptr<sqlite3, CloseRawDb>;

// sqlite3_open creates a missing file and normally gives a handle even on failure, which also has
// to be closed; so it is wrapped without looking at the result code.
RawDb OpenRaw(const std::string& path) {
  sqlite3* raw = nullptr;
  sqlite3_open(path.c_str(), &raw);
  return RawDb(raw);
}

void Exec(sqlite3* db, const std::string& sql) {
  char* error = nullptr;
  const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
  // The message is copied before SQLite's buffer is freed.
  const std::string message = error ? error : "";
  sqlite3_free(error);
  // ASSERT_EQ leaves this function alone: the test is marked as failed, but its caller carries on.
  ASSERT_EQ(rc, SQLITE_OK) << sql << ": " << message;
}

// Gives the first column of the first row. When the statement does not prepare or yields no row,
// SQLite's message is returned in its place, so a failed comparison shows the cause.
std::string QueryText(sqlite3* db, const std::string& sql) {
  sqlite3_stmt* raw = nullptr;
  sqlite3_prepare_v2(db, sql.c_str(), -1, &raw, nullptr);
  std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(raw, &sqlite3_finalize);
  if (!statement || sqlite3_step(statement.get()) != SQLITE_ROW) return sqlite3_errmsg(db);
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
  // An SQL NULL comes back as a null pointer and is turned into an empty string.
  return text ? text : "";
}

// A pipe may deliver fewer bytes than asked for, so it reads on until size bytes are there. False
// means that the pipe ended or failed first; the buffer may then be partly filled.
bool ReadFull(int fd, void* buffer, size_t size) {
  auto* bytes = static_cast<char*>(buffer);
  while (size > 0) {
    const ssize_t got = read(fd, bytes, size);
    // A signal that interrupts the read is no failure, so the read is tried again.
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    bytes += got;
    size -= static_cast<size_t>(got);
  }
  return true;
}

// Runs fn in a forked child; fn returns the exit code and may fill in a message for the parent.
// The child leaves through _exit so none of the test framework's teardown runs twice.
struct ChildResult {
  int exit_code = -1;  // -1 when the child did not exit normally
  std::string message;
};

// Has to differ from the codes the child functions return for success and failure, so that a skip
// cannot be mistaken for either.
constexpr int kChildSkipped = 77;

template <class Fn>
ChildResult RunInChild(Fn fn) {
  // The child writes its message into fds[1] and the parent reads it from fds[0].
  int fds[2];
  if (pipe(fds) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    std::string message;
    // Stays in place when fn throws, so an unexpected exception never looks like success.
    int code = 99;
    try {
      code = fn(message);
    } catch (const std::exception& e) {
      message = std::string("unexpected exception: ") + e.what();
    }
    (void)!write(fds[1], message.data(), message.size());
    _exit(code);
  }
  // The parent's copy of the write end must be closed, or the read loop would never see the end of
  // the pipe after the child has gone.
  close(fds[1]);
  ChildResult result;
  char buffer[512];
  ssize_t got;
  while ((got = read(fds[0], buffer, sizeof buffer)) > 0) result.message.append(buffer, got);
  close(fds[0]);
  int status = 0;
  // Waiting comes after reading: a child with a message larger than the pipe's buffer would
  // otherwise block in write while the parent waits for it.
  waitpid(pid, &status, 0);
  // A child killed by a signal has no exit code, so the result keeps its -1.
  if (WIFEXITED(status)) result.exit_code = WEXITSTATUS(status);
  return result;
}

// ---- The contract every store keeps, run against each of them ----

struct MemoryStoreMaker {
  // The directory is not needed for this store; the parameter is there so that both makers can be
  // called alike.
  static std::unique_ptr<PreferenceStore> Make(const TempDir&) {
    return std::make_unique<MemoryPreferenceStore>();
  }
};

struct SqliteStoreMaker {
  static std::unique_ptr<PreferenceStore> Make(const TempDir& dir) {
    return std::make_unique<SqlitePreferenceStore>(dir.File("prefs.db"));
  }
};

// Each test gets a fresh directory and a fresh store from Maker. dir_ is declared first, so it
// exists when Make uses it and is removed after the store has closed its file.
template <class Maker>
class PreferenceStoreContract : public ::testing::Test {
 protected:
  TempDir dir_;
  std::unique_ptr<PreferenceStore> store_ = Maker::Make(dir_);
};

using StoreMakers = ::testing::Types<MemoryStoreMaker, SqliteStoreMaker>;
class StoreNames {
 public:
  // GoogleTest calls this for each type in the list and uses the result in the test names in place
  // of a number.
  template <class T>
  static std::string GetName(int) {
    return std::is_same_v<T, MemoryStoreMaker> ? "Memory" : "Sqlite";
  }
};
TYPED_TEST_SUITE(PreferenceStoreContract, StoreMakers, StoreNames);

TYPED_TEST(PreferenceStoreContract, MissingKeyGivesFallback) {
  // In a typed test the fixture is a template base class, so its members have to be reached
  // through this->.
  PreferenceStore& store = *this->store_;
  EXPECT_FALSE(store.HasKey("volume"));
  EXPECT_EQ(store.GetInt("volume"), 0);
  EXPECT_EQ(store.GetInt("volume", -3), -3);
  EXPECT_EQ(store.GetFloat("volume"), 0.0f);
  EXPECT_EQ(store.GetFloat("volume", 2.5f), 2.5f);
  EXPECT_EQ(store.GetString("volume"), "");
  EXPECT_EQ(store.GetString("volume", "loud"), "loud");
}

TYPED_TEST(PreferenceStoreContract, EachKindReadsBackExactly) {
  PreferenceStore& store = *this->store_;
  for (int value : {0, -1, 42, INT_MIN, INT_MAX}) {
    store.SetInt("n", value);
    EXPECT_TRUE(store.HasKey("n"));
    // The fallback 7 is not among the values, so a value that was not stored cannot pass by
    // accident.
    EXPECT_EQ(store.GetInt("n", 7), value);
  }
  using limits = std::numeric_limits<float>;
  for (float value : {0.1f, -0.0f, limits::denorm_min(), limits::max(), limits::lowest(),
                      limits::infinity(), -limits::infinity()}) {
    store.SetFloat("f", value);
    // Bit for bit: -0 keeps its sign, nothing is widened or rounded on the way.
    EXPECT_EQ(std::bit_cast<uint32_t>(store.GetFloat("f", 7.0f)), std::bit_cast<uint32_t>(value))
        << value;
  }
  store.SetFloat("f", limits::quiet_NaN());
  // A NaN is not equal even to itself, so it cannot be compared like the values above.
  EXPECT_TRUE(std::isnan(store.GetFloat("f", 7.0f)));

  // The texts cover what an unbound SQL string or a C string would damage: quotes that could end a
  // literal, a zero byte in the middle, bytes that are not UTF-8, and a long value. The explicit
  // length of 10 keeps the part after the zero byte.
  const std::vector<std::string> texts = {
      "",
      "it's a \"quoted\" value'); DROP TABLE preferences; --",
      "Ünïcødé ✓ 🎲 日本語",
      std::string("nul\0inside", 10),
      "\xff\xfe not utf-8",
      std::string(100000, 'x'),
  };
  for (const std::string& text : texts) {
    store.SetString("s", text);
    EXPECT_EQ(store.GetString("s", "fallback"), text);
  }
}

TYPED_TEST(PreferenceStoreContract, ReadOfAnotherKindGivesFallback) {
  PreferenceStore& store = *this->store_;
  store.SetInt("int", 7);
  store.SetFloat("float", 7.0f);
  store.SetString("text", "7");  // text that looks like a number is still text
  EXPECT_EQ(store.GetFloat("int", -1.5f), -1.5f);
  EXPECT_EQ(store.GetString("int", "none"), "none");
  EXPECT_EQ(store.GetInt("float", -1), -1);
  EXPECT_EQ(store.GetString("float", "none"), "none");
  EXPECT_EQ(store.GetInt("text", -1), -1);
  EXPECT_EQ(store.GetFloat("text", -1.5f), -1.5f);
  // A read of the wrong kind must not remove or convert the stored value; the key is still there
  // afterwards.
  for (const char* key : {"int", "float", "text"}) EXPECT_TRUE(store.HasKey(key)) << key;
}

TYPED_TEST(PreferenceStoreContract, SetReplacesValueAndKind) {
  PreferenceStore& store = *this->store_;
  store.SetInt("k", 1);
  store.SetInt("k", 2);
  EXPECT_EQ(store.GetInt("k"), 2);
  store.SetString("k", "two");
  EXPECT_EQ(store.GetString("k"), "two");
  EXPECT_EQ(store.GetInt("k", -1), -1);
  store.SetFloat("k", 2.5f);
  EXPECT_EQ(store.GetFloat("k"), 2.5f);
  EXPECT_EQ(store.GetString("k", "gone"), "gone");
}

TYPED_TEST(PreferenceStoreContract, KeysMatchByExactBytes) {
  PreferenceStore& store = *this->store_;
  // The keys differ by case, a trailing space, emptiness or a zero byte. The length 3 keeps the x
  // after the zero byte, so this key is not "k".
  const std::vector<std::string> keys = {"key", "Key", "key ", "", "it's \"k\"",
                                         std::string("k\0x", 3), "ключ"};
  // All keys are written before any is read, so two keys taken for the same would show as an
  // overwritten number.
  for (size_t i = 0; i < keys.size(); ++i) store.SetInt(keys[i], static_cast<int>(i));
  for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(store.GetInt(keys[i], -1), int(i)) << i;
  // A key cut off at its zero byte would have been stored as "k".
  EXPECT_FALSE(store.HasKey("k"));
}

TYPED_TEST(PreferenceStoreContract, DeleteKeyRemovesOnlyThatKey) {
  PreferenceStore& store = *this->store_;
  store.SetInt("a", 1);
  store.SetString("b", "two");
  store.DeleteKey("a");
  // Deleting a key that was never set must pass without an effect.
  store.DeleteKey("never-set");
  EXPECT_FALSE(store.HasKey("a"));
  EXPECT_EQ(store.GetInt("a", -1), -1);
  EXPECT_EQ(store.GetString("b"), "two");
}

TYPED_TEST(PreferenceStoreContract, DeleteAllEmptiesAndStaysUsable) {
  PreferenceStore& store = *this->store_;
  store.SetInt("a", 1);
  store.SetFloat("b", 2.0f);
  store.SetString("c", "three");
  store.DeleteAll();
  for (const char* key : {"a", "b", "c"}) EXPECT_FALSE(store.HasKey(key)) << key;
  store.SetInt("a", 4);
  EXPECT_EQ(store.GetInt("a"), 4);
}

TYPED_TEST(PreferenceStoreContract, ObserverSeesEachChangeAsText) {
  PreferenceStore& store = *this->store_;
  using Event = std::pair<std::string, std::optional<std::string>>;
  std::vector<Event> events;
  store.SetObserver([&](const std::string& key, const std::optional<std::string>& value) {
    events.emplace_back(key, value);
  });
  store.SetInt("lives", -5);
  store.SetFloat("volume", 0.1f);
  store.SetFloat("tiny", std::numeric_limits<float>::denorm_min());
  store.SetFloat("far", std::numeric_limits<float>::infinity());
  store.SetString("name", "Zoë \"Z\"");
  store.SetString("empty", "");
  store.DeleteKey("lives");
  store.DeleteKey("never-set");
  store.DeleteAll();
  // Deleting a key that is not there gives no event, and DeleteAll gives a single one under the
  // key "*". A deletion carries no value, which keeps it apart from setting an empty string.
  const std::vector<Event> expected = {
      {"lives", "-5"},       {"volume", "0.1"}, {"tiny", "1e-45"},   {"far", "inf"},
      {"name", "Zoë \"Z\""}, {"empty", ""},     {"lives", std::nullopt}, {"*", std::nullopt},
  };
  EXPECT_EQ(events, expected);
}

// ---- The SQLite file ----

class SqlitePreferenceStoreTest : public ::testing::Test {
 protected:
  TempDir dir_;
  // Built from dir_, so it has to be declared after it.
  std::string path_ = dir_.File("prefs.db");
};

TEST_F(SqlitePreferenceStoreTest, NextStoreOnTheFileReadsWhatTheLastWrote) {
  {
    // The inner scope closes the first store, so the second one reads from the file and not from
    // anything kept in memory.
    SqlitePreferenceStore first(path_);
    first.SetInt("level", 12);
    first.SetFloat("volume", 0.75f);
    first.SetString("name", "O'Brien");
    first.SetString("gone", "x");
    first.DeleteKey("gone");
  }
  SqlitePreferenceStore second(path_);
  EXPECT_EQ(second.GetInt("level"), 12);
  EXPECT_EQ(second.GetFloat("volume"), 0.75f);
  EXPECT_EQ(second.GetString("name"), "O'Brien");
  EXPECT_FALSE(second.HasKey("gone"));
  // The kind is kept in the file as well: a number written by one store is still not text for the
  // next.
  EXPECT_EQ(second.GetString("level", "int, not text"), "int, not text");

  // Two stores open at once: each sees the other's writes as soon as they return.
  SqlitePreferenceStore third(path_);
  third.SetInt("level", 13);
  EXPECT_EQ(second.GetInt("level"), 13);
  second.DeleteAll();
  EXPECT_FALSE(third.HasKey("volume"));
}

// QueryText gives the id as text, so the constant is converted for the comparison.
std::string OurId() { return std::to_string(SqlitePreferenceStore::kApplicationId); }

constexpr const char* kEarlierTable =
    "CREATE TABLE IF NOT EXISTS preferences ("
    "key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value NOT NULL)";

TEST_F(SqlitePreferenceStoreTest, NewOrEmptyFileBecomesOurs) {
  const struct {
    const char* name;
    bool exists;
  } cases[] = {{"no file", false}, {"empty file", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case has its own directory, so a file left by one cannot stand in for the other's
    // starting state.
    TempDir dir;
    const std::string path = dir.File("prefs.db");
    if (c.exists) WriteBytes(path, "");
    // The store is a temporary that closes at the end of the statement, before the raw connection
    // looks at the file.
    SqlitePreferenceStore(path).SetInt("level", 1);
    RawDb db = OpenRaw(path);
    EXPECT_EQ(QueryText(db.get(), "PRAGMA application_id"), OurId());
    // Write-ahead logging is recorded in the database itself, so a second connection sees it too.
    EXPECT_EQ(QueryText(db.get(), "PRAGMA journal_mode"), "wal");
    EXPECT_EQ(SqlitePreferenceStore(path).GetInt("level"), 1);
  }
}

// Files written before stores were marked hold our table alone and no application id; they are the
// players' progress, so they are taken on and marked.
TEST_F(SqlitePreferenceStoreTest, StoreOfTheEarlierVersionIsAdopted) {
  {
    // The block closes this connection before the store opens the file.
    RawDb db = OpenRaw(path_);
    Exec(db.get(), "PRAGMA journal_mode=WAL");
    Exec(db.get(), kEarlierTable);
    Exec(db.get(), "INSERT INTO preferences VALUES ('Coin', 'int', 120), ('name', 'text', 'Zoë')");
  }
  {
    SqlitePreferenceStore store(path_);
    EXPECT_EQ(store.GetInt("Coin"), 120);
    EXPECT_EQ(store.GetString("name"), "Zoë");
    store.SetInt("Coin", 130);
  }
  // The temporary connection lives until the whole statement has been evaluated, so the bare
  // handle stays valid inside QueryText.
  EXPECT_EQ(QueryText(OpenRaw(path_).get(), "PRAGMA application_id"), OurId());
  EXPECT_EQ(SqlitePreferenceStore(path_).GetInt("Coin"), 130);
}

TEST_F(SqlitePreferenceStoreTest, RowsNotHoldingTheirKindReadAsFallback) {
  SqlitePreferenceStore(path_).SetInt("ok", 1);  // creates the table
  {
    RawDb db = OpenRaw(path_);
    // Each row breaks its kind in its own way. 4294967296 is 2 to the power of 32 and would become
    // 0 if cut down to 32 bits; '12' is text under the kind int; rgb is no known kind; x'6869' is
    // a blob where text is due; and 'big' is no float.
    Exec(db.get(),
         "INSERT INTO preferences (key, kind, value) VALUES "
         "('wide', 'int', 4294967296), ('textual', 'int', '12'), "
         "('colour', 'rgb', 'red'), ('blob', 'text', x'6869'), ('word', 'float', 'big')");
  }
  SqlitePreferenceStore store(path_);
  for (const char* key : {"wide", "textual", "colour", "blob", "word"}) {
    SCOPED_TRACE(key);
    // The key counts as present even though no typed read can use its value.
    EXPECT_TRUE(store.HasKey(key));
    EXPECT_EQ(store.GetInt(key, -1), -1);
    EXPECT_EQ(store.GetFloat(key, -1.5f), -1.5f);
    EXPECT_EQ(store.GetString(key, "fallback"), "fallback");
  }
  EXPECT_EQ(store.GetInt("ok"), 1);
}

TEST_F(SqlitePreferenceStoreTest, FileThatIsNotADatabaseIsRejectedUntouched) {
  std::string noise(4096, '\0');
  // A fixed formula gives the same bytes on every run: the first two are 13 and (7919 + 13) % 251
  // = 151.
  for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>((i * 7919 + 13) % 251);
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"short text", "volume=0.5\n"},
      {"binary noise", noise},
      {"sqlite header then noise", std::string("SQLite format 3\0", 16) + noise},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string path = dir.File("prefs.db");
    WriteBytes(path, c.bytes);
    try {
      SqlitePreferenceStore store(path);
      ADD_FAILURE() << "opened a file that is not a database";
    } catch (const PreferenceError& e) {
      EXPECT_EQ(std::string(e.what()), Quoted(path) + "file is not a database");
    }
    // Being refused is not enough; the file must hold the same bytes as before.
    EXPECT_EQ(ReadBytes(path), c.bytes);
    EXPECT_EQ(dir.Entries(), std::set<std::string>{"prefs.db"});  // no journal left beside it
  }
}

// Every file in the directory with its bytes; the shared-memory index beside a WAL database is
// SQLite's scratch space, so only its presence counts.
std::map<std::string, std::string> Snapshot(const TempDir& dir) {
  std::map<std::string, std::string> files;
  for (const std::string& name : dir.Entries()) {
    // The length is tested first, because size() - 4 would wrap around for a shorter name.
    const bool scratch = name.size() >= 4 && name.compare(name.size() - 4, 4, "-shm") == 0;
    files[name] = scratch ? "" : ReadBytes(dir.File(name));
  }
  return files;
}

TEST_F(SqlitePreferenceStoreTest, AnotherApplicationsDatabaseIsRefusedUntouched) {
  const std::string ourTable = std::string(kEarlierTable) + ";";
  const struct {
    const char* name;
    std::function<void(sqlite3*)> make;
    std::string reason;
  } cases[] = {
      {"other tables",
       [](sqlite3* db) {
         Exec(db, "CREATE TABLE scores (name TEXT, points INTEGER); INSERT INTO scores VALUES ('ann', 40)");
       },
       "another application's database (it holds table \"scores\")"},
      {"our table beside another's",
       [&](sqlite3* db) { Exec(db, "CREATE TABLE scores (name TEXT);" + ourTable); },
       "another application's database (it holds table \"scores\")"},
      {"a table of our name with other columns",
       [](sqlite3* db) {
         Exec(db, "CREATE TABLE preferences (name TEXT, setting TEXT); INSERT INTO preferences VALUES ('theme', 'dark')");
       },
       "its \"preferences\" table is not ours (other columns)"},
      {"our table under another application id",
       [&](sqlite3* db) { Exec(db, ourTable + "PRAGMA application_id = 1234"); },
       "another application's database (application id 1234)"},
      {"another application id and nothing else",
       [](sqlite3* db) { Exec(db, "PRAGMA application_id = -7"); },
       "another application's database (application id -7)"},
      {"writes still in its write-ahead log",
       [](sqlite3* db) {
         // The journal mode has to be set before the table is created, so that the later writes go
         // into the log.
         Exec(db, "PRAGMA journal_mode=WAL; CREATE TABLE scores (name TEXT)");
         // Without this, closing the last connection would move the log into the database and
         // delete it, and the case would lose the log file it is about.
         sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
         Exec(db, "PRAGMA wal_autocheckpoint=0; INSERT INTO scores VALUES ('ann')");
       },
       "another application's database (it holds table \"scores\")"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string path = dir.File("prefs.db");
    // The raw connection closes at the end of this statement, so the snapshot that follows shows
    // files nobody has open.
    c.make(OpenRaw(path).get());
    const auto before = Snapshot(dir);
    try {
      SqlitePreferenceStore store(path);
      ADD_FAILURE() << "opened another application's database";
    } catch (const PreferenceError& e) {
      EXPECT_EQ(std::string(e.what()), Quoted(path) + c.reason);
    }
    // Names and bytes both count, so a changed log, a new journal or a newly written application
    // id would all show.
    EXPECT_EQ(Snapshot(dir), before);
  }
}

// The reason combines SQLite's message with the operating system's, which separates a missing
// directory from a path that is itself a directory.
TEST_F(SqlitePreferenceStoreTest, PathThatCannotBeOpenedIsRejected) {
  const struct {
    const char* name;
    std::string path;
    const char* reason;
  } cases[] = {
      {"missing directory", dir_.File("no-such-dir/prefs.db"),
       "unable to open database file (No such file or directory)"},
      {"a directory", dir_.Path().string(), "unable to open database file (Is a directory)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      SqlitePreferenceStore store(c.path);
      ADD_FAILURE() << "opened " << c.path;
    } catch (const PreferenceError& e) {
      EXPECT_EQ(std::string(e.what()), Quoted(c.path) + c.reason);
    }
  }
  // Neither attempt may leave anything behind, not even the missing directory.
  EXPECT_TRUE(dir_.Entries().empty());
}

// Run as a user without write access (root drops to nobody in a child, since root may write
// anywhere).
TEST_F(SqlitePreferenceStoreTest, FileWithoutWriteAccessIsRejected) {
  SqlitePreferenceStore(path_).SetInt("level", 3);
  ASSERT_EQ(chmod(path_.c_str(), 0444), 0);
  const std::string locked_dir = dir_.File("locked");
  ASSERT_EQ(mkdir(locked_dir.c_str(), 0555), 0);
  // mkdtemp gives access to the owner alone. Other users need to pass through this directory, or
  // both cases would fail on it and not on the rights being tested.
  ASSERT_EQ(chmod(dir_.Path().c_str(), 0755), 0);
  const std::string before = ReadBytes(path_);

  const struct {
    const char* name;
    std::string path;
    const char* reason;
  } cases[] = {
      {"read-only database", path_, "file is read-only"},
      {"new file in a read-only directory", locked_dir + "/prefs.db",
       "unable to open database file (Permission denied)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Giving up root cannot be undone, so each case does it in a child of its own and the test
    // process keeps its rights.
    const ChildResult child = RunInChild([&](std::string& message) {
      constexpr uid_t kNobody = 65534;
      // The groups go first: once setuid has succeeded the process may no longer change them. A
      // process that is not root skips all three calls, since && stops at the first condition.
      if (geteuid() == 0 &&
          (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)) {
        return kChildSkipped;
      }
      try {
        SqlitePreferenceStore store(c.path);
        // Reaching this line means the store opened without write access, which is the failure
        // being looked for.
        return 1;
      } catch (const PreferenceError& e) {
        message = e.what();
        return 0;
      }
    });
    // GTEST_SKIP returns from the whole test, so the remaining case and the checks after the loop
    // are left out as well.
    if (child.exit_code == kChildSkipped) GTEST_SKIP() << "cannot drop to an unprivileged user";
    EXPECT_EQ(child.exit_code, 0) << "opened without write access; " << child.message;
    EXPECT_EQ(child.message, Quoted(c.path) + c.reason);
  }
  EXPECT_EQ(ReadBytes(path_), before);
  EXPECT_FALSE(fs::exists(locked_dir + "/prefs.db"));
}

// ---- Writes the storage refuses ----

// A disk for the stores opened while it exists: every write to their files fails with `error`
// while one is set, as a full disk or a failing one would.
class FailingDisk {
 public:
  // Copies the default VFS, replaces its name and open function, and registers the copy as the new
  // default. Stores opened afterwards go through it without knowing; connections opened earlier
  // keep the old one.
  FailingDisk() {
    base_ = sqlite3_vfs_find(nullptr);
    vfs_ = *base_;
    vfs_.zName = "storypick-failing-disk";
    vfs_.xOpen = &Open;
    active_ = this;
    sqlite3_vfs_register(&vfs_, 1);
  }
  // The files opened through this disk point into wrapped_, so they must be closed before the disk
  // is destroyed.
  ~FailingDisk() {
    sqlite3_vfs_unregister(&vfs_);
    active_ = nullptr;
  }
  FailingDisk(const FailingDisk&) = delete;
  FailingDisk& operator=(const FailingDisk&) = delete;

  void Refuse(int error) { error_ = error; }  // SQLITE_OK lets writes through again

 private:
  // The files' own methods with the write replaced; SQLite gives each kind of file its own set.
  struct Wrapped {
    sqlite3_io_methods methods;  // first, so a file's methods pointer leads back here
    const sqlite3_io_methods* base;
  };
  static_assert(std::is_standard_layout_v<Wrapped>);

  // Lets the real VFS open the file and then exchanges the file's method table for a copy with
  // Write in it. The base VFS is passed its own pointer, not the copy's.
  static int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    FailingDisk& disk = *active_;
    const int rc = disk.base_->xOpen(disk.base_, name, file, flags, outFlags);
    // After a failed open, or with no method table set, there is nothing to wrap.
    if (rc != SQLITE_OK || file->pMethods == nullptr) return rc;
    // One copy is made per original table and shared by all files that use it, so opening many
    // files does not add copies.
    std::unique_ptr<Wrapped>& wrapped = disk.wrapped_[file->pMethods];
    if (!wrapped) {
      // Takes the whole table, so reads, syncs and locks still go to the original functions, and
      // keeps the original pointer for the forwarded writes.
      wrapped = std::make_unique<Wrapped>(Wrapped{*file->pMethods, file->pMethods});
      wrapped->methods.xWrite = &Write;
    }
    file->pMethods = &wrapped->methods;
    return rc;
  }
  // While an error is set, nothing reaches the file and SQLite gets that code as the result.
  // Otherwise the table's address is taken back to its Wrapped and the original write is called.
  static int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    if (active_->error_ != SQLITE_OK) return active_->error_;
    return reinterpret_cast<const Wrapped*>(file->pMethods)->base->xWrite(file, data, amount, offset);
  }

  // SQLite's VFS calls carry no pointer of ours, so the disk in use is found here; one at a time.
  static inline FailingDisk* active_ = nullptr;
  sqlite3_vfs* base_ = nullptr;
  sqlite3_vfs vfs_{};
  // Held by pointer, so each table stays at its address for as long as the disk lives, whatever is
  // added to the map.
  std::map<const sqlite3_io_methods*, std::unique_ptr<Wrapped>> wrapped_;
  int error_ = SQLITE_OK;
};

// Holds the file's write lock from a second connection, as another process would.
class LockHolder {
 public:
  // BEGIN EXCLUSIVE takes the lock at once rather than at the first write. In write-ahead mode
  // other connections can still read, which the checks during the refusal rely on.
  explicit LockHolder(const std::string& path) : db_(OpenRaw(path)) { Exec(db_.get(), "BEGIN EXCLUSIVE"); }
  // Ending the transaction releases the lock; the connection itself is closed afterwards, when db_
  // is destroyed.
  ~LockHolder() { sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr); }
  LockHolder(const LockHolder&) = delete;
  LockHolder& operator=(const LockHolder&) = delete;

 private:
  RawDb db_;
};

class RefusedWriteTest : public SqlitePreferenceStoreTest {
 protected:
  using Event = std::pair<std::string, std::optional<std::string>>;

  // A store on the failing disk that already holds two values, with its observer and error log
  // recorded.
  void OpenStore(std::chrono::milliseconds lockWait) {
    store_.emplace(path_, lockWait);
    store_->SetInt("level", 3);
    store_->SetString("name", "Ann");
    // Attached after the two starting values, so events_ holds nothing but what the test itself
    // causes.
    store_->SetObserver([this](const std::string& key, const std::optional<std::string>& value) {
      events_.emplace_back(key, value);
    });
    store_->SetErrorLog([this](const std::string& line) { logged_.push_back(line); });
  }

  // Declared before store_, so it is registered before a store opens its files and outlives them.
  // Destroyed the other way round, the open files would point at freed method tables.
  FailingDisk disk_;
  std::optional<SqlitePreferenceStore> store_;
  std::vector<Event> events_;
  std::vector<std::string> logged_;
};

// Each kind of write fails without a throw, is logged and kept with the file and the key, changes
// nothing and tells no observer; once the cause is gone the store writes again.
TEST_F(RefusedWriteTest, WriteIsLoggedAndKeptAndTheStoreGoesOn) {
  const struct {
    const char* name;
    // Starts the refusal; the function it gives ends it.
    std::function<std::function<void()>(FailingDisk&, const std::string& path)> refuse;
    const char* reason;
  } cases[] = {
      {"disk full",
       [](FailingDisk& disk, const std::string&) {
         disk.Refuse(SQLITE_FULL);
         return std::function<void()>([&disk] { disk.Refuse(SQLITE_OK); });
       },
       "database or disk is full"},
      {"disk failing",
       [](FailingDisk& disk, const std::string&) {
         disk.Refuse(SQLITE_IOERR_WRITE);
         return std::function<void()>([&disk] { disk.Refuse(SQLITE_OK); });
       },
       "disk I/O error"},
      {"locked by another connection",
       [](FailingDisk&, const std::string& path) {
         // std::function needs a callable that can be copied, and a LockHolder cannot be; a shared
         // pointer to it can.
         auto lock = std::make_shared<LockHolder>(path);
         // Resetting the last pointer destroys the LockHolder and so releases the lock. The lambda
         // is mutable because it changes its captured copy.
         return std::function<void()>([lock]() mutable { lock.reset(); });
       },
       "database is locked"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The directory is emptied between cases, so each starts with a new database. The previous
    // store was closed at the end of its round.
    fs::remove_all(dir_.Path());
    fs::create_directory(dir_.Path());
    events_.clear();
    logged_.clear();
    // A wait of 50 ms keeps the locked case short, in which each of the five writes may have to
    // wait in full.
    OpenStore(std::chrono::milliseconds(50));
    std::function<void()> end = c.refuse(disk_, path_);
    EXPECT_NO_THROW({
      store_->SetInt("level", 4);
      store_->SetFloat("volume", 0.5f);
      store_->SetString("name", "Bob");
      store_->DeleteKey("level");
      store_->DeleteAll();
    });
    const std::string file = Quoted(path_);
    const std::vector<std::string> expected = {
        file + "cannot save \"level\": " + c.reason,
        file + "cannot save \"volume\": " + c.reason,
        file + "cannot save \"name\": " + c.reason,
        file + "cannot delete \"level\": " + c.reason,
        file + "cannot delete every key: " + c.reason,
    };
    // One entry per refused call, in the order of the calls. The kept list and the log must agree
    // word for word.
    EXPECT_EQ(store_->writeFailures(), expected);
    EXPECT_EQ(logged_, expected);
    EXPECT_TRUE(events_.empty());
    // The old values are read while the cause still lasts, so a refused write or deletion must not
    // have changed what the store returns.
    EXPECT_EQ(store_->GetInt("level"), 3);
    EXPECT_EQ(store_->GetString("name"), "Ann");
    EXPECT_FALSE(store_->HasKey("volume"));

    // Ends the refusal. The same store object, not a reopened one, has to take the next write.
    end();
    store_->SetInt("level", 5);
    EXPECT_EQ(store_->GetInt("level"), 5);
    // A later success does not clear the recorded failures.
    EXPECT_EQ(store_->writeFailures().size(), expected.size());
    // The store is closed first, so the two checks below see what is really in the file.
    store_.reset();
    EXPECT_EQ(SqlitePreferenceStore(path_).GetInt("level"), 5);
    EXPECT_EQ(QueryText(OpenRaw(path_).get(), "PRAGMA integrity_check"), "ok");
  }
}

// A lock that another process lets go within the wait costs only the wait: the write goes through.
TEST_F(SqlitePreferenceStoreTest, WriteWaitsForALockThatIsLetGo) {
  // Creates the file and its table, which the child inserts into. The store closes before the
  // fork, since SQLite connections must not be carried into a child.
  SqlitePreferenceStore(path_).SetInt("level", 3);
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    close(ready[0]);
    RawDb db = OpenRaw(path_);
    // The lock is taken before the byte is sent, so the parent cannot start its write too early. A
    // failure is kept in code and reported at the exit.
    int code = sqlite3_exec(db.get(), "BEGIN EXCLUSIVE; INSERT INTO preferences VALUES ('other', 'int', 1)",
                            nullptr, nullptr, nullptr) == SQLITE_OK ? 0 : 2;
    (void)!write(ready[1], "x", 1);
    usleep(300'000);  // well inside the store's wait
    if (sqlite3_exec(db.get(), "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) code = 3;
    _exit(code);
  }
  // With its own write end closed, the parent gets the end of the pipe, not an endless wait, if
  // the child dies before it reports.
  close(ready[1]);
  char byte = 0;
  ASSERT_TRUE(ReadFull(ready[0], &byte, 1));
  close(ready[0]);
  {
    // Opened and written while the child still holds the lock; no wait is given, so the store's
    // default one is what gets tested.
    SqlitePreferenceStore store(path_);
    store.SetInt("level", 4);
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(store.writeFailures().empty()) << store.writeFailures().front();
    EXPECT_EQ(store.GetInt("level"), 4);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  // The child's commit must have succeeded as well, or the test would not have had a lock that
  // ended in the normal way.
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  SqlitePreferenceStore store(path_);
  // Both writes have to be in the file: the one that waited and the one it waited for.
  EXPECT_EQ(store.GetInt("level"), 4);
  EXPECT_EQ(store.GetInt("other"), 1);
}

// A write the operating system refuses (here a file size limit, in a child) is kept, not thrown,
// and leaves what was saved before.
TEST_F(SqlitePreferenceStoreTest, WriteOverTheFileSizeLimitIsKeptAsFailed) {
  const ChildResult child = RunInChild([&](std::string& message) {
    // Going over the limit sends SIGXFSZ, which ends the process by default. Ignored, it lets the
    // write fail with an error that SQLite can pass on.
    signal(SIGXFSZ, SIG_IGN);
    SqlitePreferenceStore store(path_);
    store.SetInt("level", 3);
    bool notified = false;
    store.SetObserver([&](const std::string&, const std::optional<std::string>&) {
      notified = true;
    });
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Set after the first value has been saved, and in the child alone, so neither that write nor
    // the test process is affected.
    limit.rlim_cur = 64 * 1024;
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 2;
    // One MiB is sixteen times the limit, so this value cannot fit in the file.
    store.SetString("story", std::string(1 << 20, 'x'));
    // Each check has its own exit code, so the parent's failure message tells which one went
    // wrong: 1 the record, 3 the observer, 4 the stored values.
    if (store.writeFailures().size() != 1) return 1;
    message = store.writeFailures().front();
    if (notified) return 3;
    if (store.HasKey("story") || store.GetInt("level") != 3) return 4;
    return 0;
  });
  ASSERT_EQ(child.exit_code, 0) << child.message;
  const std::string prefix = Quoted(path_) + "cannot save \"story\": ";
  EXPECT_EQ(child.message.rfind(prefix, 0), 0u) << child.message;
  // The wording of the reason is left open, but there must be one after the prefix.
  EXPECT_GT(child.message.size(), prefix.size()) << "no reason given";

  // Opened again in the parent, outside the limit, to see what the file itself holds after the
  // failed write.
  SqlitePreferenceStore store(path_);
  EXPECT_EQ(store.GetInt("level"), 3);
  EXPECT_FALSE(store.HasKey("story"));
}

// What the writer stores under key i, in turn each kind.
PreferenceValue ValueForIndex(int i) {
  // The value depends on i alone, so the test can work out what the killed writer stored. 0 gives
  // -5000, 1 gives 0.25, 2 gives a text with both kinds of quote, and 3 gives 93 - 5000 = -4907.
  switch (i % 3) {
    case 0: return i * 31 - 5000;
    case 1: return static_cast<float>(i) * 0.25f;
    default: return "v'" + std::to_string(i) + "\"ü";
  }
}

// A variant holds one kind at a time, so exactly one of the three calls is made.
void Write(PreferenceStore& store, const std::string& key, const PreferenceValue& value) {
  if (const auto* n = std::get_if<int>(&value)) store.SetInt(key, *n);
  if (const auto* f = std::get_if<float>(&value)) store.SetFloat(key, *f);
  if (const auto* s = std::get_if<std::string>(&value)) store.SetString(key, *s);
}

// Reads key as the kind of `like`.
PreferenceValue ReadLike(const PreferenceStore& store, const std::string& key,
                         const PreferenceValue& like) {
  // The fallbacks cannot be mistaken for stored values: no whole i makes i * 31 - 5000 equal to
  // -1, the floats are not negative, and the texts all start with a v.
  switch (KindOf(like)) {
    case PreferenceKind::Int: return store.GetInt(key, -1);
    case PreferenceKind::Float: return store.GetFloat(key, -1.0f);
    case PreferenceKind::Text: return store.GetString(key, "<fallback>");
  }
  return {};
}

// The app can be killed at any moment: every Set that returned must be in the file afterwards.
TEST_F(SqlitePreferenceStoreTest, EverySetThatReturnedSurvivesKill9) {
  // The writer has to get this far before it is killed, so that the check covers a good number of
  // rows.
  constexpr int kReportedBeforeKill = 200;
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    close(fds[0]);
    try {
      SqlitePreferenceStore store(path_);
      for (int i = 0; i < 10'000'000; ++i) {
        Write(store, "k" + std::to_string(i), ValueForIndex(i));
        // The index is sent after the Set has returned, so each number in the pipe stands for a
        // write that must survive.
        if (write(fds[1], &i, sizeof i) != sizeof i) _exit(3);
      }
    } catch (...) {
      _exit(2);
    }
    _exit(0);
  }
  // While the parent kept a write end open, reading would block for ever after the writer's death.
  close(fds[1]);
  int last = -1;
  int index = 0;
  while (last < kReportedBeforeKill && ReadFull(fds[0], &index, sizeof index)) last = index;
  // SIGKILL cannot be caught, so the store gets no chance to close or flush anything.
  kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  while (ReadFull(fds[0], &index, sizeof index)) last = index;  // reported before it died
  close(fds[0]);
  // If the writer had stopped by itself, through an error or by finishing, the test would prove
  // nothing about being killed.
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
      << "writer ended on its own, status " << status;
  ASSERT_GE(last, kReportedBeforeKill);

  {
    SqlitePreferenceStore store(path_);
    // Checks every index reported, last included. The writer may have stored one more without
    // reporting it, and nothing is claimed about that one.
    for (int i = 0; i <= last; ++i) {
      const std::string key = "k" + std::to_string(i);
      const PreferenceValue want = ValueForIndex(i);
      ASSERT_TRUE(store.HasKey(key)) << key << " of " << last;
      EXPECT_EQ(ReadLike(store, key, want), want) << key;
    }
  }
  // Survival of the rows is not all: the database as a whole must still be well formed after the
  // sudden end.
  RawDb db = OpenRaw(path_);
  EXPECT_EQ(QueryText(db.get(), "PRAGMA integrity_check"), "ok");
}

}  // namespace
}  // namespace sp
