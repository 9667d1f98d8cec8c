#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/TestWorld.h"
#include "../engine/Probes.h"

namespace sp::test {
namespace {

class ButtonTaps : public ::testing::Test {
 public:
  void SetUp() override {
    world.data.Scenes({{"A", R"([
      {"name": "Target", "id": "t", "components": [{"type": "Probe", "label": "t"}]},
      {"name": "Panel", "children": [
        {"name": "Ok", "components": [{"type": "Button", "onClick": [{"target": {"ref": "t"}, "method": "Ping"}]}]}
      ]}])"}});
    world.Open("A");
    world.Frames(1);
    button = world.engine().Find("Panel/Ok")->GetComponent<Button>();
  }
  size_t Pings() const {
    size_t n = 0;
    for (const auto& l : world.log->lines) n += l.text == "t Ping";
    return n;
  }
  TestWorld world{RegisterProbes};
  Button* button = nullptr;
};

TEST_F(ButtonTaps, ATappableButtonCallsItsTargets) {
  EXPECT_TRUE(button->Tap());
  EXPECT_EQ(Pings(), 1u);
  EXPECT_EQ(world.TraceOf("input").back(), "tap Panel/Ok");
  EXPECT_EQ(world.TraceOf("call").back(), "Probe.Ping");
}

TEST_F(ButtonTaps, RefusedWhenHiddenDisabledOrScaledToNothing) {
  struct Case {
    const char* why;
    std::function<void(ButtonTaps&)> make;
    std::function<void(ButtonTaps&)> undo;
  };
  GameObject& panel = *world.engine().Find("Panel");
  GameObject& ok = button->gameObject();
  const Case cases[] = {
      {"inactive", [&](ButtonTaps&) { ok.SetActive(false); }, [&](ButtonTaps&) { ok.SetActive(true); }},
      {"inactive", [&](ButtonTaps&) { panel.SetActive(false); }, [&](ButtonTaps&) { panel.SetActive(true); }},
      {"disabled", [&](ButtonTaps& t) { t.button->interactable = false; }, [&](ButtonTaps& t) { t.button->interactable = true; }},
      {"scale 0", [&](ButtonTaps&) { ok.transform().SetLocalScale({0, 0, 0}); }, [&](ButtonTaps&) { ok.transform().SetLocalScale({1, 1, 1}); }},
      {"scale 0", [&](ButtonTaps&) { panel.transform().SetLocalScale({0, 0, 0}); }, [&](ButtonTaps&) { panel.transform().SetLocalScale({1, 1, 1}); }},
  };
  for (const auto& c : cases) {
    c.make(*this);
    EXPECT_FALSE(button->Tappable()) << c.why;
    EXPECT_FALSE(button->Tap()) << c.why;
    EXPECT_EQ(world.TraceOf("input").back(), std::string("tap Panel/Ok refused: ") + c.why);
    c.undo(*this);
    EXPECT_TRUE(button->Tappable()) << c.why;
  }
  EXPECT_EQ(Pings(), 0u);
}

TEST_F(ButtonTaps, ATapOnATargetThatIsGoneIsLoggedNotFollowed) {
  world.engine().Destroy(*world.engine().Find("Target"));
  world.Frames(1);
  EXPECT_TRUE(button->Tap());
  EXPECT_TRUE(world.log->Contains(LogLevel::Error, "Call to Probe.Ping skipped: its target is gone"));
}

TEST(UiTrace, LabelsAndImagesTraceOnlyRealChanges) {
  TestWorld world;
  world.data.Write("assets.json", R"({"sprites": {"star": {}, "moon": {}}})");
  world.data.Scenes({{"A", R"([{"name": "L", "components": [{"type": "Text", "text": "hi"}, {"type": "Image", "sprite": "star"}]}])"}});
  Engine& engine = world.Open("A");
  engine.Step();
  auto* text = engine.Find("L")->GetComponent<Text>();
  auto* image = engine.Find("L")->GetComponent<Image>();
  EXPECT_EQ(text->text(), "hi");
  EXPECT_EQ(image->sprite()->name, "star");
  text->SetText("hi");
  text->SetText("7");
  image->SetSprite(engine.resources().FindSprite("star"));
  image->SetSprite(engine.resources().FindSprite("moon"));
  image->SetColor({1, 1, 1, 0.5f});
  const std::vector<std::string> expected = {"text L \"7\"", "sprite L moon", "color L 1 1 1 0.5"};
  EXPECT_EQ(world.TraceOf("ui"), expected);
}

}  // namespace
}  // namespace sp::test
