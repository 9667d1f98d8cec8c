#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/DecodeContext.h"
#include "platform/engine/GameObject.h"

namespace sp {

class Engine;

// Builds object trees from scene and template data, in two passes: first every object and
// component, then the fields, so references may point anywhere in the same document. Nothing is
// woken here; on a DataError everything built so far is released.
class ObjectBuilder : public DecodeContext {
 public:
  ObjectBuilder(Engine& engine, std::string file);

  // A scene document's "objects" array.
  std::vector<std::unique_ptr<GameObject>> BuildAll(const Json& objects, const std::string& member);
  // A template: one object at the document's root.
  std::unique_ptr<GameObject> BuildOne(const Json& object);

  GameObject& ResolveObject(const Json& ref) override;
  SpritePtr FindSprite(const std::string& name) override;
  AudioClipPtr FindClip(const std::string& name) override;
  TemplatePtr FindTemplate(const std::string& path) override;
  const TypeRegistry& registry() const override;

 private:
  struct PendingFields {
    Component* component;
    const Json* data;
    std::string path;  // JSON path of the component
  };
  std::unique_ptr<GameObject> CreateObject(const Json& j, const std::string& path, const std::string& parentPath);
  void ApplyFields();
  void ApplyFieldsOf(const PendingFields& p);

  Engine& engine_;
  std::map<std::string, GameObject*> byId_;
  std::map<std::string, GameObject*> byPath_;
  std::vector<PendingFields> pending_;
  std::string jsonPathPrefix_;
};

}  // namespace sp
