/*
 * Checks that a localisation table is accepted only when its languages and keys are complete, and
 * that each fault is reported with file and JSON path. Most tests start from SmallTable, which has
 * the keys "hello" and "bye" in ten languages with texts of the form language:key. The last test
 * loads the game's own table and looks for texts that are still in English.
 */
#include "platform/localisation/LocalisationTable.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/engine/DataError.h"
#include "platform/localisation/TableFixtures.h"
#include "support/TestWorld.h"

namespace sp::test {
namespace {

TEST(LocalisationTable, GivesEachKeyInEachLanguage) {
  const auto table = LocalisationTable::FromJson(SmallTable(), "loc.json");
  EXPECT_EQ(table.size(), 2u);
  EXPECT_EQ(*table.Find("hello", Language::English), "English:hello");
  EXPECT_EQ(*table.Find("bye", Language::ChineseTraditional), "Chinese (Traditional):bye");
  // An unknown key gives a null pointer rather than an empty text, so callers must check before
  // they dereference the result.
  EXPECT_EQ(table.Find("nope", Language::French), nullptr);
}

TEST(LocalisationTable, BadTablesAreDataErrorsNamingFileAndPath) {
  struct Case {
    const char* name;
    std::function<void(Json&)> spoil;
    const char* message;
  };
  // Each case spoils one thing. The two missing languages, one from the middle and one from the
  // end, show that the search runs through to the last. Keys are compared both ways: one that
  // English lacks is reported at English, with the name of a language that has it.
  const Case cases[] = {
      {"not an object", [](Json& d) { d = Json::array(); }, "loc.json: $: expected an object with one member per language"},
      {"a language missing", [](Json& d) { d.erase("German"); }, "loc.json: $.German: language missing"},
      {"the last language missing", [](Json& d) { d.erase("Chinese (Traditional)"); },
       "loc.json: $.Chinese (Traditional): language missing"},
      {"an unknown language", [](Json& d) { d["Spanish"] = Json::object(); }, "loc.json: $.Spanish: unknown language"},
      {"a language that is not an object", [](Json& d) { d["Korean"] = "hi"; },
       "loc.json: $.Korean: expected an object of texts by key"},
      {"a text that is not a string", [](Json& d) { d["Italian"]["bye"] = 3; }, "loc.json: $.Italian.bye: expected a text"},
      {"a key missing in one language", [](Json& d) { d["Russian"].erase("bye"); },
       "loc.json: $.Russian.bye: missing; English has it"},
      {"a key only one language has", [](Json& d) { d["Vietnamese"]["extra"] = "x"; },
       "loc.json: $.English.extra: missing; Vietnamese has it"},
  };
  for (const auto& c : cases) {
    // A new copy for each case, so that no fault carries over to the next.
    Json doc = SmallTable();
    c.spoil(doc);
    try {
      LocalisationTable::FromJson(doc, "loc.json");
      // Reached only if nothing was thrown; without it, a table wrongly accepted would pass
      // unnoticed.
      ADD_FAILURE() << c.name << ": accepted";
    } catch (const DataError& e) {
      EXPECT_STREQ(e.what(), c.message) << c.name;
    }
  }
}

TEST(LocalisationTable, MissingOrNonJsonFilesAreDataErrors) {
  TempDataDir dir;
  // Breaks off after the colon, so the file can be read but not parsed.
  dir.Write("broken.json", "{\"English\": ");
  struct Case {
    const char* name;
    std::string file;
    std::string starts;
  };
  const Case cases[] = {
      {"missing", dir.path() + "/none.json", dir.path() + "/none.json: $: cannot be read"},
      {"not JSON", dir.path() + "/broken.json", dir.path() + "/broken.json: $: not JSON"},
  };
  for (const auto& c : cases) {
    try {
      LocalisationTable::Load(c.file);
      ADD_FAILURE() << c.name << ": accepted";
    } catch (const DataError& e) {
      // Compares the start of the message alone, as more detail may follow it. rfind with position
      // 0 gives 0 for a match at the very start and npos otherwise.
      EXPECT_EQ(std::string(e.what()).rfind(c.starts, 0), 0u) << c.name << ": " << e.what();
    }
  }
}

TEST(LocalisationTable, TheGamesTableHasTenLanguagesWithTheirOwnTexts) {
  const auto table = LocalisationTable::Load(std::string(STORYPICK_DATA_DIR) + "/localisation.json");
  for (const char* key : {"level", "tap_to_play", "choose_level", "music", "sound", "settings", "rate_us", "continues",
                          "no_thanks", "wasted", "claim", "you_are_hero"}) {
    // Stops the test if the key is missing, since the lookups below dereference what Find returns.
    ASSERT_TRUE(table.Has(key)) << key;
    // A language left in English is a forgotten translation; only the German "Level" is the same word.
    for (int i = 1; i < kLanguageCount; ++i) {
      const auto language = static_cast<Language>(i);
      if (language == Language::German && std::string(key) == "level") continue;
      EXPECT_NE(*table.Find(key, language), *table.Find(key, Language::English)) << key << " in " << LanguageName(language);
    }
  }
}

}  // namespace
}  // namespace sp::test
