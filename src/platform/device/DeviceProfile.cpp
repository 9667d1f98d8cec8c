/*
 * Turns a JSON profile into a DeviceProfile, starting from the struct's defaults and overriding
 * the members that the text names. Load reads the file and passes its text to FromJsonText, which
 * checks size, syntax and shape before it goes through the keys. Problems found here end in Fail,
 * whose exception names the file and the JSON path. An unknown key is refused, so a misspelt one
 * cannot silently leave a default in force.
 */
#include "platform/device/DeviceProfile.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace sp {
namespace {
using nlohmann::json;

// Being noreturn, it lets ParseReachability end without a return value.
[[noreturn]] void Fail(const std::string& file, const std::string& path, const std::string& message) {
  throw std::runtime_error(file + ": " + path + ": " + message);
}

// The key must be present, because operator[] on a const object does not handle a missing one;
// FromJsonText passes keys it has just met in the same object.
std::string Text(const json& j, const char* key, const std::string& file) {
  if (!j[key].is_string()) Fail(file, std::string("$.") + key, "expected a string");
  return j[key].get<std::string>();
}

char Separator(const json& j, const char* key, const std::string& file) {
  const auto s = Text(j, key, file);
  // The size counts bytes, so a separator outside ASCII is refused: a no-break space takes two
  // bytes in UTF-8.
  if (s.size() != 1) Fail(file, std::string("$.") + key, "expected one character");
  return s[0];
}

Reachability ParseReachability(const std::string& s, const std::string& file) {
  // Matching is exact and case-sensitive, so "WiFi" is refused.
  if (s == "none") return Reachability::NotReachable;
  if (s == "carrier") return Reachability::ViaCarrier;
  if (s == "wifi") return Reachability::ViaLocalNetwork;
  Fail(file, "$.reachability", "expected \"none\", \"carrier\" or \"wifi\"");
}
}  // namespace

const char* ReachabilityName(Reachability reachability) {
  switch (reachability) {
    case Reachability::NotReachable: return "NotReachable";
    case Reachability::ViaCarrier: return "ReachableViaCarrierDataNetwork";
    case Reachability::ViaLocalNetwork: return "ReachableViaLocalAreaNetwork";
  }
  // Reached only with a value outside the enum, which is reported as offline.
  return "NotReachable";
}

DeviceProfile DeviceProfile::FromJsonText(const std::string& text, const std::string& file) {
  // Checked before parsing, so that the parser never works on an oversized text.
  if (text.size() > kMaxProfileBytes) Fail(file, "$", "larger than the bound of " + std::to_string(kMaxProfileBytes) + " bytes");
  json j;
  try {
    j = json::parse(text);
  } catch (const json::exception& e) {  // syntax, and numbers out of range (1e400)
    Fail(file, "$", std::string("not JSON: ") + e.what());
  }
  if (!j.is_object()) Fail(file, "$", "expected an object");
  DeviceProfile p;
  for (const auto& [key, value] : j.items()) {
    if (key == "platform") p.platform = Text(j, "platform", file);
    else if (key == "language") p.language = Text(j, "language", file);
    else if (key == "decimalSeparator") p.decimalSeparator = Separator(j, "decimalSeparator", file);
    else if (key == "groupSeparator") p.groupSeparator = Separator(j, "groupSeparator", file);
    else if (key == "reachability") p.reachability = ParseReachability(Text(j, "reachability", file), file);
    else if (key == "packageIdentifier") p.packageIdentifier = Text(j, "packageIdentifier", file);
    else if (key == "packageQueryError") p.packageQueryError = Text(j, "packageQueryError", file);
    else if (key == "ads") p.ads = AdSandboxSettings::FromJson(value, file, "$.ads");
    else if (key == "dialogAnswer") {
      p.dialogAnswer = DialogAnswerFromJson(value, file, "$.dialogAnswer");
      // Set whenever the key is present, whatever the answer, which tells a profile that states
      // the default from one that says nothing.
      p.dialogAnswerGiven = true;
    }
    else if (key == "installedPackages") {
      if (!value.is_array()) Fail(file, "$.installedPackages", "expected an array of strings");
      for (size_t i = 0; i < value.size(); ++i) {
        // The index goes into the error path: ["a", 5] is reported at $.installedPackages[1].
        if (!value[i].is_string()) Fail(file, "$.installedPackages[" + std::to_string(i) + "]", "expected a string");
        p.installedPackages.push_back(value[i].get<std::string>());
      }
    } else {
      Fail(file, "$." + key, "unknown member");
    }
  }
  return p;
}

DeviceProfile DeviceProfile::Load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) Fail(path, "$", "cannot be read");
  // One byte past the bound is enough to refuse a file that is too large.
  std::string text(kMaxProfileBytes + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // A file shorter than the buffer sets the end and fail bits, which is normal here, so only the
  // bad bit counts as a read error.
  if (in.bad()) Fail(path, "$", "cannot be read");
  text.resize(static_cast<size_t>(in.gcount()));
  // A file over the limit fills the buffer with 65537 bytes, one more than the 65536 that
  // FromJsonText accepts.
  return FromJsonText(text, path);
}

}  // namespace sp
