#include "app/Script.h"

#include <charconv>
#include <map>
#include <sstream>

namespace sp {
namespace {

struct Shape {
  size_t minWords;
  size_t maxWords;
  const char* usage;
};

const std::map<std::string, Shape>& Shapes() {
  static const std::map<std::string, Shape> shapes = {
      {"run", {1, 1, "run SECONDS"}},
      {"frames", {1, 1, "frames N"}},
      {"press", {1, 2, "press METHOD [ARG]"}},
      {"tap", {1, 1, "tap PATH"}},
      {"answer", {1, 1, "answer right|wrong"}},
      {"until", {2, 64, "until scene NAME | log TEXT | active PATH | inactive PATH | tappable METHOD [max SECONDS]"}},
      {"show", {1, 1, "show PATH"}},
      {"prefs", {0, 64, "prefs [KEY...]"}},
      {"call", {1, 2, "call TYPE.METHOD [ARG]"}},
  };
  return shapes;
}

bool ParseNumber(const std::string& w, double& out) {
  auto r = std::from_chars(w.data(), w.data() + w.size(), out);
  return r.ec == std::errc() && r.ptr == w.data() + w.size();
}

void Check(const ScriptCommand& c) {
  const auto& shape = Shapes().at(c.verb);
  if (c.words.size() < shape.minWords || c.words.size() > shape.maxWords)
    throw ScriptError(c.line, std::string("usage: ") + shape.usage);
  double d = 0;
  if (c.verb == "run" && (!ParseNumber(c.words[0], d) || d < 0))
    throw ScriptError(c.line, "run takes a number of seconds, not \"" + c.words[0] + "\"");
  if (c.verb == "frames" && (!ParseNumber(c.words[0], d) || d < 0 || d != static_cast<long long>(d)))
    throw ScriptError(c.line, "frames takes a whole number, not \"" + c.words[0] + "\"");
  if (c.verb == "answer" && c.words[0] != "right" && c.words[0] != "wrong")
    throw ScriptError(c.line, "usage: answer right|wrong");
  if (c.verb == "call" && c.words[0].find('.') == std::string::npos)
    throw ScriptError(c.line, "usage: call TYPE.METHOD [ARG]");
  if (c.verb == "until") {
    static const char* kinds[] = {"scene", "log", "active", "inactive", "tappable"};
    bool known = false;
    for (const char* k : kinds) known = known || c.words[0] == k;
    if (!known) throw ScriptError(c.line, "until waits for scene, log, active, inactive or tappable, not \"" + c.words[0] + "\"");
  }
}

}  // namespace

std::string ScriptCommand::Text() const {
  std::string t = verb;
  for (const auto& w : words) t += " " + w;
  return t;
}

std::optional<ScriptCommand> ParseScriptLine(const std::string& raw, int number) {
  std::string line = raw;
  if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
  std::istringstream in(line);
  ScriptCommand c;
  c.line = number;
  if (!(in >> c.verb)) return std::nullopt;
  if (!Shapes().count(c.verb)) throw ScriptError(number, "unknown command \"" + c.verb + "\"");
  for (std::string w; in >> w;) c.words.push_back(w);
  if (c.verb == "until" && c.words.size() >= 2 && c.words[c.words.size() - 2] == "max") {
    double s = 0;
    if (!ParseNumber(c.words.back(), s) || s <= 0) throw ScriptError(number, "max takes a number of seconds");
    c.maxSeconds = s;
    c.words.resize(c.words.size() - 2);
  }
  Check(c);
  return c;
}

std::vector<ScriptCommand> ParseScript(const std::string& text) {
  std::vector<ScriptCommand> commands;
  std::istringstream in(text);
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    if (auto c = ParseScriptLine(line, number)) commands.push_back(std::move(*c));
  }
  return commands;
}

}  // namespace sp
