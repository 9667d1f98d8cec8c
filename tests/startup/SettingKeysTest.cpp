/*
 * Checks how configuration keys become fields of AdSettings, and which keys each of the three key
 * tables accepts. Each row of the parameterized suite sends one key and its text through
 * ApplySettingKey into fresh settings, then compares the outcome, the field written and the value
 * passed to the callback. The culture in the row decides how number text is read. The last test
 * compares the tables themselves, since the same key can be known to one and unknown to another.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "startup/SettingKeys.h"

namespace sp::test {
namespace {

// The first character is the decimal separator, the second the digit-group separator. "2,5" is
// therefore 2.5 under kComma.
const Culture kPoint('.', ',');
const Culture kComma(',', '.');

// The name is kept apart from the key because it becomes the test's name, which must be unique and
// free of blanks. Several rows share the key Ratenum, and one key starts with a blank.
struct KeyCase {
  const char* name;
  const char* key;
  const char* text;
  Culture culture;
  KeyOutcome outcome;
  // A predicate rather than an expected value, because the fields differ in type and some rows
  // check that a field is still unset.
  std::function<bool(const AdSettings&)> holds;
};

class RemoteConfigKeyRules : public ::testing::TestWithParam<KeyCase> {};

TEST_P(RemoteConfigKeyRules, WriteTheirOwnSettingByTheirRule) {
  const KeyCase& c = GetParam();
  AdSettings settings;
  settings.RateAtNum = 9;  // so that an unchanged integer shows
  // Stays empty unless the callback runs, which tells "not called" apart from "called with 0".
  std::optional<float> remaining;
  EXPECT_EQ(ApplySettingKey(RemoteConfigKeys(), c.key, c.text, c.culture, settings, [&](float s) { remaining = s; }),
            c.outcome);
  EXPECT_TRUE(c.holds(settings)) << c.name;
  // This key also reports its number through the callback. For "30" the callback must receive the
  // same 30 that went into MAddDelay; for "soon" nothing is stored and the callback must not run.
  if (std::string(c.key) == "AddtoAddDelay") {
    EXPECT_EQ(remaining, c.outcome == KeyOutcome::Applied ? std::optional<float>(settings.MAddDelay) : std::nullopt);
  }
}

using O = KeyOutcome;
// Text settings are stored as they come, so " yes" keeps its blank, while the integer " -7 " is
// read as -7. Text that is no number, or is out of range, gives NotANumber and leaves the field
// alone: 2147483648 is one more than a signed 32-bit integer holds, and 1e39 exceeds the largest
// float, about 3.4e38. Under kComma, "1.234,5e1" loses its group point, reads as 1234.5 and is
// multiplied by 10 to give 12345. Keys match by exact case and blanks.
INSTANTIATE_TEST_SUITE_P(
    Table, RemoteConfigKeyRules,
    ::testing::Values(
        KeyCase{"needMenuAd", "needMenuAd", "yes", kPoint, O::Applied, [](auto& s) { return s.NeedMenuAd == "yes"; }},
        KeyCase{"needBannerAd", "needBannerAd", "yes", kPoint, O::Applied, [](auto& s) { return s.NeedBannerAd == "yes"; }},
        KeyCase{"forceOpen", "forceOpen", "no", kPoint, O::Applied, [](auto& s) { return s.forceOpen == "no"; }},
        KeyCase{"isinSale", "isinSale", "yes", kPoint, O::Applied, [](auto& s) { return s.isinSale == "yes"; }},
        KeyCase{"showads", "showads", " yes", kPoint, O::Applied, [](auto& s) { return s.showads == " yes"; }},
        KeyCase{"NeedRate", "NeedRate", "True", kPoint, O::Applied, [](auto& s) { return s.NeedRate == "True"; }},
        KeyCase{"ProirtyOrder", "ProirtyOrder", "A__U", kPoint, O::Applied, [](auto& s) { return s.ProirtyOrder == "A__U"; }},
        KeyCase{"RewardProirtyOrder", "RewardProirtyOrder", "U_A", kPoint, O::Applied,
                [](auto& s) { return s.Reward_ProirtyOrder == "U_A"; }},
        KeyCase{"Ratenum", "Ratenum", " -7 ", kPoint, O::Applied, [](auto& s) { return s.RateAtNum == -7; }},
        KeyCase{"RatenumWords", "Ratenum", "ten", kPoint, O::NotANumber, [](auto& s) { return s.RateAtNum == 9; }},
        KeyCase{"RatenumFraction", "Ratenum", "3.5", kPoint, O::NotANumber, [](auto& s) { return s.RateAtNum == 9; }},
        KeyCase{"RatenumEmpty", "Ratenum", "", kPoint, O::NotANumber, [](auto& s) { return s.RateAtNum == 9; }},
        KeyCase{"RatenumPast32Bits", "Ratenum", "2147483648", kPoint, O::NotANumber, [](auto& s) { return s.RateAtNum == 9; }},
        KeyCase{"AddtoAddDelay", "AddtoAddDelay", "30", kPoint, O::Applied, [](auto& s) { return s.MAddDelay == 30.0f; }},
        KeyCase{"AddtoAddDelayWords", "AddtoAddDelay", "soon", kPoint, O::NotANumber, [](auto& s) { return s.MAddDelay == 0.0f; }},
        KeyCase{"AddDelay_lc", "AddDelay_lc", "2.5", kPoint, O::Applied, [](auto& s) { return s.AddDelay == 2.5f; }},
        KeyCase{"AddDelay_lcComma", "AddDelay_lc", "2,5", kComma, O::Applied, [](auto& s) { return s.AddDelay == 2.5f; }},
        // The device reads the point as a digit-group separator.
        KeyCase{"AddDelay_lcPointInCommaCulture", "AddDelay_lc", "2.5", kComma, O::Applied,
                [](auto& s) { return s.AddDelay == 25.0f; }},
        KeyCase{"AddDelay_lcGrouped", "AddDelay_lc", "1.234,5e1", kComma, O::Applied,
                [](auto& s) { return s.AddDelay == 12345.0f; }},
        KeyCase{"AddDelay_lcEmpty", "AddDelay_lc", "", kPoint, O::NotANumber, [](auto& s) { return s.AddDelay == 0.0f; }},
        KeyCase{"AddDelay_ls", "AddDelay_ls", "4", kPoint, O::Applied, [](auto& s) { return s.AddDelay_ls == 4.0f; }},
        KeyCase{"AddDelay_lf", "AddDelay_lf", "-1", kPoint, O::Applied, [](auto& s) { return s.AddDelay_lf == -1.0f; }},
        KeyCase{"AddDelay_lfBeyondFloat", "AddDelay_lf", "1e39", kPoint, O::NotANumber, [](auto& s) { return s.AddDelay_lf == 0.0f; }},
        KeyCase{"showexternalad", "showexternalad", "market://details?id=x", kPoint, O::Applied,
                [](auto& s) { return s.MenuAdUrl == "market://details?id=x"; }},
        KeyCase{"externalimage", "externalimage", "", kPoint, O::Applied, [](auto& s) { return s.MenuAdImage == ""; }},
        KeyCase{"addtitle", "addtitle", "Play", kPoint, O::Applied, [](auto& s) { return s.addtitle == "Play"; }},
        KeyCase{"admobBanner", "admobBanner", "yes_bl", kPoint, O::Applied, [](auto& s) { return s.admobBanner == "yes_bl"; }},
        KeyCase{"unityBanner", "unityBanner", "yes_tr", kPoint, O::Applied, [](auto& s) { return s.unityBanner == "yes_tr"; }},
        KeyCase{"OtherCase", "NeedMenuAd", "yes", kPoint, O::Unknown, [](auto& s) { return !s.NeedMenuAd; }},
        KeyCase{"BlankInName", " needMenuAd", "yes", kPoint, O::Unknown, [](auto& s) { return !s.NeedMenuAd; }},
        // Keys of the settings documents only.
        KeyCase{"infomsg", "infomsg", "hi", kPoint, O::Unknown, [](auto& s) { return !s.infomsg; }},
        KeyCase{"ironBanner", "ironBanner", "yes_tm", kPoint, O::Unknown, [](auto& s) { return !s.ironBanner; }}),
    [](const auto& info) { return std::string(info.param.name); });

// Keeps the table's order, so comparing the result checks spelling, order and completeness at
// once.
std::vector<std::string> Names(std::span<const SettingKey> keys) {
  std::vector<std::string> out;
  for (const SettingKey& k : keys) out.push_back(k.key);
  return out;
}

TEST(SettingKeyTables, TheRemoteConfigurationHas18KeysThePerGameDocument23TheCommonDocument4) {
  EXPECT_EQ(Names(RemoteConfigKeys()),
            (std::vector<std::string>{"needMenuAd", "needBannerAd", "forceOpen", "isinSale", "showads", "NeedRate",
                                      "ProirtyOrder", "RewardProirtyOrder", "Ratenum", "AddtoAddDelay", "AddDelay_lc",
                                      "AddDelay_ls", "AddDelay_lf", "showexternalad", "externalimage", "addtitle",
                                      "admobBanner", "unityBanner"}));
  // Only the size is compared here; the loop below picks out five keys that the remote
  // configuration lacks.
  EXPECT_EQ(GameDocumentKeys().size(), 23u);
  EXPECT_EQ(Names(CommonDocumentKeys()),
            (std::vector<std::string>{"showexternalad", "showexternalad2", "externalimage", "addtitle"}));
  // Shared by both loops, so the fields can be checked after the first one has written all its
  // keys.
  AdSettings settings;
  // None of these keys is AddtoAddDelay, whose value goes through the callback, so an empty
  // callback is passed.
  for (const char* key : {"infomsg", "playbtn", "policylink", "showexternalad2", "ironBanner"})
    EXPECT_EQ(ApplySettingKey(GameDocumentKeys(), key, "v", kPoint, settings, {}), KeyOutcome::Applied) << key;
  // The field names differ from their keys: playbtn lands in Needplaybtn and showexternalad2 in
  // MenuAd2Url. An Applied outcome alone would not show that the right field was written.
  EXPECT_EQ(settings.Needplaybtn, "v");
  EXPECT_EQ(settings.MenuAd2Url, "v");
  // These keys exist in the remote configuration but not in the common document. The text "1" is a
  // valid number, so Ratenum cannot be turned down for its value, only for its name.
  for (const char* key : {"needMenuAd", "Ratenum", "admobBanner"})
    EXPECT_EQ(ApplySettingKey(CommonDocumentKeys(), key, "1", kPoint, settings, {}), KeyOutcome::Unknown) << key;
}

}  // namespace
}  // namespace sp::test
