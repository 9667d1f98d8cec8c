/*
 * Checks how the localisation service picks its language, changes it and remembers it in a
 * preference store. A launch is played by building a Localisation over a store: the constructor
 * chooses the language, and a second service over the same store stands for the next launch. Texts
 * from SmallTable begin with the language's name, so a lookup shows which language is in use.
 */
#include "platform/localisation/Localisation.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/localisation/TableFixtures.h"
#include "platform/prefs/MemoryPreferenceStore.h"

namespace sp::test {
namespace {

LocalisationTable Table() { return LocalisationTable::FromJson(SmallTable(), "loc.json"); }

TEST(Localisation, StartingLanguage) {
  struct Case {
    const char* name;
    std::function<void(PreferenceStore&)> stored;
    std::string device;
    Language expected;
  };
  // A stored language name comes first, then the device's language, then English. With "Klingon"
  // stored and a German device, the stored text is passed over and German is chosen. Names must
  // match exactly: "french" is not French, so that device gets English.
  const Case cases[] = {
      {"nothing stored, device in English", [](PreferenceStore&) {}, "English", Language::English},
      {"nothing stored, device in Japanese", [](PreferenceStore&) {}, "Japanese", Language::Japanese},
      {"nothing stored, device in Chinese (Traditional)", [](PreferenceStore&) {}, "Chinese (Traditional)",
       Language::ChineseTraditional},
      {"nothing stored, device in a language we lack", [](PreferenceStore&) {}, "Spanish", Language::English},
      {"nothing stored, device language in other case", [](PreferenceStore&) {}, "french", Language::English},
      {"stored choice wins over the device",
       [](PreferenceStore& p) { p.SetString(Localisation::kPreferenceKey, "Korean"); }, "Japanese", Language::Korean},
      {"stored text that names no language",
       [](PreferenceStore& p) { p.SetString(Localisation::kPreferenceKey, "Klingon"); }, "German", Language::German},
      {"stored value of the wrong kind",
       [](PreferenceStore& p) { p.SetInt(Localisation::kPreferenceKey, 3); }, "Russian", Language::Russian},
      {"the language button's index is not the service's choice",
       [](PreferenceStore& p) { p.SetInt("LanguageIndex", 5); }, "English", Language::English},
  };
  for (const auto& c : cases) {
    MemoryPreferenceStore prefs;
    // Must come before the service is built, because the starting language is read in the
    // constructor.
    c.stored(prefs);
    Localisation service(Table(), prefs, c.device);
    EXPECT_EQ(service.currentLanguage(), c.expected) << c.name;
    EXPECT_EQ(*service.Find("hello"), LanguageName(c.expected) + ":hello") << c.name;
  }
}

TEST(Localisation, TenLanguagesInTheirFixedOrder) {
  MemoryPreferenceStore prefs;
  Localisation service(Table(), prefs, "English");
  const char* order[] = {"English", "French", "German", "Italian", "Japanese", "Korean",
                         "Russian", "Vietnamese", "Chinese (Simplified)", "Chinese (Traditional)"};
  // The order matters beyond this test: code that steps through languages by index relies on it,
  // and the index must lie from 0 to 9.
  ASSERT_EQ(service.LanguageCount(), 10);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(LanguageName(service.LanguageAt(i)), order[i]) << i;
  EXPECT_THROW(service.LanguageAt(-1), std::out_of_range);
  EXPECT_THROW(service.LanguageAt(10), std::out_of_range);
}

TEST(Localisation, SettingTheLanguageStoresItUnderItsOwnKeyForTheNextLaunch) {
  MemoryPreferenceStore prefs;
  {
    Localisation service(Table(), prefs, "English");
    service.SetCurrentLanguage(Language::Vietnamese);
    EXPECT_EQ(*service.Find("bye"), "Vietnamese:bye");
  }
  EXPECT_EQ(prefs.GetString(Localisation::kPreferenceKey), "Vietnamese");
  // The service leaves the language button's own entry alone.
  EXPECT_FALSE(prefs.HasKey("LanguageIndex"));
  Localisation relaunched(Table(), prefs, "English");
  EXPECT_EQ(relaunched.currentLanguage(), Language::Vietnamese);
}

TEST(Localisation, DeleteAllForgetsTheStoredChoiceButNotTheCurrentLanguage) {
  MemoryPreferenceStore prefs;
  Localisation service(Table(), prefs, "Italian");
  service.SetCurrentLanguage(Language::French);
  prefs.DeleteAll();
  // The service holds its current language itself, so emptying the store shows only at the next
  // launch, when the device's Italian is used again.
  EXPECT_EQ(service.currentLanguage(), Language::French);
  EXPECT_EQ(*service.Find("hello"), "French:hello");
  Localisation relaunched(Table(), prefs, "Italian");
  EXPECT_EQ(relaunched.currentLanguage(), Language::Italian);
}

TEST(Localisation, StepsThroughAllTenAndBackToTheFirst) {
  MemoryPreferenceStore prefs;
  Localisation service(Table(), prefs, "English");
  int index = 0;
  std::vector<std::string> seen;
  for (int press = 0; press < 10; ++press) {
    // Steps one on and returns to 0 after the last: the first press gives index 1, the ninth index
    // 9, and the tenth wraps round to 0.
    index = index < service.LanguageCount() - 1 ? index + 1 : 0;
    service.SetCurrentLanguage(service.LanguageAt(index));
    seen.push_back(*service.Find("hello"));
  }
  EXPECT_EQ(seen.front(), "French:hello");
  // The ninth press, counted from 0, at language index 9.
  EXPECT_EQ(seen[8], "Chinese (Traditional):hello");
  EXPECT_EQ(seen.back(), "English:hello");
  // Returning to English is stored as a choice like any other, not by removing the entry.
  EXPECT_EQ(prefs.GetString(Localisation::kPreferenceKey), "English");
}

}  // namespace
}  // namespace sp::test
