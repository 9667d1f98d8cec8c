/*
 * Pins the starting values of a fresh settings object and the two plain functions that read its
 * optional texts: one turns a switch text into on or off, the other cuts a network order into
 * entries. The cases need no engine or scene.
 */
#include <gtest/gtest.h>

#include "ads/AdSettings.h"

namespace sp {
namespace {

TEST(AdSettings, DefaultsBeforeAnyConfiguration) {
  const AdSettings s;
  // No value at all is required here, not empty text, because the two split differently below.
  for (const auto* text : {&s.NeedMenuAd, &s.NeedBannerAd, &s.NeedRate, &s.isinSale, &s.showads, &s.forceOpen,
                           &s.ProirtyOrder, &s.Reward_ProirtyOrder, &s.unityBanner, &s.MenuAdUrl, &s.MenuAdImage,
                           &s.addtitle, &s.MenuAd2Url, &s.Needplaybtn, &s.infomsg, &s.policylink, &s.ironBanner})
    EXPECT_FALSE(text->has_value());
  EXPECT_EQ(s.admobBanner, "yes_tm");
  EXPECT_EQ(s.RateAtNum, 0);
  EXPECT_EQ(s.MAddDelay, 0.0f);
  EXPECT_EQ(s.AddDelay, 0.0f);
  EXPECT_EQ(s.AddDelay_lf, 0.0f);
  EXPECT_EQ(s.AddDelay_ls, 0.0f);
  EXPECT_EQ(s.MenuAd_Image, nullptr);
}

TEST(AdSettings, OnlyExactlyYesSwitchesOn) {
  struct Case {
    const char* name;
    std::optional<std::string> value;
    bool on;
  };
  // The match is exact, without trimming or case folding, so "Yes" and "yes " stay off just as an
  // absent value does.
  for (const Case& c : {Case{"yes", "yes", true}, Case{"absent", std::nullopt, false}, Case{"empty", "", false},
                        Case{"capitalised", "Yes", false}, Case{"upper", "YES", false},
                        Case{"blank before", " yes", false}, Case{"blank after", "yes ", false},
                        Case{"no", "no", false}, Case{"true", "true", false}})
    EXPECT_EQ(IsSwitchOn(c.value), c.on) << c.name;
}

TEST(AdSettings, OrdersSplitOnEveryUnderscoreKeepingEmptyParts) {
  using Parts = std::vector<std::string>;
  struct Case {
    const char* name;
    std::optional<std::string> order;
    Parts parts;
  };
  // One more part comes out than there are underscores: "A__U" has two and gives three, the middle
  // one empty. Empty text therefore yields one empty part, while absent text yields none.
  for (const Case& c : {Case{"two letters", "A_U", {"A", "U"}}, Case{"one letter", "A", {"A"}},
                        Case{"doubled separator", "A__U", {"A", "", "U"}}, Case{"empty text", "", {""}},
                        Case{"absent", std::nullopt, {}}, Case{"leading", "_A", {"", "A"}},
                        Case{"trailing", "A_", {"A", ""}}, Case{"separator alone", "_", {"", ""}},
                        Case{"three networks", "U_I_A", {"U", "I", "A"}}, Case{"unknown kept", "x_A b", {"x", "A b"}}})
    EXPECT_EQ(SplitNetworkOrder(c.order), c.parts) << c.name;
}

}  // namespace
}  // namespace sp
