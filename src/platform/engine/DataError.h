#pragma once
#include <stdexcept>
#include <string>

namespace sp {

// Bad game data: "file: json-path: message". Thrown while data loads; the load is abandoned whole.
class DataError : public std::runtime_error {
 public:
  DataError(std::string file, std::string path, std::string message)
      : std::runtime_error(file + ": " + path + ": " + message),
        file_(std::move(file)), path_(std::move(path)), message_(std::move(message)) {}
  const std::string& file() const { return file_; }
  const std::string& path() const { return path_; }
  const std::string& message() const { return message_; }

 private:
  std::string file_, path_, message_;
};

}  // namespace sp
