/*
 * Turns parsed JSON into typed ad settings and dialog answers, and gives those answers their words
 * for messages. AdSandboxSettings::FromJson walks the top object and passes each network's member
 * to Network, which checks the values one by one. The json-path grows by ".key" at each level, so
 * an error names the exact member. A member left out keeps the default of its struct, while an
 * unknown one is refused. The first fault throws, so a caller gets complete settings or none.
 */
#include "platform/device/SandboxSettings.h"

#include <cmath>
#include <stdexcept>

namespace sp {
namespace {
using nlohmann::json;

// Being noreturn, it lets the word decoders below end in a call to it with no value to return.
[[noreturn]] void Fail(const std::string& file, const std::string& path, const std::string& message) {
  throw std::runtime_error(file + ": " + path + ": " + message);
}

bool Flag(const json& v, const std::string& file, const std::string& path) {
  if (!v.is_boolean()) Fail(file, path, "expected true or false");
  return v.get<bool>();
}

double Seconds(const json& v, const std::string& file, const std::string& path) {
  if (!v.is_number()) Fail(file, path, "expected a number of seconds");
  const double s = v.get<double>();
  // Zero is allowed. The finite test is needed beside the sign test, because neither NaN nor
  // positive infinity is less than 0.
  if (!std::isfinite(s) || s < 0) Fail(file, path, "expected a number of seconds, at least 0");
  return s;
}

AdNetworkBehaviour Network(const json& j, const std::string& file, const std::string& path) {
  if (!j.is_object()) Fail(file, path, "expected an object");
  AdNetworkBehaviour b;
  for (const auto& [key, v] : j.items()) {
    const std::string at = path + "." + key;
    if (key == "initSucceeds") b.initSucceeds = Flag(v, file, at);
    else if (key == "initSeconds") b.initSeconds = Seconds(v, file, at);
    else if (key == "interstitialFills") b.interstitialFills = Flag(v, file, at);
    else if (key == "rewardedFills") b.rewardedFills = Flag(v, file, at);
    else if (key == "bannerFills") b.bannerFills = Flag(v, file, at);
    else if (key == "loadSeconds") b.loadSeconds = Seconds(v, file, at);
    else if (key == "opens") b.opens = Flag(v, file, at);
    else if (key == "showSeconds") b.showSeconds = Seconds(v, file, at);
    else if (key == "clicks") b.clicks = Flag(v, file, at);
    else if (key == "rewardAmount") {
      // Unlike the times, the amount may be negative; it only has to be finite.
      if (!v.is_number() || !std::isfinite(v.get<double>())) Fail(file, at, "expected a number");
      b.rewardAmount = v.get<double>();
    } else if (key == "rewardType") {
      if (!v.is_string()) Fail(file, at, "expected a string");
      b.rewardType = v.get<std::string>();
    } else {
      Fail(file, at, "unknown member");
    }
  }
  return b;
}

// `expected` lists the accepted words. Callers reuse the same list when a string is none of them,
// so a wrong type and a wrong word give the same message.
std::string Word(const json& v, const std::string& file, const std::string& path, const char* expected) {
  if (!v.is_string()) Fail(file, path, std::string("expected ") + expected);
  return v.get<std::string>();
}

// "none" is not the same as leaving the member out: it clears the answer, so ads wait, while an
// absent "answer" keeps the default, Watch. Words must match exactly, so "Watch" is refused.
std::optional<AdAnswer> AdAnswerFromJson(const json& v, const std::string& file, const std::string& path) {
  const char* expected = "\"watch\", \"skip\", \"close\" or \"none\"";
  const std::string w = Word(v, file, path, expected);
  if (w == "watch") return AdAnswer::Watch;
  if (w == "skip") return AdAnswer::Skip;
  if (w == "close") return AdAnswer::Close;
  if (w == "none") return std::nullopt;
  Fail(file, path, std::string("expected ") + expected);
}
}  // namespace

const char* AnswerName(AdAnswer answer) {
  switch (answer) {
    case AdAnswer::Watch: return "watch";
    case AdAnswer::Skip: return "skip";
    case AdAnswer::Close: return "close";
  }
  // Reached only by a value that is none of the enumerators.
  return "?";
}

const char* AnswerName(DialogAnswer answer) { return answer == DialogAnswer::Yes ? "yes" : "no"; }

AdSandboxSettings AdSandboxSettings::FromJson(const json& j, const std::string& file, const std::string& path) {
  if (!j.is_object()) Fail(file, path, "expected an object");
  AdSandboxSettings s;
  for (const auto& [key, v] : j.items()) {
    const std::string at = path + "." + key;
    if (key == "mobileAds") s.mobileAds = Network(v, file, at);
    else if (key == "gameAds") s.gameAds = Network(v, file, at);
    else if (key == "answer") s.answer = AdAnswerFromJson(v, file, at);
    else Fail(file, at, "unknown member");
  }
  return s;
}

std::optional<DialogAnswer> DialogAnswerFromJson(const json& v, const std::string& file, const std::string& path) {
  const char* expected = "\"yes\", \"no\" or \"none\"";
  const std::string w = Word(v, file, path, expected);
  if (w == "yes") return DialogAnswer::Yes;
  if (w == "no") return DialogAnswer::No;
  if (w == "none") return std::nullopt;
  Fail(file, path, std::string("expected ") + expected);
}

}  // namespace sp
