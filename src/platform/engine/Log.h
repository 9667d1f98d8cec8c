#pragma once
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace sp {

enum class LogLevel { Info, Error };

const char* LevelName(LogLevel level);

struct LogLine {
  LogLevel level;
  std::string text;
};

class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void Write(const LogLine& line) = 0;
};

// The engine log: info and error lines, written to every attached sink in order.
class Log {
 public:
  void Info(const std::string& text) { Write({LogLevel::Info, text}); }
  void Error(const std::string& text) { Write({LogLevel::Error, text}); }
  void Write(const LogLine& line);
  void AddSink(std::shared_ptr<LogSink> sink) { sinks_.push_back(std::move(sink)); }

 private:
  std::vector<std::shared_ptr<LogSink>> sinks_;
};

class ConsoleLogSink : public LogSink {
 public:
  explicit ConsoleLogSink(std::ostream& out) : out_(out) {}
  void Write(const LogLine& line) override;

 private:
  std::ostream& out_;
};

class FileLogSink : public LogSink {
 public:
  explicit FileLogSink(const std::string& path);
  void Write(const LogLine& line) override;

 private:
  std::ofstream out_;
};

// Keeps every line, for tests.
class CaptureLogSink : public LogSink {
 public:
  void Write(const LogLine& line) override { lines.push_back(line); }
  bool Contains(LogLevel level, const std::string& fragment) const;
  int Count(LogLevel level, const std::string& exact) const;
  std::vector<LogLine> lines;
};

// Forwards to a function; the trace uses it to interleave log lines with everything else.
class FunctionLogSink : public LogSink {
 public:
  explicit FunctionLogSink(std::function<void(const LogLine&)> fn) : fn_(std::move(fn)) {}
  void Write(const LogLine& line) override { fn_(line); }

 private:
  std::function<void(const LogLine&)> fn_;
};

}  // namespace sp
