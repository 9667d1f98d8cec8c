/*
 * Prepares a data folder and reads dialog objects for the dialog tests. The constructor copies the
 * shipped data and fills in the menu scenes; ButtonAt and TextAt find a component by its object's
 * path and throw, which fails the test, when the object or the component is missing.
 */
#include "ui/DialogHarness.h"

#include <filesystem>
#include <stdexcept>

#include "platform/engine/Resources.h"
#include "platform/ui/Text.h"

namespace sp::uitest {
namespace fs = std::filesystem;

DataWithMenuScenes::DataWithMenuScenes() {
  fs::copy(STORYPICK_DATA_DIR, dir_.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  Json build = Resources::ReadJsonFile(dir_.path() + "/build.json");
  for (const char* scene : {"Home", "End"}) {
    const std::string file = "scenes/" + std::string(scene) + ".json";
    if (!fs::exists(dir_.path() + "/" + file)) dir_.Write(file, R"({"objects": []})");
    // The file and its listing are checked apart, since the data may have one without the other. A
    // new name goes to the end, so the shipped order stands.
    bool listed = false;
    for (const auto& s : build["scenes"]) listed = listed || s == scene;
    if (!listed) build["scenes"].push_back(scene);
  }
  dir_.Write("build.json", build.dump());
}

Button& ButtonAt(leveltest::GameScene& s, const std::string& path) {
  GameObject* go = s.engine().Find(path);
  Button* b = go ? go->GetComponent<Button>() : nullptr;
  if (!b) throw std::logic_error("no button at " + path);
  return *b;
}

std::string TextAt(leveltest::GameScene& s, const std::string& path) {
  GameObject* go = s.engine().Find(path);
  const Text* t = go ? go->GetComponent<Text>() : nullptr;
  if (!t) throw std::logic_error("no label at " + path);
  return t->text();
}

}  // namespace sp::uitest
