#pragma once
#include <string_view>

namespace sp::fuzz {

// Reads `text` as both settings documents, the way the settings-document reader reads a body it
// downloaded (marker test, fallback, records applied to the ad settings), and as the remote
// configuration that the reader logs again. Whatever the text, nothing may escape and nothing crash.
void ReadSettingsDocument(std::string_view text);

}  // namespace sp::fuzz
