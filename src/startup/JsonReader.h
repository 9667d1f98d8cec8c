#pragma once
#include <optional>
#include <span>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/FieldCodecs.h"
#include "platform/engine/Published.h"
#include "platform/json/JsonDocument.h"
#include "platform/net/HttpClient.h"
#include "startup/SettingKeys.h"

namespace sp {

// The settings-document reader: fills the ad settings from the per-game and the common settings
// documents over HTTP (each replaced by a text resource of the app when it lacks its marker) and
// then hands the launch on itself. Nothing in the game starts it: it stands ready beside the
// remote configuration.
class JsonReader : public Component {
 public:
  static inline Published<JsonReader> _instance{"JsonReader._instance"};
  // Whether the last per-game download got a response; false until one has.
  static inline bool IsNetAvailable = false;

  std::string Json_MGameUrl;   // scene value: the per-game document's endpoint
  std::string Json_CommonUrl;  // scene value: the common document's endpoint

  void Awake() override;
  // The ad mediation's start hook: does nothing.
  void StartData() {}

  // The per-game download, which alone starts the common one. No caller in the game.
  Routine DownloadGameData();
  // What the per-game download does with the body of a response: the marker test and fallback,
  // the remote configuration logged again, each record logged and applied.
  void ReadGameDocument(const std::string& body);
  // What the common download does with one: the marker test and fallback, and the records logged
  // and applied only when the menu-ad link holds the text "null".
  void ReadCommonDocument(const std::string& body);

  static void Reflect(TypeBuilder<JsonReader>& t);

 private:
  Routine DownloadCommonGameData();
  HttpRequest RequestFor(const std::string& url) const;
  void LogNetworkError(const HttpResponse& response);
  // The body, or the fallback resource's text when the body lacks `marker`.
  std::string DocumentText(const std::string& body, const char* marker, const char* resource);
  // The record list of a document: element 0 of its root; absent after logging why there is none.
  std::optional<JsonNode> RecordList(const std::string& text, const char* document);
  // A record's key and value texts; absent after logging why the record cannot be read.
  struct Record {
    std::string key;
    std::string value;
    bool valueIsText = true;  // a string, number or boolean: something a setting can hold
  };
  std::optional<Record> ReadRecord(const JsonNode& records, size_t index, const char* document);
  void ApplyRecord(const Record& record, std::span<const SettingKey> keys, const char* document);
  void LogRemoteConfigAgain();
};

}  // namespace sp
