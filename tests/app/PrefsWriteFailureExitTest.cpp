#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <string>

#include "platform/prefs/SqlitePreferenceStore.h"
#include "support/RunStorypick.h"
#include "support/TestWorld.h"

namespace sp::test {
namespace {

struct CloseDb {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};

// A headless run whose preference write was lost still plays to the end of its script, then exits 1
// with the file and the key; the same run on a free store exits 0.
TEST(StorypickExecutable, LostPreferenceWriteEndsTheRunWithExit1) {
  const struct {
    const char* name;
    bool locked;
    int exitCode;
    const char* sound;  // the prefs command's line for "Sound"
  } cases[] = {
      {"store free", false, 0, "prefs Sound is int 1"},
      {"store locked by another process", true, 1, "prefs Sound is absent"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDataDir scratch;
    const std::string file = scratch.path() + "/prefs.db";
    SqlitePreferenceStore(file).SetInt("Music", 1);  // so that the first wake writes "Sound" alone
    std::unique_ptr<sqlite3, CloseDb> holder;
    if (c.locked) {
      sqlite3* raw = nullptr;
      sqlite3_open(file.c_str(), &raw);
      holder.reset(raw);
      ASSERT_EQ(sqlite3_exec(raw, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    const RunResult run = Storypick(std::string("--headless --script - --data ") + STORYPICK_DATA_DIR +
                                        " --scene Game --prefs " + file + " --trace prefs,log",
                                    "run 0.1\nprefs Sound\n", scratch);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
    EXPECT_NE(run.out.find(c.sound), std::string::npos) << run.out;
    if (c.locked) {
      const std::string failure = "preferences file \"" + file + "\": cannot save \"Sound\": database is locked";
      EXPECT_EQ(run.err, "storypick: " + failure + "\n");
      EXPECT_NE(run.out.find("log error " + failure), std::string::npos) << run.out;
    } else {
      EXPECT_EQ(run.err, "");
    }
  }
}

}  // namespace
}  // namespace sp::test
