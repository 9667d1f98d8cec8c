#pragma once
#include <cstddef>
#include <filesystem>
#include <string>

#include "platform/engine/Json.h"

namespace sp {

// Bounds of every data file: the shipped files are under 10 KB and 12 levels deep.
inline constexpr std::size_t kMaxDataFileBytes = 4u << 20;  // 4 MiB
inline constexpr std::size_t kMaxDataDepth = 128;           // arrays and objects inside each other

// The whole text of a data file; DataError "<file>: $: ..." when it cannot be read or is larger
// than kMaxDataFileBytes.
std::string ReadDataText(const std::string& file);
// Parses a data file's text. Every failure is a DataError naming the file: not JSON, a number out
// of range (at its json-path), or nesting deeper than kMaxDataDepth.
Json ParseDataText(const std::string& text, const std::string& file);
// ReadDataText, then ParseDataText.
Json ReadDataFile(const std::string& file);

// `root`/`relative` when it resolves (through symbolic links) to a place inside `root`; an empty
// path when it leaves it. `root` need not exist.
std::filesystem::path ResolveInside(const std::filesystem::path& root, const std::string& relative);

}  // namespace sp
