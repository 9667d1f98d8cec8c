// One libFuzzer target: the build names its entry point (STORYPICK_FUZZ_ENTRY), one of those below.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "DataFileEntry.h"
#include "PictureDecodeEntry.h"
#include "RemoteConfigEntry.h"
#include "ScriptParseEntry.h"
#include "ScriptRunEntry.h"
#include "SettingsDocumentEntry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  sp::fuzz::STORYPICK_FUZZ_ENTRY(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
