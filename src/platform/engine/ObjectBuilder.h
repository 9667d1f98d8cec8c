#pragma once
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/DecodeContext.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prototype.h"

namespace sp {

class Engine;

// Builds object trees from scene and template data into a Prototype, in two passes: first every
// object and component, then the fields, so references may point anywhere in the same document.
// Nothing is woken here; on a DataError everything built so far is released. Objects are built
// without recursion; the data's nesting is bounded when it is read (kMaxDataDepth).
class ObjectBuilder : public DecodeContext {
 public:
  ObjectBuilder(Engine& engine, std::string file);

  // A scene document: {"objects": [...]}.
  std::shared_ptr<Prototype> BuildScene(const Json& document);
  // A template: one object at the document's root.
  std::shared_ptr<Prototype> BuildTemplate(const Json& document);
  // Unwoken copies of a prototype's roots; references inside the copies point into the copies.
  static std::vector<std::unique_ptr<GameObject>> Copy(Engine& engine, const Prototype& prototype);

  GameObject& ResolveObject(const Json& ref) override;
  SpritePtr FindSprite(const std::string& name) override;
  AudioClipPtr FindClip(const std::string& name) override;
  TemplatePtr FindTemplate(const std::string& path) override;
  const TypeRegistry& registry() const override;

 protected:
  std::string BasePath() const override;

 private:
  static constexpr size_t kNone = static_cast<size_t>(-1);
  // An object of the document: where its data is and where it stands, for messages.
  struct Node {
    const Json* data;
    size_t parent;  // node index, or kNone at the top
    size_t index;   // in the parent's "children" (or the top-level list)
    GameObject* object;
  };
  struct PendingFields {
    Component* component;
    const Json* data;
    size_t node;
    size_t index;  // in the object's "components"
  };
  std::shared_ptr<Prototype> Build(const std::vector<const Json*>& tops);
  void CreateObject(size_t node, std::vector<size_t>& toCreate);
  void CreateComponents(GameObject& go, const Json& list, size_t node);
  void ApplyFields();
  std::vector<const FieldInfo*> ApplyFieldsOf(const PendingFields& p);
  GameObject* FindByPath(std::string_view path);
  void IndexNames(const std::vector<std::unique_ptr<GameObject>>& siblings);
  GameObject* FindUnder(const GameObject* parent, std::string_view rest) const;
  static Component& AddNewComponent(GameObject& go, const TypeInfo& info);
  static std::unique_ptr<GameObject> CopyTree(Engine& engine, const GameObject& original, GameObject* parent, CloneMap& map);

  Engine& engine_;
  std::string topMember_;  // ".objects" for a scene, "" for a template
  std::vector<Node> nodes_;
  size_t current_ = kNone;  // the node being built, for messages
  std::shared_ptr<Prototype> prototype_;
  std::map<std::string, GameObject*> byId_;
  // Children by (parent, name), in data order; made on the first reference by path.
  std::map<std::pair<const GameObject*, std::string_view>, std::vector<GameObject*>> byName_;
  std::vector<PendingFields> pending_;
};

}  // namespace sp
