#pragma once
#include <memory>
#include <string>
#include <vector>

#include "ads/ADManager.h"
#include "ads/FakeAdSdks.h"
#include "support/TestWorld.h"

namespace sp::admanagertest {

// The adapter's object as the loading scene carries it, with its four identifiers.
std::string AdapterObject(const std::string& name = "Ads");

// A world whose scenes "Loading" (an adapter), "Home" (nothing of the ads) and "Again" (another
// adapter) run over the fake SDKs; the first Step wakes and starts the adapter.
class AdapterWorld : public test::TestWorld {
 public:
  AdapterWorld();

  // Writes the scenes (unless the test wrote its own), opens `scene` and runs one frame. With
  // `onDoubles` off, the adapter meets the sandbox networks that `device.ads` describes.
  void Start(const std::string& scene = "Loading", bool writeScenes = true);
  ADManager& adapter();
  // One frame: the adapter runs the events that came meanwhile.
  void Frame() { Frames(1); }
  void Run(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
  int LogCount(LogLevel level, const std::string& exact) const { return log->Count(level, exact); }
  // Log lines from `from` on, as "info text" / "error text".
  std::vector<std::string> LogSince(size_t from) const;

  // Completes the mobile ads SDK's initialisation (with a status or without) and runs a frame.
  void InitialiseMobileAds(bool succeeds);

  bool onDoubles = true;
  std::shared_ptr<FakeMobileAds> mobile = std::make_shared<FakeMobileAds>();
  std::shared_ptr<FakeGameAds> game = std::make_shared<FakeGameAds>();
};

}  // namespace sp::admanagertest
