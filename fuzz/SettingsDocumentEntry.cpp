#include "SettingsDocumentEntry.h"

#include <memory>
#include <string>

#include "ads/AdSettings.h"
#include "app/GameTypes.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "startup/JsonReader.h"
#include "startup/UnityRemoteConfig.h"

namespace sp::fuzz {
namespace {

// One engine over the game's own data for the whole run, with a reader on an object of its own; the
// reader only reads text resources, so nothing carries over from one input to the next but the
// settings, which each input starts afresh.
struct ReaderWorld {
  ReaderWorld() : registry(MakeGameRegistry()) {
    EngineOptions options;
    options.dataDir = STORYPICK_DATA_DIR;
    engine = std::make_unique<Engine>(options, registry, prefs);
    reader = engine->CreateObject("Reader").AddComponent<JsonReader>();
  }
  TypeRegistry registry;
  MemoryPreferenceStore prefs;
  std::unique_ptr<Engine> engine;
  JsonReader* reader = nullptr;
};

}  // namespace

void ReadSettingsDocument(std::string_view text) {
  static ReaderWorld world;
  const std::string body(text);
  AdSettings::current = AdSettings{};
  // The link "null" opens the common document's records to the same input.
  AdSettings::current.MenuAdUrl = "null";
  UnityRemoteConfig::remoteDataStr = body;
  world.reader->ReadGameDocument(body);
  AdSettings::current.MenuAdUrl = "null";
  world.reader->ReadCommonDocument(body);
}

}  // namespace sp::fuzz
