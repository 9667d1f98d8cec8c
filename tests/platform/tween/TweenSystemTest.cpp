#include <gtest/gtest.h>

#include "platform/tween/TweenSystem.h"
#include "platform/ui/Image.h"
#include "support/TestWorld.h"
#include "../engine/Probes.h"

namespace sp::test {
namespace {

TEST(Easing, FractionsOfTheChange) {
  struct Case {
    const char* name;
    Ease ease;
    float t, expected;
  } const cases[] = {
      {"linear start", Ease::Linear, 0, 0},        {"linear quarter", Ease::Linear, 0.25f, 0.25f},
      {"out-cubic start", Ease::OutCubic, 0, 0},   {"out-cubic quarter", Ease::OutCubic, 0.25f, 0.578125f},
      {"out-cubic middle", Ease::OutCubic, 0.5f, 0.875f}, {"out-cubic end", Ease::OutCubic, 1, 1},
  };
  for (const auto& c : cases) EXPECT_FLOAT_EQ(Evaluate(c.ease, c.t), c.expected) << c.name;
}

// A dialog-like object: an owner component, a centre element and a panel image.
class Tweens : public ::testing::Test {
 public:
  void SetUp() override {
    world.data.Scenes({{"A", R"([
      {"name": "Dialog", "components": [{"type": "Quiet"}], "children": [
        {"name": "Center", "scale": [0, 0, 0]},
        {"name": "Panel", "components": [{"type": "Image", "color": [1, 1, 1, 1]}]}
      ]}])"}});
    world.Open("A");
    world.Frames(1);
    owner = world.engine().Find("Dialog")->GetComponent<Quiet>();
    center = &world.engine().Find("Dialog/Center")->transform();
    panel = world.engine().Find("Dialog/Panel")->GetComponent<Image>();
    world.trace.clear();
  }
  // Frames of 1/60 s until `seconds` have passed since the sequence began.
  void Run(double seconds) { world.Frames(static_cast<int>(seconds * 60 + 0.5)); }
  TweenSystem& tweens() { return TweenSystem::Of(world.engine()); }
  // The game-over animation: grow, shrink, fade, each 1 s out-cubic.
  void PlayGrowShrinkFade() {
    Sequence s;
    s.Append(ScaleBy(*center, {1, 1, 0}, 1.0f, Ease::OutCubic))
        .Append(ScaleBy(*center, {-1, -1, 0}, 1.0f, Ease::OutCubic))
        .Append(FadeTo(*panel, 0, 1.0f, Ease::OutCubic))
        .OnComplete([this] { ++completions; });
    tweens().Play(*owner, std::move(s));
  }

  TestWorld world{RegisterProbes};
  Quiet* owner = nullptr;
  Transform* center = nullptr;
  Image* panel = nullptr;
  int completions = 0;
};

TEST_F(Tweens, OutCubicScaleIsSevenEighthsAtTheMiddleOfTheFirstSecond) {
  PlayGrowShrinkFade();
  Run(0.5);
  EXPECT_FLOAT_EQ(center->localScale().x, 0.875f);
  EXPECT_FLOAT_EQ(center->localScale().y, 0.875f);
  EXPECT_FLOAT_EQ(center->localScale().z, 0.0f);
}

TEST_F(Tweens, StepsPlayOneAfterAnotherEachFromWhereItsTargetStands) {
  PlayGrowShrinkFade();
  struct Check {
    const char* name;
    double at;
    float scale, alpha;
  } const checks[] = {
      {"grown", 1.0, 1, 1},          {"shrinking", 1.5, 0.125f, 1}, {"shrunk", 2.0, 0, 1},
      {"fading", 2.5, 0, 0.125f},    {"faded", 3.0, 0, 0},
  };
  double now = 0;
  for (const auto& c : checks) {
    Run(c.at - now);
    now = c.at;
    EXPECT_FLOAT_EQ(center->localScale().x, c.scale) << c.name;
    EXPECT_FLOAT_EQ(center->localScale().z, 0.0f) << c.name;
    EXPECT_FLOAT_EQ(panel->color().a, c.alpha) << c.name;
  }
  // One trace line where each step ends, none for the frames between.
  EXPECT_EQ(world.TraceOf("ui"), (std::vector<std::string>{"scale Dialog/Center 1 1 0", "scale Dialog/Center 0 0 0",
                                                           "color Dialog/Panel 1 1 1 0"}));
}

TEST_F(Tweens, ARelativeStepAddsToTheScaleItBeginsFrom) {
  center->SetLocalScale({0.5f, 2, 1});
  Sequence s;
  s.Append(ScaleBy(*center, {1, -1, 0}, 0.5f, Ease::Linear));
  tweens().Play(*owner, std::move(s));
  Run(0.25);
  EXPECT_FLOAT_EQ(center->localScale().x, 1.0f);
  EXPECT_FLOAT_EQ(center->localScale().y, 1.5f);
  Run(0.25);
  EXPECT_EQ(center->localScale(), (Vector3{1.5f, 1, 1}));
}

TEST_F(Tweens, AFadeChangesOnlyTheAlphaFromWhereItStands) {
  panel->SetColor({0.2f, 0.4f, 0.6f, 0.6f});
  Sequence s;
  s.Append(FadeTo(*panel, 0, 1.0f, Ease::Linear));
  tweens().Play(*owner, std::move(s));
  Run(0.5);
  const Color c = panel->color();
  EXPECT_FLOAT_EQ(c.a, 0.3f);
  EXPECT_EQ((Color{c.r, c.g, c.b, 1}), (Color{0.2f, 0.4f, 0.6f, 1}));
}

TEST_F(Tweens, TheCompletionRunsOnceWhenTheLastStepEnds) {
  PlayGrowShrinkFade();
  Run(3.0 - 1.0 / 60);
  EXPECT_EQ(completions, 0);
  Run(1.0 / 60);
  EXPECT_EQ(completions, 1);
  Run(2.0);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(tweens().playing(), 0u);
}

TEST_F(Tweens, StepsOfNoDurationEndInTheFirstFrame) {
  Sequence s;
  s.Append(ScaleBy(*center, {1, 1, 1}, 0, Ease::OutCubic)).Append(FadeTo(*panel, 0.5f, 0, Ease::Linear));
  s.OnComplete([this] { ++completions; });
  tweens().Play(*owner, std::move(s));
  Run(1.0 / 60);
  EXPECT_EQ(center->localScale(), Vector3::One());
  EXPECT_FLOAT_EQ(panel->color().a, 0.5f);
  EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, ACompletionMayStartTheNextSequence) {
  Sequence first;
  first.Append(ScaleBy(*center, {1, 1, 1}, 0.5f, Ease::Linear)).OnComplete([this] {
    ++completions;
    Sequence next;
    next.Append(ScaleBy(*center, {1, 1, 1}, 0.5f, Ease::Linear)).OnComplete([this] { ++completions; });
    tweens().Play(*owner, std::move(next));
  });
  tweens().Play(*owner, std::move(first));
  Run(0.5);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(tweens().playing(), 1u);
  Run(0.5 + 1.0 / 60);  // the second one began at the end of the first
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(center->localScale(), (Vector3{2, 2, 2}));
}

TEST_F(Tweens, AnExceptionInTheCompletionIsLoggedAndTheRestPlaysOn) {
  Sequence failing;
  failing.Append(ScaleBy(*center, {1, 1, 1}, 0.5f, Ease::Linear)).OnComplete([] { throw std::runtime_error("boom"); });
  tweens().Play(*owner, std::move(failing));
  PlayGrowShrinkFade();
  Run(3.0);
  EXPECT_TRUE(world.log->Contains(LogLevel::Error, "Quiet on Dialog tween completion: boom"));
  EXPECT_EQ(completions, 1);
}

struct EndCase {
  const char* name;
  const char* destroy;
  double at;
  friend void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }
};

class TweenEnds : public Tweens, public ::testing::WithParamInterface<EndCase> {};

TEST_P(TweenEnds, ADestroyedTargetOrOwnerEndsTheSequenceWithoutItsCompletion) {
  PlayGrowShrinkFade();
  Run(GetParam().at);
  world.engine().Destroy(*world.engine().Find(GetParam().destroy));
  Run(3.0);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(tweens().playing(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Destroyed, TweenEnds,
                         ::testing::Values(EndCase{"TargetOfThePlayingStep", "Dialog/Center", 0.5},
                                           EndCase{"TargetOfALaterStep", "Dialog/Panel", 0.5},
                                           EndCase{"TargetOfTheLastStepWhileItPlays", "Dialog/Panel", 2.5},
                                           EndCase{"OwnerWithItsChildren", "Dialog", 1.5}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sp::test
