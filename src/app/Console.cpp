#include "app/Console.h"

#include <chrono>
#include <filesystem>
#include <iostream>
#include <thread>

#include "app/LevelCommands.h"
#include "app/ScriptRunner.h"
#include "app/Session.h"
#include "platform/PhoneServices.h"
#include "platform/timeline/TimelinePlayer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace sp {
namespace {
// After a tap the game plays on until what the player can tap has changed and something can be
// tapped again (a question opens after an answer, a menu panel opens or closes), or until the
// screen has stood still with something to tap for a moment (a switch flipped on a menu: no story
// plays), or for kSettleSeconds at most. The moment covers a scene that a tap asked for, which
// opens in the next frame.
constexpr double kStillSeconds = 0.1;
constexpr double kSettleSeconds = 10;

std::vector<const Button*> TappableButtons(Engine& engine) {
  std::vector<const Button*> found;
  engine.ForEachActiveComponent([&](Component& c) {
    if (auto* b = dynamic_cast<Button*>(&c); b && b->Tappable()) found.push_back(b);
  });
  return found;
}

// A story plays: some timeline runs, and the game moves on without the player.
bool StoryPlays(Engine& engine) {
  for (const TimelinePlayer* timeline : engine.FindObjectsOfType<TimelinePlayer>())
    if (timeline->playing()) return true;
  return false;
}

// Ads and native dialogs waiting for the player's answer: the console stops to ask.
size_t WaitingPrompts(Engine& engine) {
  PhoneServices& phone = PhoneServices::Of(engine);
  return phone.adAnswers().waiting() + phone.dialogAnswers().waiting();
}

// What the player does that moves the game on: taps, calls and answers to an ad or a dialog.
bool Taps(const ScriptCommand& c) {
  return c.verb == "press" || c.verb == "tap" || c.verb == "answer" || c.verb == "call" || c.verb == "ad" ||
         c.verb == "dialog";
}

void Settle(ScriptRunner& runner, const std::vector<const Button*>& before) {
  bool changed = false;
  double stillFor = 0;
  const size_t promptsBefore = WaitingPrompts(runner.engine());
  const bool settled = runner.RunUntil(
      [&] {
        Engine& engine = runner.engine();
        if (WaitingPrompts(engine) > promptsBefore) return true;  // an ad or a dialog asks the player
        const auto now = TappableButtons(engine);
        changed = changed || now != before;
        stillFor = StoryPlays(engine) ? 0 : stillFor + engine.dt();
        return !now.empty() && (changed || stillFor > kStillSeconds);
      },
      kSettleSeconds);
  // One frame more: what has just appeared starts then, and a dialog or panel sets its labels.
  if (settled) runner.RunFrames(1);
}

const char* kHelp =
    "commands: press METHOD [ARG] | tap PATH | answer right|wrong | run SECONDS | frames N |\n"
    "          until ... | show PATH | prefs [KEY...] | call TYPE.METHOD [ARG] |\n"
    "          ad watch|skip|close | dialog yes|no | help | quit\n";

std::string LogPathBeside(const std::string& prefsFile) {
  return (std::filesystem::path(prefsFile).parent_path() / "storypick.log").string();
}

void PicturesBelow(const GameObject& go, std::ostream& out) {
  if (!go.activeInHierarchy()) return;
  if (const auto* image = go.GetComponent<Image>(); image && image->enabled() && image->sprite())
    out << " (" << image->sprite()->name << ")";
  for (const auto& child : go.children()) PicturesBelow(*child, out);
}
}  // namespace

void PrintScreen(Engine& engine, std::ostream& out) {
  out << "--- " << engine.activeSceneName() << "  t=" << engine.clock().time << "\n";
  engine.ForEachActiveComponent([&](Component& c) {
    if (auto* t = dynamic_cast<Text*>(&c); t && !t->text().empty())
      out << "  " << t->gameObject().Path() << ": " << t->text() << "\n";
  });
  engine.ForEachActiveComponent([&](Component& c) {
    auto* b = dynamic_cast<Button*>(&c);
    if (!b || !b->Tappable()) return;
    out << "  [" << b->gameObject().Path() << "]";
    for (const auto& binding : b->onClick) out << " " << binding.Describe();
    // The pictures on the button are what the player chooses by.
    PicturesBelow(b->gameObject(), out);
    out << "\n";
  });
  PhoneServices& phone = PhoneServices::Of(engine);
  for (const auto* d : phone.dialogSandbox().Waiting())
    out << "  dialog \"" << d->title << "\": " << d->message << "  [" << d->positive << "] dialog yes  [" << d->negative
        << "] dialog no\n";
  if (const size_t ads = phone.adAnswers().waiting())
    out << "  " << ads << (ads == 1 ? " ad plays" : " ads play") << ": ad watch | ad skip | ad close\n";
}

int RunConsole(const CommandLine& cl) {
  std::unique_ptr<Session> session;
  try {
    session = Session::Open(cl);
  } catch (const StartupError& e) {
    std::cerr << "storypick: " << e.what() << "\n";
    return 2;
  }
  Engine& engine = session->engine();
  // The log goes to a file beside the preferences; taps (refused ones with their reason), the
  // toasts, the addresses the game opens and what the ads and native dialogs do, to the screen (--trace shows more).
  engine.log().AddSink(std::make_shared<FileLogSink>(LogPathBeside(cl.prefsFile.value_or(DefaultPrefsPath()))));
  engine.trace().SetFilter(cl.traceCategories.empty() ? std::set<std::string>{"input", "toast", "url", "ad", "dialog"}
                                                      : cl.traceCategories);
  engine.trace().SetOutput([](const std::string& line) { std::cout << line << '\n'; });
  // Real time: each frame waits for its moment, at the game's frame-rate cap when it sets one.
  auto next = std::chrono::steady_clock::now();
  engine.SetFrameEndHook([&] {
    const int cap = engine.application().targetFrameRate;
    const double period = cap > 0 ? 1.0 / cap : engine.dt();
    next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(period));
    std::this_thread::sleep_until(next);
  });
  // The player answers native dialogs here, unless the device profile names an answer.
  if (!engine.device().dialogAnswerGiven) PhoneServices::Of(engine).dialogAnswers().SetDefault(std::nullopt);
  ScriptRunner runner(engine);
  AddLevelCommands(runner);
  std::cout << kHelp;
  int number = 0;
  Settle(runner, {});  // the first scene opens
  for (;;) {
    PrintScreen(engine, std::cout);
    std::cout << "> " << std::flush;
    std::string line;
    if (!std::getline(std::cin, line) || line == "quit" || line == "exit") break;
    if (line == "help") {
      std::cout << kHelp;
      continue;
    }
    try {
      if (auto c = ParseScriptLine(line, ++number)) {
        next = std::chrono::steady_clock::now();
        const auto before = TappableButtons(engine);
        runner.Execute(*c);
        if (Taps(*c)) Settle(runner, before);
      }
    } catch (const std::exception& e) {
      std::cout << e.what() << "\n";
    }
  }
  return 0;
}

}  // namespace sp
