#include <gtest/gtest.h>

#include <optional>

#include "platform/android/JavaValue.h"
#include "platform/engine/Engine.h"
#include "promotion/AppChecker.h"
#include "promotion/InstallCheckKeys.h"
#include "promotion/PromotionTypes.h"
#include "support/ShippedData.h"
#include "support/TestWorld.h"

namespace sp::test {
namespace {

const std::string kGame = "com.tavorin.velmordash3";

class InstallCheck : public ::testing::Test {
 protected:
  InstallCheck() : world(RegisterPromotionTypes) {}

  AppChecker& Open() {
    // The shipped object, as the scene that carries it holds it.
    world.data.Scenes({{"Promo", "[" + test::ShippedObject("Loading", "AppChecker") + "]"}});
    world.Open("Promo");
    world.Frames(1);
    auto found = world.engine().FindObjectsOfType<AppChecker>();
    EXPECT_EQ(found.size(), 1u);
    return *found.at(0);
  }
  std::optional<std::string> Stored(const char* key) const {
    if (!world.prefs.HasKey(key)) return std::nullopt;
    return world.prefs.GetString(key);
  }
  // Runs frames until `key` holds something other than `before`; the seconds from `since` to the
  // frame in which it changed, or a negative number when it did not within `maxSeconds`.
  double SecondsUntilWritten(const char* key, double since, double maxSeconds = 3) {
    const auto before = Stored(key);
    while (world.engine().clock().time - since < maxSeconds) {
      world.Frames(1);
      if (Stored(key) != before) return world.engine().clock().time - since;
    }
    return -1;
  }
  double Now() { return world.engine().clock().time; }
  void RunSeconds(double s) {
    const double until = Now() + s;
    while (Now() < until) world.Frames(1);
  }
  int Queries() const { return world.log->Count(LogLevel::Info, " ********LaunchOtherApp "); }

  TestWorld world;
};

TEST_F(InstallCheck, BuiltInValuesOfThePromotedGame) {
  EXPECT_EQ(AppChecker::GiftGamePackage, "com.tavorin.velmordash3");
  EXPECT_EQ(AppChecker::GiftGameName, "Velmor Dash 3");
}

TEST_F(InstallCheck, CheckGiftObjAsksForThePromotedGame) {
  world.device.installedPackages = {"com.other"};
  AppChecker& checker = Open();
  EXPECT_FALSE(checker.CheckGiftObj());
  world.device.installedPackages = {kGame};
  world.log->lines.clear();
  AppChecker& again = Open();
  EXPECT_TRUE(again.CheckGiftObj());
  EXPECT_EQ(Queries(), 1);
}

struct CrossCase {
  const char* name;
  bool installed;
  const char* expected;
};

class CrossCheck : public InstallCheck, public ::testing::WithParamInterface<CrossCase> {};

TEST_P(CrossCheck, StoresThePackageAtOnceAndTheOutcomeHalfASecondLater) {
  if (GetParam().installed) world.device.installedPackages = {kGame};
  AppChecker& checker = Open();
  const double called = Now();
  checker.crossCheckExternal(kGame + "_100");
  EXPECT_EQ(Stored(prefkey::Giftpackage), kGame) << "at once";
  EXPECT_FALSE(Stored(prefkey::GiftInstallExternal));
  EXPECT_NEAR(SecondsUntilWritten(prefkey::GiftInstallExternal, called), 0.5, 1e-6);
  EXPECT_EQ(Stored(prefkey::GiftInstallExternal), GetParam().expected) << "the coin part is not read: -1 it is";
  EXPECT_FALSE(Stored(prefkey::GiftpackageExternal));
  EXPECT_EQ(Queries(), 1);
}

INSTANTIATE_TEST_SUITE_P(Table, CrossCheck,
                         ::testing::Values(CrossCase{"Missing", false, "nottried"}, CrossCase{"Installed", true, "done"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ExternalCase {
  const char* name;
  std::string argument;
  bool installed;
  const char* expected;
};

class ExternalCheck : public InstallCheck, public ::testing::WithParamInterface<ExternalCase> {};

TEST_P(ExternalCheck, StoresTheArgumentAfterASecondAndTheOutcomeAfterOneAndAHalf) {
  const ExternalCase& c = GetParam();
  if (c.installed) world.device.installedPackages = {kGame};
  AppChecker& checker = Open();
  const double called = Now();
  checker.StartCoroutine(checker.CheckAppinstalledExternal(c.argument));
  EXPECT_NEAR(SecondsUntilWritten(prefkey::GiftpackageExternal, called), 1.0, 1e-6);
  EXPECT_EQ(Stored(prefkey::GiftpackageExternal), c.argument);
  EXPECT_EQ(Stored(prefkey::Giftpackage), kGame);
  EXPECT_FALSE(Stored(prefkey::GiftInstallExternal));
  EXPECT_NEAR(SecondsUntilWritten(prefkey::GiftInstallExternal, called), 1.5, 1e-6);
  EXPECT_EQ(Stored(prefkey::GiftInstallExternal), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ExternalCheck,
    ::testing::Values(ExternalCase{"MissingWithCoins", kGame + "_100", false, "notdone"},
                      ExternalCase{"MissingWithNoCoins", kGame + "_0", false, "nottried"},
                      ExternalCase{"MissingWithNegativeCoins", kGame + "_-5", false, "nottried"},
                      ExternalCase{"BlanksAroundTheCoins", kGame + "_ 7 ", false, "notdone"},
                      ExternalCase{"FurtherPartsIgnored", kGame + "_3_x", false, "notdone"},
                      ExternalCase{"InstalledWithCoins", kGame + "_100", true, "done"},
                      ExternalCase{"InstalledWithNoCoins", kGame + "_0", true, "done"}),
    [](const auto& info) { return std::string(info.param.name); });

class BadArgument : public InstallCheck, public ::testing::WithParamInterface<std::string> {};

TEST_P(BadArgument, StopsAfterStoringTheArgumentAndThePackageWithAnErrorLine) {
  AppChecker& checker = Open();
  checker.StartCoroutine(checker.CheckAppinstalledExternal(GetParam()));
  RunSeconds(3);
  EXPECT_EQ(Stored(prefkey::GiftpackageExternal), GetParam());
  EXPECT_EQ(Stored(prefkey::Giftpackage), GetParam().substr(0, GetParam().find('_')));
  EXPECT_FALSE(Stored(prefkey::GiftInstallExternal));
  EXPECT_TRUE(world.log->Contains(LogLevel::Error, GetParam())) << "the error names the argument";
  EXPECT_EQ(Queries(), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, BadArgument,
                         ::testing::Values(kGame, kGame + "_", kGame + "_ten", kGame + "_1.5", kGame + "_1,000",
                                           kGame + "_99999999999", std::string("")),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(InstallCheck, CheckAppinstalledAfterASecondMarksAnInstalledGameDone) {
  world.device.installedPackages = {kGame};
  world.prefs.SetString(prefkey::Giftpackage, kGame);
  AppChecker& checker = Open();
  const double called = Now();
  checker.StartCoroutine(checker.CheckAppinstalled(42));
  EXPECT_NEAR(SecondsUntilWritten(prefkey::GiftInstall, called), 1.0, 1e-6);
  EXPECT_EQ(Stored(prefkey::GiftInstall), "done");
  EXPECT_EQ(Stored(prefkey::Giftpackage), "done");
  // The next check asks for the package "done", which no device has.
  checker.StartCoroutine(checker.CheckAppinstalled(0));
  RunSeconds(1.1);
  EXPECT_EQ(Stored(prefkey::GiftInstall), "nottried");
  EXPECT_EQ(Stored(prefkey::Giftpackage), "done");
}

TEST_F(InstallCheck, CheckAppinstalledOfAMissingGameLeavesThePackage) {
  world.prefs.SetString(prefkey::Giftpackage, kGame);
  AppChecker& checker = Open();
  const double called = Now();
  checker.StartCoroutine(checker.CheckAppinstalled(0));
  EXPECT_NEAR(SecondsUntilWritten(prefkey::GiftInstall, called), 1.0, 1e-6);
  EXPECT_EQ(Stored(prefkey::GiftInstall), "nottried");
  EXPECT_EQ(Stored(prefkey::Giftpackage), kGame);
}

TEST_F(InstallCheck, EachCheckReadsThePackageStoredWhenItsWaitEnds) {
  world.device.installedPackages = {kGame};
  AppChecker& checker = Open();
  checker.crossCheckExternal("com.not.there_5");
  checker.StartCoroutine(checker.CheckAppinstalled(0));
  RunSeconds(0.2);
  world.prefs.SetString(prefkey::Giftpackage, kGame);  // stored last: both checks test it
  RunSeconds(1.0);
  EXPECT_EQ(Stored(prefkey::GiftInstallExternal), "done");
  EXPECT_EQ(Stored(prefkey::GiftInstall), "done");
}

TEST_F(InstallCheck, AMissingPackageIsQueriedAsTheEmptyText) {
  world.device.installedPackages = {""};  // a device that answers for the empty name shows what was asked
  AppChecker& checker = Open();
  checker.StartCoroutine(checker.CheckAppinstalled(0));
  RunSeconds(1.1);
  EXPECT_EQ(Stored(prefkey::GiftInstall), "done");
}

TEST_F(InstallCheck, AQueryThatRaisesIsLoggedAndCountsAsMissing) {
  world.device.installedPackages = {kGame};
  world.device.packageQueryError = "java.lang.SecurityException: denied";
  AppChecker& checker = Open();
  checker.crossCheckExternal(kGame + "_1");
  RunSeconds(0.6);
  EXPECT_EQ(Stored(prefkey::GiftInstallExternal), "nottried");
  EXPECT_EQ(world.log->Count(LogLevel::Info, "exceptionjava.lang.SecurityException: denied"), 1);
  EXPECT_EQ(Queries(), 1);
}

TEST_F(InstallCheck, OffAndroidTheCheckStopsWithAnErrorAndStoresNothingMore) {
  world.device.platform = "desktop";
  world.device.installedPackages = {kGame};
  AppChecker& checker = Open();
  checker.crossCheckExternal(kGame + "_1");
  EXPECT_EQ(Stored(prefkey::Giftpackage), kGame);
  checker.StartCoroutine(checker.CheckAppinstalled(0));
  RunSeconds(1.5);
  EXPECT_FALSE(Stored(prefkey::GiftInstallExternal));
  EXPECT_FALSE(Stored(prefkey::GiftInstall));
  EXPECT_EQ(Stored(prefkey::Giftpackage), kGame);
  EXPECT_TRUE(world.log->Contains(LogLevel::Error, "ClassNotFoundException"));
  EXPECT_EQ(Queries(), 0);
  EXPECT_THROW(checker.CheckGiftObj(), JavaException);
}

TEST_F(InstallCheck, WakingResetsGiftInstallOnlyForExactlyYes) {
  for (const auto& [flag, expected] : {std::pair{"yes", "nottried"}, std::pair{"Yes", "done"}, std::pair{"yes ", "done"},
                                       std::pair{" yes", "done"}, std::pair{"", "done"}}) {
    world.prefs.SetString(prefkey::GiftGame_ex, flag);
    world.prefs.SetString(prefkey::GiftInstall, "done");
    Open();
    EXPECT_EQ(Stored(prefkey::GiftInstall), expected) << '"' << flag << '"';
  }
}

TEST_F(InstallCheck, CrossCheckIsAButtonTargetWithATextArgument) {
  AppChecker& checker = Open();
  EXPECT_TRUE(world.engine().CallByName(checker, "crossCheckExternal", std::string("com.a_b_3")));
  EXPECT_EQ(Stored(prefkey::Giftpackage), "com.a");
}

}  // namespace
}  // namespace sp::test
