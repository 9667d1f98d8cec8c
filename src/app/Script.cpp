/*
 * Parses script text into commands and refuses bad input with the number of its line. ParseScript
 * splits the text and hands each line to ParseScriptLine, which cuts the comment, splits the
 * words, takes off a closing max clause and then runs Check and ParseNumbers, in that order. Check
 * holds the word counts to the Shapes table, and ParseNumbers indexes the words on the strength of
 * that.
 */
#include "app/Script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>

namespace sp {
namespace {

// The counts leave out the verb itself and the max clause of until, which is gone before they are
// compared.
struct Shape {
  size_t minWords;
  size_t maxWords;
  const char* usage;
};

// The one list of known verbs: ParseScriptLine refuses a verb that is missing here, so at() in
// Check finds its entry.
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
      {"ad", {1, 1, "ad watch|skip|close"}},
      {"dialog", {1, 1, "dialog yes|no"}},
  };
  return shapes;
}

// A number the whole word spells: nullopt for junk, a junk suffix, or a value out of range.
template <class N>
std::optional<N> WholeWord(const std::string& w) {
  N v{};
  auto r = std::from_chars(w.data(), w.data() + w.size(), v);
  // Read as a whole number, "1.5" stops at the point, so the end pointer gives it away.
  if (r.ec != std::errc() || r.ptr != w.data() + w.size()) return std::nullopt;
  return v;
}

// Seconds of game time: finite, from 0 (above 0 when `open`) up to the script's bound.
std::optional<double> Seconds(const std::string& w, bool open) {
  const auto v = WholeWord<double>(w);
  // from_chars reads "inf" and "nan" as doubles, hence the finiteness test. A 0 passes for run but
  // not for max, which sets `open`.
  if (!v || !std::isfinite(*v) || *v < 0 || (open && *v == 0) || *v > kMaxScriptSeconds) return std::nullopt;
  return v;
}

// %g writes 3600 as "3600", where std::to_string would give "3600.000000".
std::string Bound(double max) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", max);
  return buf;
}

// The numbers of a command, parsed once; the runner uses these and never the words.
void ParseNumbers(ScriptCommand& c) {
  if (c.verb == "run") {
    c.seconds = Seconds(c.words[0], false);
    if (!c.seconds)
      throw ScriptError(c.line, "run takes a number of seconds from 0 to " + Bound(kMaxScriptSeconds) + ", not \"" + c.words[0] + "\"");
  }
  if (c.verb == "frames") {
    c.frames = WholeWord<long long>(c.words[0]);
    if (!c.frames || *c.frames < 0 || *c.frames > kMaxScriptFrames)
      throw ScriptError(c.line, "frames takes a whole number (digits) from 0 to " + std::to_string(kMaxScriptFrames) + ", not \"" +
                                    c.words[0] + "\"");
  }
}

void Check(const ScriptCommand& c) {
  const auto& shape = Shapes().at(c.verb);
  // The count comes first because the tests below read words[0].
  if (c.words.size() < shape.minWords || c.words.size() > shape.maxWords)
    throw ScriptError(c.line, std::string("usage: ") + shape.usage);
  if (c.verb == "answer" && c.words[0] != "right" && c.words[0] != "wrong")
    throw ScriptError(c.line, "usage: answer right|wrong");
  if (c.verb == "ad" && c.words[0] != "watch" && c.words[0] != "skip" && c.words[0] != "close")
    throw ScriptError(c.line, "usage: ad watch|skip|close");
  if (c.verb == "dialog" && c.words[0] != "yes" && c.words[0] != "no") throw ScriptError(c.line, "usage: dialog yes|no");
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

// Rebuilt from the parsed parts with single spaces, without the comment or the max clause: "until
// scene End max 5" comes back as "until scene End".
std::string ScriptCommand::Text() const {
  std::string t = verb;
  for (const auto& w : words) t += " " + w;
  return t;
}

std::optional<ScriptCommand> ParseScriptLine(const std::string& raw, int number) {
  if (raw.size() > kMaxScriptLineLength)
    throw ScriptError(number, "the line is longer than " + std::to_string(kMaxScriptLineLength) + " characters");
  std::string line = raw;
  // A # starts a comment even inside a word, so no word can contain one.
  if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
  std::istringstream in(line);
  ScriptCommand c;
  c.line = number;
  if (!(in >> c.verb)) return std::nullopt;
  if (!Shapes().count(c.verb)) throw ScriptError(number, "unknown command \"" + c.verb + "\"");
  for (std::string w; in >> w;) c.words.push_back(w);
  // Has to come before Check, so that the clause does not count as words: "until scene max 5" is
  // left with one word, below the minimum of 2, and is refused. The size test keeps the index from
  // wrapping below zero.
  if (c.verb == "until" && c.words.size() >= 2 && c.words[c.words.size() - 2] == "max") {
    c.maxSeconds = Seconds(c.words.back(), true);
    if (!c.maxSeconds)
      throw ScriptError(number, "max takes a number of seconds above 0, at most " + Bound(kMaxScriptSeconds) + ", not \"" +
                                    c.words.back() + "\"");
    c.words.resize(c.words.size() - 2);
  }
  Check(c);
  ParseNumbers(c);
  return c;
}

std::vector<ScriptCommand> ParseScript(const std::string& text) {
  if (text.size() > kMaxScriptBytes) {
    // Names the line in which the limit falls: the newlines within the first kMaxScriptBytes
    // bytes, plus one.
    const auto within = text.begin() + static_cast<std::ptrdiff_t>(kMaxScriptBytes);
    const int line = static_cast<int>(std::count(text.begin(), within, '\n')) + 1;
    throw ScriptError(line, "the script is longer than " + std::to_string(kMaxScriptBytes) + " bytes");
  }
  std::vector<ScriptCommand> commands;
  std::istringstream in(text);
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    // Blank and comment lines are counted although they yield no command, so the numbers match the
    // lines of the text.
    ++number;
    if (auto c = ParseScriptLine(line, number)) commands.push_back(std::move(*c));
  }
  return commands;
}

}  // namespace sp
