#pragma once
#include <cstddef>
#include <optional>
#include <string>

namespace sp {

// Replaces `path` with `bytes` so that a crash leaves the old file or the new one, never a torn
// mix: a temporary beside it, flushed to disk, renamed over it, the folder flushed. Returns the
// error text, empty on success.
std::string WriteFileAtomically(const std::string& path, const std::string& bytes);

// The file's bytes; absent when it cannot be read or is larger than `maxBytes` (`error` says why).
std::optional<std::string> ReadFileBounded(const std::string& path, size_t maxBytes, std::string* error = nullptr);

}  // namespace sp
