#pragma once
#include <string>

#include "platform/engine/Routine.h"

namespace sp {

// How an operation of the cloud services ended.
struct CloudResult {
  bool ok = false;
  std::string error;  // why it failed
};

// The cloud services and their authentication: initialise, signed-in test, anonymous sign-in.
// Operations complete on the main thread.
class CloudServices {
 public:
  virtual ~CloudServices() = default;
  virtual Async<CloudResult> InitializeAsync() = 0;
  virtual bool IsSignedIn() const = 0;
  virtual Async<CloudResult> SignInAnonymouslyAsync() = 0;
};

}  // namespace sp
