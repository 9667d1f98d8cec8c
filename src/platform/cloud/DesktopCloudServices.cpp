/*
 * Answers initialisation and sign-in from the settings alone. Each call returns its operation at
 * once, and a job posted to the main-thread queue later updates the shared state and completes it.
 */
#include "platform/cloud/DesktopCloudServices.h"

namespace sp {

DesktopCloudServices::DesktopCloudServices(CloudSettings settings, MainThreadQueue& mainThread)
    : mainThread_(mainThread), state_(std::make_shared<State>(State{settings})) {}

Async<CloudResult> DesktopCloudServices::InitializeAsync() {
  Async<CloudResult> operation;
  mainThread_.Post([operation, state = state_]() mutable {
    if (!state->settings.initialisationSucceeds) return operation.Complete({false, "cloud services failed to initialise"});
    state->initialised = true;
    operation.Complete({true, ""});
  });
  return operation;
}

Async<CloudResult> DesktopCloudServices::SignInAnonymouslyAsync() {
  Async<CloudResult> operation;
  mainThread_.Post([operation, state = state_]() mutable {
    // Tested when the job runs, not when sign-in is requested, so a request made while
    // initialisation is still queued succeeds if that job runs first.
    if (!state->initialised) return operation.Complete({false, "cloud services are not initialised"});
    if (!state->settings.signInSucceeds) return operation.Complete({false, "anonymous sign-in failed"});
    state->signedIn = true;
    operation.Complete({true, ""});
  });
  return operation;
}

}  // namespace sp
