#include "platform/engine/Resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/engine/DataError.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ObjectBuilder.h"

namespace sp {
namespace fs = std::filesystem;

Resources::Resources(Engine& engine, std::string dataDir) : engine_(engine), dataDir_(std::move(dataDir)) { LoadCatalog(); }

Json Resources::ReadJsonFile(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw DataError(file, "$", "cannot be read");
  std::stringstream ss;
  ss << in.rdbuf();
  try {
    return Json::parse(ss.str());
  } catch (const Json::parse_error& e) {
    throw DataError(file, "$", std::string("not JSON: ") + e.what());
  }
}

void Resources::LoadCatalog() {
  const std::string file = dataDir_ + "/assets.json";
  if (!fs::exists(file)) return;
  const Json j = ReadJsonFile(file);
  if (!j.is_object()) throw DataError(file, "$", "expected an object with \"sprites\" and \"clips\"");
  for (const auto& [key, value] : j.items()) {
    if (key != "sprites" && key != "clips") throw DataError(file, "$." + key, "unknown member");
    if (!value.is_object()) throw DataError(file, "$." + key, "expected an object of named assets");
  }
  if (j.contains("sprites"))
    for (const auto& [name, s] : j["sprites"].items()) {
      const std::string at = "$.sprites." + name;
      if (!s.is_object()) throw DataError(file, at, "expected an object");
      auto sprite = std::make_shared<Sprite>();
      sprite->name = name;
      for (const auto& [k, v] : s.items()) {
        if ((k == "width" || k == "height") && v.is_number_integer())
          (k == "width" ? sprite->width : sprite->height) = v.get<int>();
        else
          throw DataError(file, at + "." + k, "expected \"width\" or \"height\" as an integer");
      }
      sprites_[name] = std::move(sprite);
    }
  if (j.contains("clips"))
    for (const auto& [name, c] : j["clips"].items()) {
      const std::string at = "$.clips." + name;
      if (!c.is_object()) throw DataError(file, at, "expected an object");
      auto clip = std::make_shared<AudioClip>();
      clip->name = name;
      for (const auto& [k, v] : c.items()) {
        if (k == "length" && v.is_number())
          clip->length = v.get<double>();
        else
          throw DataError(file, at + "." + k, "expected \"length\" as a number of seconds");
      }
      clips_[name] = std::move(clip);
    }
}

TemplatePtr Resources::LoadTemplate(const std::string& path) {
  if (auto it = templates_.find(path); it != templates_.end()) return it->second;
  // Paths come from data and scripts: keep them inside resources/.
  if (path.empty() || path.find("..") != std::string::npos || path.front() == '/') return nullptr;
  const std::string file = dataDir_ + "/resources/" + path + ".json";
  if (!fs::is_regular_file(file)) return nullptr;
  auto tpl = std::make_shared<Template>();
  tpl->path = path;
  tpl->file = file;
  tpl->root = ReadJsonFile(file);
  if (!tpl->root.is_object()) throw DataError(file, "$", "a template is one object");
  // Check it by building it once, unwoken; a template that names itself is accepted as it is.
  templates_[path] = tpl;
  if (checking_.insert(path).second) {
    try {
      ObjectBuilder(engine_, file).BuildOne(tpl->root);
    } catch (...) {
      checking_.erase(path);
      templates_.erase(path);
      throw;
    }
    checking_.erase(path);
  }
  return tpl;
}

std::optional<std::string> Resources::LoadText(const std::string& name) const {
  if (name.empty() || name.find("..") != std::string::npos || name.front() == '/') return std::nullopt;
  std::ifstream in(dataDir_ + "/resources/" + name + ".txt", std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

SpritePtr Resources::FindSprite(const std::string& name) const {
  auto it = sprites_.find(name);
  return it == sprites_.end() ? nullptr : it->second;
}

AudioClipPtr Resources::FindClip(const std::string& name) const {
  auto it = clips_.find(name);
  return it == clips_.end() ? nullptr : it->second;
}

std::vector<std::string> Resources::TemplatePaths() const {
  std::vector<std::string> paths;
  const fs::path root = dataDir_ + "/resources";
  if (!fs::exists(root)) return paths;
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    if (!e.is_regular_file() || e.path().extension() != ".json") continue;
    auto rel = fs::relative(e.path(), root).replace_extension("").generic_string();
    paths.push_back(rel);
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

}  // namespace sp
