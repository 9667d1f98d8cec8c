#include "app/Console.h"

#include <chrono>
#include <filesystem>
#include <iostream>
#include <thread>

#include "app/LevelCommands.h"
#include "app/ScriptRunner.h"
#include "app/Session.h"
#include "platform/PhoneServices.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace sp {
namespace {
// After each command the game plays on until what the player can tap changes (a question opens,
// a panel closes) or an ad or a native dialog starts waiting for an answer, or for this long at most.
constexpr double kSettleSeconds = 10;

std::vector<const Button*> TappableButtons(Engine& engine) {
  std::vector<const Button*> found;
  engine.ForEachActiveComponent([&](Component& c) {
    if (auto* b = dynamic_cast<Button*>(&c); b && b->Tappable()) found.push_back(b);
  });
  return found;
}

const char* kHelp =
    "commands: press METHOD [ARG] | tap PATH | answer right|wrong | run SECONDS | frames N |\n"
    "          until ... | show PATH | prefs [KEY...] | call TYPE.METHOD [ARG] |\n"
    "          ad watch|skip|close | dialog yes|no | help | quit\n";

// Ads and native dialogs waiting for the player's answer: the console stops to ask.
size_t WaitingPrompts(Engine& engine) {
  PhoneServices& phone = PhoneServices::Of(engine);
  return phone.adAnswers().waiting() + phone.dialogAnswers().waiting();
}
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
  // The log goes to a file beside the preferences; taps (refused ones with their reason) and the
  // addresses the game opens, to the screen (--trace shows more).
  engine.log().AddSink(std::make_shared<FileLogSink>(LogPathBeside(cl.prefsFile.value_or(DefaultPrefsPath()))));
  engine.trace().SetFilter(cl.traceCategories.empty() ? std::set<std::string>{"input", "url"} : cl.traceCategories);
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
  for (;;) {
    next = std::chrono::steady_clock::now();
    const auto before = TappableButtons(engine);
    const size_t promptsBefore = WaitingPrompts(engine);
    runner.RunUntil([&] { return TappableButtons(engine) != before || WaitingPrompts(engine) > promptsBefore; },
                    kSettleSeconds);
    PrintScreen(engine, std::cout);
    std::cout << "> " << std::flush;
    std::string line;
    if (!std::getline(std::cin, line) || line == "quit" || line == "exit") break;
    if (line == "help") {
      std::cout << kHelp;
      continue;
    }
    try {
      if (auto c = ParseScriptLine(line, ++number)) runner.Execute(*c);
    } catch (const std::exception& e) {
      std::cout << e.what() << "\n";
    }
  }
  return 0;
}

}  // namespace sp
