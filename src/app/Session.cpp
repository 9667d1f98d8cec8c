#include "app/Session.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/GameTypes.h"
#include "app/LevelCommands.h"
#include "app/ScriptRunner.h"
#include "level/LevelTemplateWalker.h"
#include "platform/cloud/CloudPlatform.h"
#include "platform/localisation/Localisation.h"
#include "platform/net/ImageDownloader.h"
#include "platform/net/Network.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "ui/DialogTemplateCheck.h"
#include "ui/TextKeys.h"

namespace sp {

std::string DefaultPrefsPath() {
  namespace fs = std::filesystem;
  fs::path base;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) base = xdg;
  else if (const char* home = std::getenv("HOME"); home && *home) base = fs::path(home) / ".local" / "share";
  else base = fs::current_path();
  return (base / "storypick" / "prefs.db").string();
}

namespace {

// A configuration read from this machine: none given (the kept or bundled one), a file path or a
// file address. Anything with another scheme comes from elsewhere.
bool IsLocalConfiguration(const std::string& endpoint) {
  return endpoint.empty() || endpoint.find("://") == std::string::npos || IsFileUrl(endpoint);
}

// A configuration from this machine may name a picture the game ships, by a file address inside
// the data folder ("file:pictures/menu-ad.png" is read from there); one from a server never reads
// a local file.
void AllowShippedPictures(Engine& engine, const std::string& endpoint) {
  ImageDownloadOptions& options = ImageDownloader::Of(engine).options;
  options.allowFile = IsLocalConfiguration(endpoint);
  options.fileRoot = options.allowFile ? engine.dataDir() : std::string();
}

// The remote configuration of this run: its endpoint from the command line (none: the kept or
// bundled configuration is served), kept beside the preferences file when the run has one.
void ConfigureCloud(Engine& engine, const CommandLine& cl) {
  RemoteConfigSettings settings = CloudPlatform::DefaultRemoteConfig(cl.dataDir);
  if (cl.remoteConfig) settings.endpoint = *cl.remoteConfig;
  if (cl.prefsFile) settings.cachePath = DesktopRemoteConfig::CachePathBeside(*cl.prefsFile);
  else if (!cl.headless) settings.cachePath = DesktopRemoteConfig::CachePathBeside(DefaultPrefsPath());
  AllowShippedPictures(engine, settings.endpoint);
  CloudPlatform::Of(engine).Configure({}, std::move(settings));
  // A script's run repeats exactly: every response arrives in the frame after its request.
  if (cl.headless) Network::Of(engine).WaitForResponsesEachFrame();
}

}  // namespace

std::unique_ptr<Session> Session::Open(const CommandLine& cl) {
  auto s = std::unique_ptr<Session>(new Session());
  s->registry_ = MakeGameRegistry();
  EngineOptions options;
  options.dataDir = cl.dataDir;
  options.dt = cl.dt;
  options.seed = cl.seed;
  try {
    if (cl.deviceFile) options.device = DeviceProfile::Load(*cl.deviceFile);
  } catch (const std::exception& e) {
    throw StartupError(std::string("device profile: ") + e.what());
  }
  try {
    if (cl.prefsFile) {
      s->prefs_ = std::make_unique<SqlitePreferenceStore>(*cl.prefsFile);
    } else if (cl.headless) {
      s->prefs_ = std::make_unique<MemoryPreferenceStore>();
    } else {
      const std::string path = DefaultPrefsPath();
      std::filesystem::create_directories(std::filesystem::path(path).parent_path());
      s->prefs_ = std::make_unique<SqlitePreferenceStore>(path);
    }
  } catch (const PreferenceError& e) {
    throw StartupError(e.what());
  } catch (const std::filesystem::filesystem_error& e) {
    throw StartupError(std::string("preferences: ") + e.what());
  }
  try {
    s->engine_ = std::make_unique<Engine>(options, s->registry_, *s->prefs_);
    // A broken level fails here, before the first frame, naming the template and the question.
    s->engine_->AddTemplateCheck("level/", CheckLevelTemplate);
    s->engine_->AddTemplateCheck("dialogs/", CheckDialogTemplate);
    s->engine_->ValidateData();
    InstallLocalisation(*s->engine_, textkey::All(), TemplateSource::LoadedTemplates);
  } catch (const DataError& e) {
    throw StartupError(e.what());
  }
  Engine& engine = *s->engine_;
  ConfigureCloud(engine, cl);
  if (cl.scene) {
    if (engine.buildList().IndexOf(*cl.scene) < 0) throw StartupError("no scene \"" + *cl.scene + "\" in the build list");
    engine.LoadScene(*cl.scene);
  } else {
    if (engine.buildList().scenes().empty()) throw StartupError(cl.dataDir + "/build.json lists no scene");
    engine.LoadScene(0);
  }
  return s;
}

namespace {
// At most one byte past the script's bound: enough for the parser to say where it is too long.
// Read in chunks, so a short script does not pay for a buffer of the whole bound.
std::string ReadBounded(std::istream& in, const std::string& what) {
  std::string text;
  std::array<char, 16 * 1024> chunk;
  while (text.size() <= kMaxScriptBytes) {
    const size_t wanted = std::min(chunk.size(), kMaxScriptBytes + 1 - text.size());
    in.read(chunk.data(), static_cast<std::streamsize>(wanted));
    text.append(chunk.data(), static_cast<size_t>(in.gcount()));
    if (!in) break;
  }
  if (in.bad()) throw StartupError(what + " cannot be read");
  return text;
}

std::string ReadScript(const std::string& file) {
  if (file == "-") return ReadBounded(std::cin, "the script on standard input");
  const std::string what = "script \"" + file + "\"";
  std::error_code ec;
  if (std::filesystem::is_directory(file, ec)) throw StartupError(what + " is a directory");
  std::ifstream in(file, std::ios::binary);
  if (!in) throw StartupError(what + " cannot be read");
  return ReadBounded(in, what);
}

}  // namespace

int RunHeadless(const CommandLine& cl) {
  std::vector<ScriptCommand> commands;
  std::unique_ptr<Session> session;
  try {
    if (cl.script) commands = ParseScript(ReadScript(*cl.script));
    session = Session::Open(cl);
  } catch (const ScriptError& e) {
    std::cerr << "storypick: script " << e.what() << "\n";
    return 2;
  } catch (const StartupError& e) {
    std::cerr << "storypick: " << e.what() << "\n";
    return 2;
  }
  Engine& engine = session->engine();
  engine.trace().SetFilter(cl.traceCategories);
  engine.trace().SetOutput([](const std::string& line) { std::cout << line << '\n'; });
  ScriptRunner runner(engine);
  AddLevelCommands(runner);
  try {
    for (const auto& c : commands) {
      try {
        runner.Execute(c);
      } catch (const CommandFailed& e) {
        throw CommandFailed("line " + std::to_string(c.line) + ": " + e.what());
      }
    }
    if (cl.autoplayLevels) Autoplay(runner, *cl.autoplayLevels);
  } catch (const CommandFailed& e) {
    std::cout.flush();
    std::cerr << "storypick: " << e.what() << "\n";
    return 1;
  } catch (const PreferenceError& e) {
    std::cout.flush();
    std::cerr << "storypick: the preference store failed: " << e.what() << "\n";
    return 1;
  }
  // The game went on past failed preference writes; the run did not keep what it played.
  if (const auto& lost = engine.prefs().writeFailures(); !lost.empty()) {
    std::cout.flush();
    std::cerr << "storypick: " << lost.front();
    if (lost.size() > 1) std::cerr << " (and " << lost.size() - 1 << " more failed writes)";
    std::cerr << "\n";
    return 1;
  }
  return 0;
}

}  // namespace sp
