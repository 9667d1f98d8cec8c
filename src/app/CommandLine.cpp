/*
 * Turns the program's arguments into a CommandLine and starts the headless or the console run from
 * it. ParseCommandLine walks the arguments once, with helpers that fetch and convert a flag's
 * value, then checks which flags go together. Its faults arrive as UsageError, which RunStorypick
 * prints and turns into exit code 2 before either run starts.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <iostream>
#include <sstream>

#include "app/Console.h"
#include "app/Session.h"

namespace sp {
namespace {
constexpr double kMinFrameStep = 0.001;

// Moves i on to the value, so the caller's loop does not read it as a flag. A leading dash is no
// obstacle, which lets "--script -" through.
std::string Value(int argc, const char* const* argv, int& i) {
  const std::string flag = argv[i];
  if (i + 1 >= argc) throw UsageError(flag + " needs a value");
  return argv[++i];
}

template <class N>
N Number(const std::string& flag, const std::string& text) {
  N v{};
  auto r = std::from_chars(text.data(), text.data() + text.size(), v);
  // from_chars stops at the first character it cannot use, so the end is checked too: "12x" yields
  // 12 but leaves the x, and is refused.
  if (r.ec != std::errc() || r.ptr != text.data() + text.size()) throw UsageError(flag + " takes a number, not \"" + text + "\"");
  return v;
}

// Empty items are dropped and repeats merge: "ad,,toast,ad" gives ad and toast.
std::set<std::string> Categories(const std::string& list) {
  std::set<std::string> out;
  std::stringstream ss(list);
  for (std::string c; std::getline(ss, c, ',');)
    if (!c.empty()) out.insert(c);
  return out;
}

}  // namespace

const char* UsageText() {
  return "usage: storypick [--headless --script FILE|-] [--autoplay [N]] [--data DIR] [--prefs FILE]\n"
         "                 [--device FILE] [--scene NAME] [--remote-config URL|FILE] [--seed N] [--dt S]\n"
         "                 [--trace CATEGORIES] [--help]\n";
}

CommandLine ParseCommandLine(int argc, const char* const* argv) {
  CommandLine cl;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--headless") cl.headless = true;
    else if (a == "--help" || a == "-h") cl.help = true;
    else if (a == "--script") cl.script = Value(argc, argv, i);
    else if (a == "--data") cl.dataDir = Value(argc, argv, i);
    else if (a == "--prefs") cl.prefsFile = Value(argc, argv, i);
    else if (a == "--device") cl.deviceFile = Value(argc, argv, i);
    else if (a == "--scene") cl.scene = Value(argc, argv, i);
    else if (a == "--remote-config") {
      cl.remoteConfig = Value(argc, argv, i);
      if (cl.remoteConfig->empty()) throw UsageError("--remote-config takes a URL or a file");
    }
    else if (a == "--seed") cl.seed = Number<uint64_t>(a, Value(argc, argv, i));
    else if (a == "--dt") {
      // The range test below is a negated "inside" test, so a NaN, which fails both comparisons,
      // is refused as well.
      cl.dt = Number<double>(a, Value(argc, argv, i));
      // Bounded below too: the script's time bounds would mean billions of frames at a tiny step.
      if (!(cl.dt >= kMinFrameStep && cl.dt <= 1)) throw UsageError("--dt takes seconds from 0.001 to 1");
    } else if (a == "--trace") cl.traceCategories = Categories(Value(argc, argv, i));
    else if (a == "--autoplay") {
      // The 0 stays when no count follows: "--autoplay --seed 5" leaves it, since a leading dash
      // marks the next flag, while "--autoplay 3" gives 3.
      cl.autoplayLevels = 0;
      if (i + 1 < argc && argv[i + 1][0] != '-') {
        cl.autoplayLevels = Number<int>(a, argv[++i]);
        if (*cl.autoplayLevels < 1) throw UsageError("--autoplay takes a number of levels of at least 1");
      }
    } else throw UsageError("unknown argument \"" + a + "\"");
  }
  // Checked after the loop, so the order of the flags does not matter.
  if (cl.script && !cl.headless) throw UsageError("--script goes with --headless");
  if (cl.headless && !cl.script && !cl.autoplayLevels) throw UsageError("--headless needs --script FILE (or - for standard input) or --autoplay");
  return cl;
}

int RunStorypick(int argc, const char* const* argv) {
  CommandLine cl;
  try {
    cl = ParseCommandLine(argc, argv);
  } catch (const UsageError& e) {
    std::cerr << "storypick: " << e.what() << " (storypick --help shows the usage)\n";
    return 2;
  }
  // Reached only when the whole line has parsed, so a bad argument beside --help still exits with
  // 2.
  if (cl.help) {
    std::cout << UsageText();
    return 0;
  }
  return cl.headless ? RunHeadless(cl) : RunConsole(cl);
}

}  // namespace sp
