/*
 * Turns link requests into trace lines and builds store addresses by plain joining, with no
 * separator added or escaping done.
 */
#include "platform/url/UrlOpener.h"

#include "platform/engine/Engine.h"

namespace sp {

void OpenURL(Engine& engine, const std::string& address) { engine.trace().Emit("url", "open " + address); }

std::string StorePageAddress(const DeviceProfile& device, std::string_view prefix) {
  return std::string(prefix) + device.packageIdentifier;
}

}  // namespace sp
