#include "ScriptParseEntry.h"

#include <string>

#include "app/Script.h"

namespace sp::fuzz {

void ParseScriptText(std::string_view text) {
  try {
    ParseScript(std::string(text));
  } catch (const ScriptError&) {
    // A refused line: what the executable reports with exit 2.
  }
}

}  // namespace sp::fuzz
