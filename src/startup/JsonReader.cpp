/*
 * Downloads two settings documents in turn, turns their records into ad settings and hands the
 * launch on. Both bodies take the same steps: choose the text, find the record list, read a
 * record, apply it. AdSettings::current is the shared state: what the per-game document leaves
 * there decides whether the common records are applied and which routine makes the hand-over. An
 * unreadable document or record is logged and dropped, leaving the settings as they were.
 */
#include "startup/JsonReader.h"

#include "ads/AdSettings.h"
#include "platform/engine/Engine.h"
#include "platform/json/JsonObject.h"
#include "platform/net/Network.h"
#include "startup/LaunchHandOver.h"
#include "startup/UnityRemoteConfig.h"

namespace sp {
namespace {

// Both markers are searched for as plain text anywhere in the raw body, before any parsing.
constexpr const char* kGameMarker = "AddDelay_menu";
constexpr const char* kCommonMarker = "commondata";

// Numbers and booleans count because a record carries its value as a string; null, arrays and
// objects do not.
bool IsText(const Json& value) { return value.is_string() || value.is_number() || value.is_boolean(); }

}  // namespace

void JsonReader::Awake() { _instance.Publish(this); }

HttpRequest JsonReader::RequestFor(const std::string& url) const {
  HttpRequest request;
  request.url = url;  // sent unchanged: any access key travels inside the configured address
  return request;
}

Routine JsonReader::DownloadGameData() {
  // Copied before the first wait, so a change to the field meanwhile does not affect this
  // download.
  const std::string url = Json_MGameUrl;
  co_await WaitForEndOfFrame{};
  const HttpResponse response = co_await Network::Of(engine()).http().Get(RequestFor(url));
  Log& log = engine().log();
  if (response.networkError) {
    // Set before the menu ad is shown, because ShowMenuAd prints it in its first log line.
    IsNetAvailable = false;
    LogNetworkError(response);
    // No document was read, so this works from the settings already held; with the switch off it
    // goes straight to scene 1.
    ShowMenuAd(*this);
    co_return;
  }
  IsNetAvailable = true;
  log.Info("Download Json success");
  log.Info("Data: " + response.body);
  // Must come before the switch test below and before the common document is read, since both
  // depend on what these records set.
  ReadGameDocument(response.body);
  log.Error("---------------------------");
  StartCoroutine(DownloadCommonGameData());
  // With the menu ad on, the common download makes the hand-over once the picture's address is known.
  if (!IsSwitchOn(AdSettings::current.NeedMenuAd)) {
    MoveToNextScene(*this);
    StartAds(*this);
  }
}

Routine JsonReader::DownloadCommonGameData() {
  const std::string url = Json_CommonUrl;
  co_await WaitForEndOfFrame{};
  const HttpResponse response = co_await Network::Of(engine()).http().Get(RequestFor(url));
  Log& log = engine().log();
  // A reference, not a copy: the log line and the test after ReadCommonDocument see what its
  // records changed.
  const AdSettings& settings = AdSettings::current;
  if (response.networkError) {
    LogNetworkError(response);
    // Nothing else would leave the loading scene: the menu ad takes the launch on without the
    // common document, as after a failed per-game download.
    if (IsSwitchOn(settings.NeedMenuAd)) {
      log.Error("Settings document: the common download failed; the launch goes on through the menu ad");
      ShowMenuAd(*this);
    }
    // With the switch off, DownloadGameData makes the hand-over itself, so nothing more is due
    // here.
    co_return;
  }
  log.Info("Download Json successF " + settings.MenuAdUrl.value_or("") + " , " + settings.NeedMenuAd.value_or(""));
  log.Info("Data: " + response.body);
  ReadCommonDocument(response.body);
  log.Info("Download Json success  " + settings.MenuAdImage.value_or(""));
  if (IsSwitchOn(settings.NeedMenuAd)) {
    // The picture routine shows the menu ad or leaves the scene when it ends, so ShowMenuAd is not
    // called here.
    LoadMenuAdPicture(*this);
    StartAds(*this);
  }
}

void JsonReader::ReadGameDocument(const std::string& body) {
  const std::string text = DocumentText(body, kGameMarker, "DocJson");
  const std::optional<JsonNode> records = RecordList(text, "per-game");
  // Runs before the early return, so the remote configuration is logged even when the document
  // yields no records.
  LogRemoteConfigAgain();
  if (!records) return;
  for (size_t i = 0; i < records->Count(); ++i) {
    const std::optional<Record> record = ReadRecord(*records, i, "per-game");
    // One unreadable record does not stop the rest; the loop goes on with the next index.
    if (!record) continue;
    engine().log().Info(record->key + "  == " + record->value);
    ApplyRecord(*record, GameDocumentKeys(), "per-game");
  }
}

void JsonReader::ReadCommonDocument(const std::string& body) {
  const std::string text = DocumentText(body, kCommonMarker, "CommonJson");
  const std::optional<JsonNode> records = RecordList(text, "common");
  // Tested once, before the first record: the records themselves may change the link.
  const bool menuAdUrlIsNull = AdSettings::current.MenuAdUrl == "null";
  // The link must hold the four letters "null". An absent link compares unequal, so it also leaves
  // the records unapplied. RecordList has already run, so a malformed document is logged in either
  // case.
  if (!records || !menuAdUrlIsNull) return;
  for (size_t i = 0; i < records->Count(); ++i) {
    const std::optional<Record> record = ReadRecord(*records, i, "common");
    if (!record) continue;
    engine().log().Info("vall B" + record->key + "  == " + record->value);
    engine().log().Info(record->key + "  == " + record->value);
    ApplyRecord(*record, CommonDocumentKeys(), "common");
  }
}

void JsonReader::LogNetworkError(const HttpResponse& response) {
  Log& log = engine().log();
  log.Info("Download Error: " + response.error);
  // Only reports the stored version; no older document is loaded in its place.
  log.Info("Using stale data version: " + engine().prefs().GetString("LastDataDownloaded", ""));
}

std::string JsonReader::DocumentText(const std::string& body, const char* marker, const char* resource) {
  // A body without the marker, such as an error page, is replaced by the resource, whose own text
  // is not tested for the marker.
  if (body.find(marker) != std::string::npos) return body;
  if (std::optional<std::string> fallback = engine().resources().LoadText(resource)) {
    engine().log().Info("RTF Content: " + *fallback);
    return *fallback;
  }
  engine().log().Error(std::string(resource) + ".rtf not found in Resources folder.");
  // With no resource either, the body still goes to RecordList, which returns its records or logs
  // why it cannot.
  return body;
}

// The list sits one level down: in [[{"mkey":"a","mvalues":"1"}]] the root has one element, and
// root[0] is a list of one record. Each failure only fills `why`, so all of them end in the single
// log line at the bottom.
std::optional<JsonNode> JsonReader::RecordList(const std::string& text, const char* document) {
  std::string why;
  try {
    const JsonNode root = JsonDocument::Parse(text);
    if (!root.value().is_array() && !root.value().is_object()) {
      why = std::string("its root is a ") + root.TypeName() + ", not an array or an object";
    } else if (root.Count() == 0) {
      why = "its root has no element 0";
    } else {
      JsonNode records = root[0];
      if (records.value().is_array() || records.value().is_object()) return records;
      why = std::string("its record list is a ") + records.TypeName() + ", not an array or an object";
    }
  } catch (const JsonReadError& e) {
    why = e.what();
  }
  engine().log().Error(std::string("Settings document (") + document + "): no records are read: " + why);
  return std::nullopt;
}

std::optional<JsonReader::Record> JsonReader::ReadRecord(const JsonNode& records, size_t index, const char* document) {
  std::string why;
  try {
    const JsonNode record = records[index];
    if (!record.value().is_object()) {
      why = std::string("it is a ") + record.TypeName() + ", not an object";
    } else {
      const JsonNode key = record["mkey"];
      const JsonNode value = record["mvalues"];
      const Culture culture = Culture::Of(engine().device());
      // Only the key has to be text. A record with another kind of value is still returned,
      // flagged, so the callers can log it and ApplyRecord can refuse it.
      if (IsText(key.value())) return Record{key.Text(culture), value.Text(culture), IsText(value.value())};
      why = std::string("its \"mkey\" is a ") + key.TypeName() + ", not a text";
    }
  } catch (const JsonReadError& e) {
    why = e.what();
  }
  engine().log().Error(std::string("Settings document (") + document + "): record " + std::to_string(index) +
                       " is skipped: " + why);
  return std::nullopt;
}

void JsonReader::ApplyRecord(const Record& record, std::span<const SettingKey> keys, const char* document) {
  // The error below is limited to keys found in `keys`; an unknown key with such a value is
  // dropped without a message.
  if (!record.valueIsText) {
    // A null, an array or an object is no value for a setting: the setting keeps what it holds.
    if (FindSettingKey(keys, record.key))
      engine().log().Error(std::string("Settings document (") + document + "): \"" + record.key +
                           "\" has no text or number value; its setting is unchanged");
    return;
  }
  // The callback is needed because the remaining cooldown lives in OrvAds, not in the AdSettings
  // object passed beside it.
  ApplySettingKey(keys, record.key, record.value, Culture::Of(engine().device()), AdSettings::current,
                  [this](float seconds) { SetRemainingCooldown(*this, seconds); });
}

void JsonReader::LogRemoteConfigAgain() {
  const std::string& text = UnityRemoteConfig::remoteDataStr;
  if (text.empty()) return;  // no configuration handled yet
  std::string error;
  const JsonObject config = JsonObject::Parse(text, Culture::Of(engine().device()), &error);
  if (!error.empty()) engine().log().Error("Settings document: the remote configuration is not read: " + error);
  // Also runs after a parse error, over whatever members `config` then holds.
  for (const JsonMember& member : config.members())
    engine().log().Info("uuu => Key: " + member.name + " | Value: " + member.text);
}

// The two addresses are filled from the scene under these names, so a name changed here must
// change in the scene data too.
void JsonReader::Reflect(TypeBuilder<JsonReader>& t) {
  t.Field("Json_MGameUrl", &JsonReader::Json_MGameUrl);
  t.Field("Json_CommonUrl", &JsonReader::Json_CommonUrl);
  t.Method("StartData", &JsonReader::StartData);
  t.Published(_instance);
}

}  // namespace sp
