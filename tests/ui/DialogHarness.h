#pragma once
#include <string>

#include "level/GameSceneHarness.h"
#include "support/TestWorld.h"

namespace sp::uitest {

// A copy of the shipped data in which the scenes the dialogs open, "Home" and "End", are in the
// build list: the shipped ones where the data has them, empty stand-ins where it has none yet.
class DataWithMenuScenes {
 public:
  DataWithMenuScenes();
  const std::string& path() const { return dir_.path(); }
  // Writes a changed copy of a shipped file ("resources/dialogs/Continue.json").
  void Write(const std::string& relative, const std::string& text) const { dir_.Write(relative, text); }

 private:
  test::TempDataDir dir_;
};

// The component T on the top-level object `root` that is still standing, or a test failure.
template <class T>
T& DialogOf(leveltest::GameScene& s, const std::string& root) {
  GameObject* go = s.engine().Find(root);
  T* d = go && !go->destroyRequested() ? go->GetComponent<T>() : nullptr;
  if (!d) throw std::logic_error("no " + root + " with its dialog component");
  return *d;
}

// The button at `path` ("ContinueDialog/BtnSkip"), or a test failure.
Button& ButtonAt(leveltest::GameScene& s, const std::string& path);
// The text of the label at `path`.
std::string TextAt(leveltest::GameScene& s, const std::string& path);

}  // namespace sp::uitest
