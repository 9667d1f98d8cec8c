/*
 * Reads device profiles from JSON text and checks the fields for network reachability and
 * installed packages, including their defaults and the exceptions raised for bad values.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/device/DeviceProfile.h"

namespace sp::test {
namespace {

TEST(DeviceReachability, ThreeStatesFromTheProfileEachWithItsName) {
  struct Case {
    const char* text;
    Reachability state;
    const char* name;
    bool reachable;
  };
  for (const Case& c : {Case{"none", Reachability::NotReachable, "NotReachable", false},
                        Case{"carrier", Reachability::ViaCarrier, "ReachableViaCarrierDataNetwork", true},
                        Case{"wifi", Reachability::ViaLocalNetwork, "ReachableViaLocalAreaNetwork", true}}) {
    // The second argument names the source in error messages; no file of that name is needed.
    const auto p = DeviceProfile::FromJsonText(std::string(R"({"reachability": ")") + c.text + "\"}", "d.json");
    EXPECT_EQ(p.reachability, c.state) << c.text;
    EXPECT_STREQ(ReachabilityName(p.reachability), c.name);
    EXPECT_EQ(IsReachable(p.reachability), c.reachable) << c.text;
  }
  EXPECT_EQ(DeviceProfile{}.reachability, Reachability::ViaLocalNetwork) << "a profile that says nothing is online";
  // The words are matched with their case: "wifi" is accepted above, "Wifi" is refused and does
  // not fall back to the default.
  EXPECT_THROW(DeviceProfile::FromJsonText(R"({"reachability": "Wifi"})", "d.json"), std::runtime_error);
}

TEST(DevicePackages, InstalledPackagesAndTheQueryErrorComeFromTheProfile) {
  const auto p = DeviceProfile::FromJsonText(
      R"({"installedPackages": ["com.a", "com.b"], "packageQueryError": "java.lang.SecurityException: no"})", "d.json");
  EXPECT_EQ(p.installedPackages, (std::vector<std::string>{"com.a", "com.b"}));
  EXPECT_EQ(p.packageQueryError, "java.lang.SecurityException: no");
  EXPECT_EQ(DeviceProfile{}.packageQueryError, "") << "no error unless the profile asks for one";
  // Written as try and catch because the message matters too: it gives the source name, the path
  // of the member and what was expected there.
  try {
    DeviceProfile::FromJsonText(R"({"packageQueryError": 1})", "d.json");
    ADD_FAILURE() << "accepted";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "d.json: $.packageQueryError: expected a string");
  }
}

}  // namespace
}  // namespace sp::test
