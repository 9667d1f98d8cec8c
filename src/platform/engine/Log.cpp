/*
 * Writes log lines to the attached sinks, in the order they were added, each with its level name
 * in front.
 */
#include "platform/engine/Log.h"

namespace sp {

const char* LevelName(LogLevel level) { return level == LogLevel::Info ? "info" : "error"; }

void Log::Write(const LogLine& line) {
  for (auto& sink : sinks_) sink->Write(line);
}

void ConsoleLogSink::Write(const LogLine& line) { out_ << LevelName(line.level) << ": " << line.text << '\n'; }

// Append mode keeps the lines of earlier runs.
FileLogSink::FileLogSink(const std::string& path) : out_(path, std::ios::app) {}

void FileLogSink::Write(const LogLine& line) {
  out_ << LevelName(line.level) << ": " << line.text << '\n';
  // Flushed per line, so the last lines are handed on even if the process then dies.
  out_.flush();
}

bool CaptureLogSink::Contains(LogLevel level, const std::string& fragment) const {
  for (const auto& l : lines)
    if (l.level == level && l.text.find(fragment) != std::string::npos) return true;
  return false;
}

// Compares the whole text, while Contains accepts a fragment.
int CaptureLogSink::Count(LogLevel level, const std::string& exact) const {
  int n = 0;
  for (const auto& l : lines) n += (l.level == level && l.text == exact) ? 1 : 0;
  return n;
}

}  // namespace sp
