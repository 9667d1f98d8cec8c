#pragma once
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Assets.h"
#include "platform/engine/Json.h"

namespace sp {

class Engine;

// The game's own resources under data/: templates by path, text resources by name, and the
// catalogue of sprites and clips (data/assets.json).
class Resources {
 public:
  Resources(Engine& engine, std::string dataDir);

  // data/resources/<path>.json, checked the first time; nullptr when there is no such resource.
  // Throws DataError when the template is bad.
  TemplatePtr LoadTemplate(const std::string& path);
  // data/resources/<name>.txt; nullopt when there is none.
  std::optional<std::string> LoadText(const std::string& name) const;
  SpritePtr FindSprite(const std::string& name) const;
  AudioClipPtr FindClip(const std::string& name) const;
  // Every template path under data/resources/, sorted.
  std::vector<std::string> TemplatePaths() const;

  // Reads a JSON file; DataError "<file>: $: ..." when it is missing or not JSON.
  static Json ReadJsonFile(const std::string& file);

 private:
  void LoadCatalog();

  Engine& engine_;
  std::string dataDir_;
  std::map<std::string, SpritePtr> sprites_;
  std::map<std::string, AudioClipPtr> clips_;
  std::map<std::string, TemplatePtr> templates_;
  std::set<std::string> checking_;  // templates being checked, so mutual references terminate
};

}  // namespace sp
