#include <gtest/gtest.h>

#include "level/GameSceneHarness.h"
#include "level/LevelSignalReceiver.h"
#include "ui/PreferenceKeys.h"

namespace sp::leveltest {
namespace {

// The scene's camera aimed at a target of the test's own, away from the level's timeline.
class CameraFollow : public ::testing::Test {
 protected:
  GameScene s;
  GameObject* target = nullptr;
  void SetUp() override {
    s.Open();
    target = &s.engine().CreateObject("Target");
    target->transform().SetPosition({10, 5, 3});
    s.camera().player = RefTo(&target->transform());
  }
  Vector3 Camera() const { return s.camera().transform().position(); }
  LevelSignalReceiver& Markers() const { return *s.levels().levelInstance()->GetComponent<LevelSignalReceiver>(); }
};

TEST_F(CameraFollow, SnapsAheadOfTheTargetKeepingItsOwnHeightAndDepth) {
  s.camera().ResetCam();
  EXPECT_TRUE(s.camera().isCamFollow);
  EXPECT_EQ(Camera(), (Vector3{10 + 2.97f, 0, -10}));
  target->transform().SetPosition({-3.5f, 8, 1});
  s.Frames(1);
  EXPECT_EQ(Camera(), (Vector3{-3.5f + 2.97f, 0, -10})) << "following: one frame later, no easing";
}

TEST_F(CameraFollow, StandsStillWhileFollowingIsOffAndCatchesUpInOneFrame) {
  s.camera().ResetCam();
  Markers().StopCameraFollow();
  target->transform().SetPosition({40, 0, 0});
  s.Frames(3);
  EXPECT_EQ(Camera().x, 10 + 2.97f);
  Markers().StartCameraFollow();  // only the flag; the snap comes late in the next frame
  EXPECT_EQ(Camera().x, 10 + 2.97f);
  s.Frames(1);
  EXPECT_EQ(Camera().x, 40 + 2.97f);
  // A follow-on marker while already on, and a follow-off while off, change nothing.
  Markers().StartCameraFollow();
  EXPECT_TRUE(s.camera().isCamFollow);
  Markers().StopCameraFollow();
  Markers().StopCameraFollow();
  EXPECT_FALSE(s.camera().isCamFollow);
}

// Its own start switches following off; the scene starts the camera before the level controller,
// whose snap then switches it on for the first frame.
TEST_F(CameraFollow, StartsStill) {
  GameObject& other = s.engine().CreateObject("OtherCamera");
  auto* cam = other.AddComponent<PlayerCameraFollow>();
  cam->isCamFollow = true;
  s.Frames(1);
  EXPECT_FALSE(cam->isCamFollow);
}

TEST_F(CameraFollow, WithoutATargetTheCameraStaysPut) {
  s.engine().Destroy(*target);
  s.Frames(1);
  const Vector3 before = Camera();
  s.camera().ResetCam();
  s.Frames(2);
  EXPECT_EQ(Camera(), before);
}

// In a level: the camera follows the girl, stops at the failure marker and follows again after a continue.
TEST(CameraFollowInLevel, StopsAtTheFailureAndFollowsAgainAfterAContinue) {
  GameScene s;
  s.prefs.SetInt(prefkey::Coin, 200);
  s.Open();
  const Transform& girl = *s.levels()._mainCharacter.get();
  s.Frames(20);
  EXPECT_TRUE(s.camera().isCamFollow);
  EXPECT_EQ(s.camera().transform().position().x, girl.position().x + 2.97f);
  ASSERT_TRUE(s.PlayToQuestion());
  s.Answer(false);
  ASSERT_TRUE(s.PlayToDialog("ContinueDialog"));
  EXPECT_FALSE(s.camera().isCamFollow);
  const float still = s.camera().transform().position().x;
  s.Frames(10);
  EXPECT_EQ(s.camera().transform().position().x, still);

  s.game().OnRevive();
  EXPECT_TRUE(s.camera().isCamFollow) << "the continue's snap turns following on, no marker needed";
  for (int i = 0; i < 30; ++i) {
    s.Frames(1);
    EXPECT_EQ(s.camera().transform().position().x, girl.position().x + 2.97f) << "frame " << i;
  }
}

}  // namespace
}  // namespace sp::leveltest
