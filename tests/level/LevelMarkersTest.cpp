/*
 * Calls the level's marker methods on the running scene's LevelSignalReceiver and checks what they
 * do and in which order. An order cannot be seen once a call has returned, so the fixture's trace
 * hook samples isCamFollow while the call is still running, at each trace line that contains
 * lastStep.
 */
#include <gtest/gtest.h>

#include "level/GameSceneHarness.h"
#include "level/LevelSignalReceiver.h"

namespace sp::leveltest {
namespace {

class LevelMarkers : public ::testing::Test {
 protected:
  GameScene s;
  // Whether the camera was following when the level's end wrote its last visible effect.
  std::optional<bool> followingAtLastStep;
  std::string lastStep;

  void SetUp() override {
    // The hook is set before Open but samples nothing until a test fills lastStep; without that
    // check the empty string would be found in every line. A later match overwrites an earlier
    // sample.
    s.onTrace = [this](const std::string& line) {
      const PlayerCameraFollow* cam = PlayerCameraFollow::instance.get();
      if (cam && !lastStep.empty() && line.find(lastStep) != std::string::npos) followingAtLastStep = cam->isCamFollow;
    };
    s.Open();
  }
  LevelSignalReceiver& Markers() const { return *s.levels().levelInstance()->GetComponent<LevelSignalReceiver>(); }
};

// The victory runs in full (unlock, dialog, coins; the ad opportunity goes last) before following stops.
TEST_F(LevelMarkers, VictoryRunsInFullBeforeFollowingStops) {
  // Following has to be on before the signal, or the sample could not show that it stopped last.
  s.camera().ResetCam();
  lastStep = "ui text Canvas/LeftUI/GoldTxt \"50\"";
  Markers().SignalVictory();
  ASSERT_TRUE(followingAtLastStep.has_value());
  EXPECT_TRUE(*followingAtLastStep);
  EXPECT_FALSE(s.camera().isCamFollow);
  EXPECT_TRUE(s.timeline().paused());
}

TEST_F(LevelMarkers, FailureOpensTheContinueDialogBeforeFollowingStops) {
  s.camera().ResetCam();
  lastStep = "instantiate dialogs/Continue";
  Markers().SignalGameover();
  ASSERT_TRUE(followingAtLastStep.has_value());
  EXPECT_TRUE(*followingAtLastStep);
  EXPECT_FALSE(s.camera().isCamFollow);
  EXPECT_EQ(s.Dialogs("ContinueDialog"), 1);
}

TEST_F(LevelMarkers, DebugMarkersWriteTheirNumber) {
  for (int id : {0, 7, 123, -4}) {
    s.engine().CallByName(Markers(), "TextID", id);
    EXPECT_EQ(s.log->Count(LogLevel::Info, "ID " + std::to_string(id)), 1) << id;
  }
}

TEST_F(LevelMarkers, OpenAndCloseShowAndHideThePanelAndPauseOnlyOnOpen) {
  s.Frames(2);
  Markers().OpenOption();
  EXPECT_TRUE(s.panel().gameObject().activeInHierarchy());
  EXPECT_TRUE(s.timeline().paused());
  // Resumed by hand, so that a pause made by CloseOptions would show.
  s.timeline().Resume();
  Markers().CloseOptions();
  EXPECT_FALSE(s.panel().gameObject().activeInHierarchy());
  EXPECT_TRUE(s.timeline().playing()) << "closing leaves the timeline alone";
}

}  // namespace
}  // namespace sp::leveltest
