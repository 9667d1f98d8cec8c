#pragma once
#include "platform/engine/Component.h"

namespace sp {

// Keeps its object (with everything on it) across scene loads, from when it starts. It does not
// look for copies: each load of a scene that holds one keeps one more.
class DontDestroyObj : public Component {
 public:
  void Start() override;
};

}  // namespace sp
