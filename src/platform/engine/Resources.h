#pragma once
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Assets.h"
#include "platform/engine/Json.h"
#include "platform/engine/Prototype.h"

namespace sp {

class Engine;

enum class DocumentKind { Scene, Template };

// The game's own resources under data/: scenes and templates decoded once, text resources by
// name, and the catalogue of sprites and clips (data/assets.json). No path leaves data/: a name or
// a symbolic link that resolves outside its folder is refused.
class Resources {
 public:
  Resources(Engine& engine, std::string dataDir);
  ~Resources();
  Resources(const Resources&) = delete;
  Resources& operator=(const Resources&) = delete;

  // data/resources/<path>.json, checked and decoded the first time; nullptr when there is no such
  // resource. Throws DataError when the template is bad.
  TemplatePtr LoadTemplate(const std::string& path);
  // data/scenes/<name>.json, decoded the first time; throws DataError when it is missing or bad.
  std::shared_ptr<const Prototype> LoadScene(const std::string& name);
  // data/resources/<name>.txt; nullopt when there is none.
  std::optional<std::string> LoadText(const std::string& name) const;
  SpritePtr FindSprite(const std::string& name) const;
  AudioClipPtr FindClip(const std::string& name) const;
  // Every template path under data/resources/, sorted.
  std::vector<std::string> TemplatePaths() const;

  // Decodes the text of a scene or template file exactly as a file of data/ is decoded (size and
  // nesting bounds, numbers, members, fields, references); throws DataError naming `file`.
  std::shared_ptr<const Prototype> DecodeDocument(const std::string& text, const std::string& file, DocumentKind kind);
  // Reads a JSON data file; DataError "<file>: <json-path>: ..." when it is missing, too large or bad.
  static Json ReadJsonFile(const std::string& file);

 private:
  void LoadCatalog();
  void LoadSprites(const Json& sprites, const std::string& file);
  void LoadClips(const Json& clips, const std::string& file);
  std::shared_ptr<const Prototype> Decode(const Json& document, const std::string& file, DocumentKind kind);
  // dataDir/folder/relative; throws DataError naming `file` when it resolves outside that folder.
  void RequireInside(const std::string& folder, const std::string& relative, const std::string& file) const;

  Engine& engine_;
  std::string dataDir_;
  std::map<std::string, SpritePtr> sprites_;
  std::map<std::string, AudioClipPtr> clips_;
  std::map<std::string, std::shared_ptr<Template>> templates_;
  std::map<std::string, std::shared_ptr<const Prototype>> scenes_;
};

}  // namespace sp
