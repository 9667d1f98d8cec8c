/*
 * Finds scenes, templates, texts and assets by name under the data folder, and turns documents
 * into prototypes through an ObjectBuilder. The constructor reads the catalogue at once, while
 * scenes and templates are decoded on first request and then served from maps. Texts are read
 * again on each call. Decoding a template can ask for further templates, so LoadTemplate may be
 * entered again while an outer call is still running.
 */
#include "platform/engine/Resources.h"

#include <algorithm>
#include <filesystem>

#include "platform/engine/DataError.h"
#include "platform/engine/DataFile.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FieldCodecs.h"
#include "platform/engine/ObjectBuilder.h"

namespace sp {
namespace fs = std::filesystem;

namespace {
// A name from data or a script that cannot leave its folder as written.
bool PlainName(const std::string& name) {
  // Refuses ".." anywhere, so even "a..b" fails. This looks at the text only; links are resolved
  // later, in RequireInside.
  return !name.empty() && name.front() != '/' && name.find("..") == std::string::npos;
}
}  // namespace

Resources::Resources(Engine& engine, std::string dataDir) : engine_(engine), dataDir_(std::move(dataDir)) { LoadCatalog(); }

Resources::~Resources() {
  // Prototypes hold templates they name, which may name them back.
  scenes_.clear();
  // Templates that name each other form a cycle of shared pointers, which would outlive the map;
  // dropping each prototype breaks it.
  for (auto& [path, tpl] : templates_) tpl->prototype.reset();
}

Json Resources::ReadJsonFile(const std::string& file) { return ReadDataFile(file); }

// An empty result from ResolveInside is taken as a path that leaves the folder.
void Resources::RequireInside(const std::string& folder, const std::string& relative, const std::string& file) const {
  if (ResolveInside(fs::path(dataDir_) / folder, relative).empty())
    throw DataError(file, "$", "resolves outside " + (folder == "." ? std::string("the data folder") : folder + "/ of the data folder"));
}

void Resources::LoadCatalog() {
  const std::string file = dataDir_ + "/assets.json";
  std::error_code ec;
  // The catalogue is optional: without it both asset maps stay empty and lookups return null.
  if (!fs::exists(file, ec)) return;
  RequireInside(".", "assets.json", file);
  const Json j = ReadDataFile(file);
  if (!j.is_object()) throw DataError(file, "$", "expected an object with \"sprites\" and \"clips\"");
  // Both sections are checked before either is loaded, so an unknown member is reported ahead of
  // any fault inside a sprite or clip.
  for (const auto& [key, value] : j.items()) {
    if (key != "sprites" && key != "clips") throw DataError(file, "$." + key, "unknown member");
    if (!value.is_object()) throw DataError(file, "$." + key, "expected an object of named assets");
  }
  if (j.contains("sprites")) LoadSprites(j["sprites"], file);
  if (j.contains("clips")) LoadClips(j["clips"], file);
}

void Resources::LoadSprites(const Json& sprites, const std::string& file) {
  for (const auto& [name, s] : sprites.items()) {
    const std::string at = "$.sprites." + name;
    if (!s.is_object()) throw DataError(file, at, "expected an object");
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    for (const auto& [k, v] : s.items()) {
      // A wrong key and a value that is not an int share one message. Either member may be left
      // out, and the sprite then keeps its default for it.
      const auto size = IntOf(v);
      if ((k != "width" && k != "height") || !size)
        throw DataError(file, at + "." + k, "expected \"width\" or \"height\" as an integer that fits an int");
      (k == "width" ? sprite->width : sprite->height) = *size;
    }
    sprites_[name] = std::move(sprite);
  }
}

void Resources::LoadClips(const Json& clips, const std::string& file) {
  for (const auto& [name, c] : clips.items()) {
    const std::string at = "$.clips." + name;
    if (!c.is_object()) throw DataError(file, at, "expected an object");
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    for (const auto& [k, v] : c.items()) {
      if (k != "length" || !v.is_number())
        throw DataError(file, at + "." + k, "expected \"length\" as a number of seconds");
      clip->length = v.get<double>();
    }
    clips_[name] = std::move(clip);
  }
}

std::shared_ptr<const Prototype> Resources::Decode(const Json& document, const std::string& file, DocumentKind kind) {
  ObjectBuilder builder(engine_, file);
  return kind == DocumentKind::Scene ? builder.BuildScene(document) : builder.BuildTemplate(document);
}

std::shared_ptr<const Prototype> Resources::DecodeDocument(const std::string& text, const std::string& file, DocumentKind kind) {
  return Decode(ParseDataText(text, file), file, kind);
}

std::shared_ptr<const Prototype> Resources::LoadScene(const std::string& name) {
  if (auto it = scenes_.find(name); it != scenes_.end()) return it->second;
  const std::string file = dataDir_ + "/scenes/" + name + ".json";
  RequireInside("scenes", name + ".json", file);
  auto prototype = Decode(ReadDataFile(file), file, DocumentKind::Scene);
  // Stored only after decoding succeeds, so a scene that throws leaves no entry and the next call
  // reads the file again.
  scenes_.emplace(name, prototype);
  return prototype;
}

// A template met again while it is still decoding is returned from the map with its prototype not
// yet set; the pointer is filled in on the same Template object once the outer call finishes.
TemplatePtr Resources::LoadTemplate(const std::string& path) {
  if (auto it = templates_.find(path); it != templates_.end()) return it->second;
  // Paths come from data and scripts: keep them inside resources/.
  if (!PlainName(path)) return nullptr;
  const std::string file = dataDir_ + "/resources/" + path + ".json";
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return nullptr;
  RequireInside("resources", path + ".json", file);
  auto tpl = std::make_shared<Template>();
  tpl->path = path;
  tpl->file = file;
  tpl->root = ReadDataFile(file);
  // Listed before it decodes, so a template that names itself (or one naming it back) resolves.
  templates_[path] = tpl;
  try {
    tpl->prototype = Decode(tpl->root, file, DocumentKind::Template);
  } catch (...) {
    // Without this, a later call would find the entry and return a template that has no prototype
    // instead of reporting the error again.
    templates_.erase(path);
    throw;
  }
  return tpl;
}

std::optional<std::string> Resources::LoadText(const std::string& name) const {
  if (!PlainName(name)) return std::nullopt;
  const std::string file = dataDir_ + "/resources/" + name + ".txt";
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return std::nullopt;
  RequireInside("resources", name + ".txt", file);
  return ReadDataText(file);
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
  std::error_code ec;
  if (!fs::exists(root, ec)) return paths;
  fs::recursive_directory_iterator it(root, ec), end;
  // A failed increment sets ec and ends the loop, so the check after it throws rather than
  // returning a partial list.
  for (; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec) || it->path().extension() != ".json") continue;
    // The file resources/ui/Panel.json gives "ui/Panel", the form that LoadTemplate takes.
    paths.push_back(it->path().lexically_relative(root).replace_extension("").generic_string());
  }
  if (ec) throw DataError(root.string(), "$", "cannot be listed: " + ec.message());
  std::sort(paths.begin(), paths.end());
  return paths;
}

}  // namespace sp
