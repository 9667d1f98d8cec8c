#pragma once
#include <memory>

#include "platform/cloud/CloudServices.h"
#include "platform/engine/MainThreadQueue.h"

namespace sp {

// What the desktop cloud does this run.
struct CloudSettings {
  bool initialisationSucceeds = true;
  bool signInSucceeds = true;
};

// The desktop stand-in: nothing leaves the machine. Each operation completes, or fails as set,
// when the main thread next drains its queue, as a real service answers later rather than inside
// the call. Signing in before a successful initialisation fails.
class DesktopCloudServices : public CloudServices {
 public:
  DesktopCloudServices(CloudSettings settings, MainThreadQueue& mainThread);
  Async<CloudResult> InitializeAsync() override;
  bool IsSignedIn() const override { return state_->signedIn; }
  Async<CloudResult> SignInAnonymouslyAsync() override;

 private:
  // Shared with the jobs in the queue, which may run after this object is gone.
  struct State {
    CloudSettings settings;
    bool initialised = false;
    bool signedIn = false;
  };
  MainThreadQueue& mainThread_;
  std::shared_ptr<State> state_;
};

}  // namespace sp
