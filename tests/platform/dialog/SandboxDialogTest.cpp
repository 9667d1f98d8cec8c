/*
 * Runs native yes/no dialogs against a sandbox that answers in the player's place. An answer comes
 * from the device profile's default or is given through dialogAnswers(), before or after the
 * dialog is shown. Either way the button's callback does not run inside the call but when a later
 * frame is processed, so the tests step frames between answering and checking.
 */
#include <gtest/gtest.h>

#include "platform/PhoneServices.h"
#include "support/TestWorld.h"

namespace sp::test {
namespace {

// Holds the world together with the list that the callbacks write to. The callbacks capture this
// object, so it has to stay in place while a dialog is pending.
struct DialogWorld {
  TestWorld world;
  std::vector<std::string> taps;
  // The default answer is set on world.device before this call, which opens the world and runs one
  // frame.
  PhoneServices& Open() {
    world.data.Scenes({{"A", "[]"}});
    world.Open("A");
    world.Frames(1);
    return PhoneServices::Of(world.engine());
  }
  void Rate(NativeDialog& dialog) {
    dialog.SetButtonLabels("Yes", "No");
    dialog.Show("Rate US", "Like this game?", [this] { taps.push_back("positive"); }, [this] { taps.push_back("negative"); });
  }
};

TEST(SandboxDialog, TheAnswerRunsItsButtonsCallbackOnTheMainThreadAtTheNextFrame) {
  struct Case {
    const char* name;
    std::optional<DialogAnswer> byDefault;
    std::optional<DialogAnswer> given;
    const char* tapped;
    const char* answerLine;
  };
  const Case cases[] = {
      {"default no", DialogAnswer::No, std::nullopt, "negative", "answer no [No] (default)"},
      {"default yes", DialogAnswer::Yes, std::nullopt, "positive", "answer yes [Yes] (default)"},
      {"given ahead beats the default", DialogAnswer::No, DialogAnswer::Yes, "positive", "answer yes [Yes]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DialogWorld w;
    w.world.device.dialogAnswer = c.byDefault;
    PhoneServices& phone = w.Open();
    // Given before any dialog exists: the answer is kept for the next one shown and wins over the
    // profile's default.
    if (c.given) phone.dialogAnswers().Give(*c.given);
    w.Rate(phone.nativeDialog());
    EXPECT_TRUE(w.taps.empty()) << "never inside Show";
    w.world.Frames(1);
    EXPECT_EQ(w.taps, std::vector<std::string>{c.tapped});
    // The trace marks an answer taken from the profile with "(default)"; one given by hand has no
    // such mark.
    EXPECT_EQ(w.world.TraceOf("dialog"), (std::vector<std::string>{"labels \"Yes\" \"No\"",
                                                                  "show \"Rate US\" \"Like this game?\" [Yes] [No]",
                                                                  c.answerLine}));
  }
}

TEST(SandboxDialog, WithNoDefaultTheDialogWaitsForThePlayer) {
  DialogWorld w;
  w.world.device.dialogAnswer = std::nullopt;
  PhoneServices& phone = w.Open();
  w.Rate(phone.nativeDialog());
  // Many frames pass without an answer, to show that waiting has no time limit within that span.
  w.world.Frames(600);
  EXPECT_TRUE(w.taps.empty());
  ASSERT_EQ(phone.dialogSandbox().Waiting().size(), 1u);
  EXPECT_EQ(phone.dialogSandbox().Waiting()[0]->title, "Rate US");
  EXPECT_TRUE(phone.dialogAnswers().Give(DialogAnswer::Yes));
  EXPECT_TRUE(w.taps.empty()) << "the callback waits for the frame";
  w.world.Frames(1);
  EXPECT_EQ(w.taps, std::vector<std::string>{"positive"});
  EXPECT_TRUE(phone.dialogSandbox().Waiting().empty());
}

TEST(SandboxDialog, TheLabelsSetLastApplyToEachDialogShown) {
  DialogWorld w;
  w.world.device.dialogAnswer = std::nullopt;
  PhoneServices& phone = w.Open();
  NativeDialog& dialog = phone.nativeDialog();
  dialog.SetButtonLabels("Sure", "Later");
  dialog.Show("One", "first", {}, {});
  // Changing the labels now must not alter dialog One, which is still waiting: each dialog keeps
  // the labels that were set when it was shown.
  dialog.SetButtonLabels("Yes", "No");
  dialog.Show("Two", "second", {}, [&] { w.taps.push_back("two: no"); });
  const auto& shown = phone.dialogSandbox().shown();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].positive + "/" + shown[0].negative, "Sure/Later");
  EXPECT_EQ(shown[1].positive + "/" + shown[1].negative, "Yes/No");
  // Answers go to the oldest dialog first; an empty callback is no crash.
  phone.dialogAnswers().Give(DialogAnswer::No);
  // The first No went to One, whose negative callback is empty, and this one reaches Two. That is
  // why a single tap is recorded.
  phone.dialogAnswers().Give(DialogAnswer::No);
  w.world.Frames(1);
  EXPECT_EQ(w.taps, std::vector<std::string>{"two: no"});
}

TEST(SandboxDialog, ACallbackThatThrowsIsLoggedAndThePlayGoesOn) {
  DialogWorld w;
  PhoneServices& phone = w.Open();
  // Only the negative button throws, so the test relies on the default answer being no.
  phone.nativeDialog().Show("T", "M", {}, [] { throw std::runtime_error("callback broke"); });
  w.world.Frames(2);
  bool logged = false;
  for (const auto& line : w.world.LogTexts()) logged = logged || line.find("callback broke") != std::string::npos;
  EXPECT_TRUE(logged);
}

}  // namespace
}  // namespace sp::test
