#pragma once
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace sp {

// A script line that does not parse: "line N: reason".
class ScriptError : public std::runtime_error {
 public:
  ScriptError(int line, const std::string& reason)
      : std::runtime_error("line " + std::to_string(line) + ": " + reason), line_(line) {}
  int line() const { return line_; }

 private:
  int line_;
};

// Bounds of a script: past them a line is refused before anything runs.
inline constexpr size_t kMaxScriptLineLength = 4096;      // characters of one line
inline constexpr size_t kMaxScriptBytes = 1024 * 1024;    // the whole script
inline constexpr double kMaxScriptSeconds = 3600;         // "run" and "until ... max": one hour of game time
inline constexpr long long kMaxScriptFrames = 1'000'000;  // "frames"

// One command of the script language (see the README): the verb and its words, with the numbers
// parsed once here and used as they are.
struct ScriptCommand {
  int line = 0;
  std::string verb;
  std::vector<std::string> words;
  std::optional<double> seconds;     // "run S"
  std::optional<long long> frames;   // "frames N"
  std::optional<double> maxSeconds;  // "until ... max S"
  std::string Text() const;
};

// Parses and checks a whole script up front, so a bad line fails before anything runs.
std::vector<ScriptCommand> ParseScript(const std::string& text);
// One line (the console reads them one at a time); nullopt for blank lines and comments.
std::optional<ScriptCommand> ParseScriptLine(const std::string& line, int number);

}  // namespace sp
