#include <gtest/gtest.h>

#include "platform/cloud/DesktopCloudServices.h"

namespace sp::test {
namespace {

struct Case {
  const char* name;
  CloudSettings settings;
  // The outcomes expected, which can differ from the settings: sign-in set to succeed still fails
  // after a failed initialisation.
  bool initialised, signedIn;
};

class DesktopCloud : public ::testing::TestWithParam<Case> {};

TEST_P(DesktopCloud, InitialisationAndSignInCompleteOrFailAsSetOnTheNextDrain) {
  const Case& c = GetParam();
  MainThreadQueue queue;
  // Plays the part of the main loop by running each queued job at once on this thread.
  auto drain = [&] { queue.Drain([](const std::function<void()>& job) { job(); }); };
  DesktopCloudServices cloud(c.settings, queue);
  Async<CloudResult> init = cloud.InitializeAsync();
  EXPECT_FALSE(init.done()) << "answers later, never inside the call";
  drain();
  ASSERT_TRUE(init.done());
  EXPECT_EQ(init.value().ok, c.initialised);
  EXPECT_EQ(init.value().error.empty(), c.initialised);
  EXPECT_FALSE(cloud.IsSignedIn());
  Async<CloudResult> signIn = cloud.SignInAnonymouslyAsync();
  drain();
  ASSERT_TRUE(signIn.done());
  EXPECT_EQ(signIn.value().ok, c.signedIn);
  EXPECT_EQ(cloud.IsSignedIn(), c.signedIn);
}

INSTANTIATE_TEST_SUITE_P(Table, DesktopCloud,
                         ::testing::Values(Case{"BothSucceed", {true, true}, true, true},
                                           Case{"SignInFails", {true, false}, true, false},
                                           Case{"InitialisationFailsSoSignInDoes", {false, true}, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DesktopCloudServices, AnOperationAnsweredAfterTheServiceIsGoneStillCompletes) {
  MainThreadQueue queue;
  // Declared outside the block so that the handle outlives the service; the queued job must not
  // need the destroyed object.
  Async<CloudResult> init;
  {
    DesktopCloudServices cloud({}, queue);
    init = cloud.InitializeAsync();
  }
  queue.Drain([](const std::function<void()>& job) { job(); });
  EXPECT_TRUE(init.done());
}

}  // namespace
}  // namespace sp::test
