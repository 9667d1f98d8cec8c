/*
 * Runs the menu-ad scripts with different remote configurations and checks what the launch does
 * with the promoted picture. Each example is a row of data: a script, a configuration, the lines
 * expected in order and the fragments that must be absent. The expected lists are put together
 * from shared pieces for the launch and the panel, followed by the ending of that example. One
 * parameterised test checks every row, and a separate test measures how soon the panel appears.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/RunStorypick.h"

namespace sp::test {
namespace {

// The force-open example also expects the part after "id=" in a log line of its own, so the two
// texts must change together, along with the example configurations.
const std::string kLink = "market://details?id=com.tavorin.velmordash3";
const std::string kPicture = "file:pictures/menu-ad.png";

// The menu-ad examples through the executable, each with its remote configuration from examples/.
struct MenuAdExample {
  // Becomes the last part of the test's name, so it must be unique among the rows and made of
  // letters, digits or underscores, as gtest demands.
  const char* name;
  const char* script;
  // A file name inside the examples directory; Run puts the directory in front of it.
  const char* config;
  std::vector<std::string> inOrder;  // key lines, each after the one before it
  std::vector<std::string> never;    // fragments no line holds
};

// gtest finds this through the argument's namespace and prints the name in its messages instead of
// the raw bytes of the struct. It has to stay in the same namespace as MenuAdExample.
void PrintTo(const MenuAdExample& e, std::ostream* os) { *os << e.name; }

// The launch up to the hand-over of the picture download, for every example.
std::vector<std::string> Launch(const std::string& picture) {
  // The picture's address is part of two of the lines, so a configuration that names another
  // picture needs its own call.
  return {"t=0.000 f=0 scene load Loading", "log info uuu => Key: needMenuAd | Value: yes",
          "startup LoadImageData.LoadImageNow \"" + picture + "\"", "log error start data " + picture};
}

// The panel with the shipped picture and its title, as the scripts show them.
std::vector<std::string> ThePanel() {
  return {"net get " + kPicture,
          "net done " + kPicture + " status 200 bytes",
          "net image " + kPicture + " texture 64x64",
          "log info ##  w ---- Menu Ad False",
          "ui active Canvas/Logo false",
          "ui active Canvas/MenuAd/Panel true",
          "ui sprite Canvas/MenuAd/Panel/Picture menu-ad.png",
          "ui text Canvas/MenuAd/Panel/Title \"Velmor Dash 3\"",
          "show Canvas/MenuAd/Panel/Picture active=true position=(0.000, 0.000, 0.000) scale=(1.000, 1.000, 1.000) sprite=menu-ad.png",
          "show Canvas/MenuAd/Panel/Title active=true position=(0.000, 0.000, 0.000) scale=(1.000, 1.000, 1.000) text=\"Velmor Dash 3\""};
}

// The first list is taken by value, so the result is a new list. Nested calls read in trace order:
// the launch, then the panel, then the ending.
std::vector<std::string> Then(std::vector<std::string> lines, const std::vector<std::string>& more) {
  lines.insert(lines.end(), more.begin(), more.end());
  return lines;
}

// The error-level lines the launch and the download log on every road; anything else is a fault.
bool IsTheLaunchsOwnErrorLine(const std::string& line) {
  // A line passes if it contains one of these fragments, so text may follow them, such as the
  // picture's address after "start data ".
  for (const char* own : {"log error ---------------------------", "log error -----", "log error start data ",
                          "log error cc -->start data "})
    if (line.find(own) != std::string::npos) return true;
  return false;
}

// gtest builds a new fixture for each row, so examples do not share a scratch directory, while the
// two runs within one example do.
class MenuAdExamples : public ::testing::TestWithParam<MenuAdExample> {
 protected:
  RunResult Run() const {
    const MenuAdExample& e = GetParam();
    return Storypick(std::string("--headless --script - --data ") + STORYPICK_DATA_DIR + " --remote-config " +
                         STORYPICK_EXAMPLES_DIR + "/" + e.config,
                     ReadExample(e.script), scratch);
  }
  TempDataDir scratch;
};

TEST_P(MenuAdExamples, ShowTheirKeyLinesInOrderAndRepeatExactly) {
  const MenuAdExample& e = GetParam();
  const RunResult run = Run();
  ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
  const std::vector<std::string> lines = run.Lines();
  long at = 0;
  for (const std::string& line : e.inOrder) {
    const long found = FindLine(lines, line, at);
    ASSERT_GE(found, 0) << "\"" << line << "\" after line " << at + 1 << "\n" << run.out;
    // The next search starts after the match, so two expected lines cannot be met by the same
    // trace line.
    at = found + 1;
  }
  // These are counted over the whole trace, before and after the ordered lines alike.
  for (const std::string& fragment : e.never) EXPECT_EQ(CountLines(lines, fragment), 0) << fragment;
  // However the ad ends, by closing, opening or a failed download, the game must move on to the
  // home screen exactly once.
  EXPECT_EQ(CountLines(lines, "scene load Home"), 1);
  for (const std::string& line : lines) {
    const bool error = line.find("log error") != std::string::npos;
    // Reads as an implication: if the line is an error, it must be one of the known ones. Other
    // lines pass at once.
    EXPECT_TRUE(!error || IsTheLaunchsOwnErrorLine(line)) << line;
  }
  EXPECT_EQ(Run().out, run.out);
}

// The first two rows share a script and differ in their configuration: closing the ad opens the
// link when force-open is set, and must not open it otherwise. The last two rows have no picture
// to show, so the panel becoming active is among their forbidden fragments.
INSTANTIATE_TEST_SUITE_P(
    Examples, MenuAdExamples,
    ::testing::Values(
        MenuAdExample{"CloseWithoutForceOpen", "menu-ad-close.txt", "menu-ad.json",
                      Then(Then(Launch(kPicture), ThePanel()),
                           {"input tap Canvas/MenuAd/Panel/BtnClose", "call GamePromotion.CloseMenuad",
                            "ui active Canvas/MenuAd/Panel false", "scene load Home"}),
                      {"url open", "##  use MenuadUrl"}},
        MenuAdExample{"CloseWithForceOpen", "menu-ad-close.txt", "menu-ad-force-open.json",
                      Then(Then(Launch(kPicture), ThePanel()),
                           {"input tap Canvas/MenuAd/Panel/BtnClose", "call GamePromotion.CloseMenuad",
                            "ui active Canvas/MenuAd/Panel false", "log info ##  use MenuadUrl==" + kLink,
                            "log info ##  use MenuadUrl pacakge ==com.tavorin.velmordash3", "url open " + kLink,
                            "scene load Home"}),
                      {}},
        MenuAdExample{"Open", "menu-ad-open.txt", "menu-ad.json",
                      Then(Then(Launch(kPicture), ThePanel()),
                           {"input tap Canvas/MenuAd/Panel/BtnOpen", "call GamePromotion.OpenUrl",
                            "ui active Canvas/MenuAd/Panel false", "url open " + kLink, "scene load Home"}),
                      {"##  use MenuadUrl"}},
        MenuAdExample{"AMissingPictureMovesStraightOn", "menu-ad-failed.txt", "menu-ad-missing-picture.json",
                      Then(Launch("file:pictures/no-such-picture.png"),
                           {"net get file:pictures/no-such-picture.png", "net failed file:pictures/no-such-picture.png",
                            "ui active Canvas/Logo false", "scene load Home"}),
                      {"Canvas/MenuAd/Panel true", "Menu Ad", "url open", "net image"}},
        MenuAdExample{"NoAddressMovesStraightOn", "menu-ad-failed.txt", "menu-ad-no-picture.json",
                      Then(Launch(""), {"net image (no address) no request", "ui active Canvas/Logo false", "scene load Home"}),
                      {"Canvas/MenuAd/Panel true", "Menu Ad", "url open", "net get file:pictures"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The picture download ends in the frame after it was asked for, and the menu ad shows in that frame.
TEST(MenuAdExample, ThePanelShowsInTheFrameTheShippedPictureArrives) {
  TempDataDir scratch;
  const RunResult run = Storypick(std::string("--headless --script - --data ") + STORYPICK_DATA_DIR +
                                      " --remote-config " + STORYPICK_EXAMPLES_DIR + "/menu-ad.json",
                                  ReadExample("menu-ad-close.txt"), scratch);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<std::string> lines = run.Lines();
  const long asked = FindLine(lines, "net get " + kPicture);
  const long image = FindLine(lines, "net image " + kPicture);
  const long shown = FindLine(lines, "ui active Canvas/MenuAd/Panel true");
  ASSERT_GE(asked, 0);
  ASSERT_GE(image, 0);
  ASSERT_GE(shown, 0);
  // One frame is 1/60 s, about 0.0167. Times are printed to three decimals, so a difference such
  // as 0.017 needs the tolerance of a millisecond.
  EXPECT_NEAR(TimeOfLine(lines[static_cast<size_t>(image)]) - TimeOfLine(lines[static_cast<size_t>(asked)]), 1.0 / 60, 1e-3);
  // Frames lie about 17 ms apart, so equal printed times mean the same frame.
  EXPECT_EQ(TimeOfLine(lines[static_cast<size_t>(shown)]), TimeOfLine(lines[static_cast<size_t>(image)]));
}

}  // namespace
}  // namespace sp::test
