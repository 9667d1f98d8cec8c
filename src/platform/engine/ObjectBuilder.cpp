#include "platform/engine/ObjectBuilder.h"

#include "platform/engine/Engine.h"
#include "platform/engine/FieldCodecs.h"

namespace sp {
namespace {
const std::set<std::string> kObjectKeys = {"name", "id", "active", "position", "rotation", "scale", "components", "children"};
}

ObjectBuilder::ObjectBuilder(Engine& engine, std::string file) : DecodeContext(std::move(file)), engine_(engine) {}

std::vector<std::unique_ptr<GameObject>> ObjectBuilder::BuildAll(const Json& objects, const std::string& member) {
  std::vector<std::unique_ptr<GameObject>> roots;
  {
    auto scope = At(member);
    Expect(objects.is_array(), objects, "an array of objects", *this);
    for (size_t i = 0; i < objects.size(); ++i) roots.push_back(CreateObject(objects[i], "[" + std::to_string(i) + "]", ""));
  }
  ApplyFields();
  return roots;
}

std::unique_ptr<GameObject> ObjectBuilder::BuildOne(const Json& object) {
  auto root = CreateObject(object, "", "");
  ApplyFields();
  return root;
}

std::unique_ptr<GameObject> ObjectBuilder::CreateObject(const Json& j, const std::string& path, const std::string& parentPath) {
  Scope scope(*this, path);
  Expect(j.is_object(), j, "an object", *this);
  for (const auto& [key, value] : j.items())
    if (!kObjectKeys.count(key)) {
      auto at = At(key);
      Fail("unknown member \"" + key + "\" of an object");
    }
  std::string name;
  {
    auto at = At("name");
    if (!j.contains("name")) Fail("every object needs a name");
    DecodeField(j["name"], name, *this);
    if (name.empty() || name.find('/') != std::string::npos) Fail("a name must be non-empty and hold no '/'");
  }
  auto go = std::make_unique<GameObject>(engine_, name);
  if (j.contains("active")) {
    auto at = At("active");
    DecodeField(j["active"], go->activeSelf_, *this);
  }
  Vector3 v;
  if (j.contains("position")) {
    auto at = At("position");
    DecodeField(j["position"], v, *this);
    go->transform().SetLocalPosition(v);
  }
  if (j.contains("rotation")) {
    auto at = At("rotation");
    DecodeField(j["rotation"], v, *this);
    go->transform().SetLocalEulerAngles(v);
  }
  if (j.contains("scale")) {
    auto at = At("scale");
    DecodeField(j["scale"], v, *this);
    go->transform().SetLocalScale(v);
  }
  const std::string objectPath = parentPath.empty() ? name : parentPath + "/" + name;
  byPath_.emplace(objectPath, go.get());  // the first of two same-named siblings wins, as at run time
  if (j.contains("id")) {
    auto at = At("id");
    std::string id;
    DecodeField(j["id"], id, *this);
    if (!byId_.emplace(id, go.get()).second) Fail("duplicate id \"" + id + "\"");
  }
  if (j.contains("components")) {
    auto at = At("components");
    const Json& list = j["components"];
    Expect(list.is_array(), list, "an array of components", *this);
    for (size_t i = 0; i < list.size(); ++i) {
      auto item = At(i);
      const std::string componentPath = PathText().substr(1);
      const Json& cj = list[i];
      Expect(cj.is_object(), cj, "an object", *this);
      auto typeAt = At("type");
      if (!cj.contains("type") || !cj["type"].is_string()) Fail("every component needs a type");
      const auto typeName = cj["type"].get<std::string>();
      const TypeInfo* info = registry().Find(typeName);
      if (!info) Fail("unknown component type \"" + typeName + "\"");
      auto c = info->create();
      c->owner_ = go.get();
      c->type_ = info;
      c->hooks_ = info->hooks;
      pending_.push_back({c.get(), &cj, componentPath});
      go->components_.push_back(std::move(c));
    }
  }
  if (j.contains("children")) {
    auto at = At("children");
    const Json& list = j["children"];
    Expect(list.is_array(), list, "an array of objects", *this);
    for (size_t i = 0; i < list.size(); ++i) {
      auto child = CreateObject(list[i], "[" + std::to_string(i) + "]", objectPath);
      child->parent_ = go.get();
      go->children_.push_back(std::move(child));
    }
  }
  return go;
}

void ObjectBuilder::ApplyFields() {
  for (const auto& p : pending_) ApplyFieldsOf(p);
  pending_.clear();
}

void ObjectBuilder::ApplyFieldsOf(const PendingFields& p) {
  Scope scope(*this, p.path);
  const TypeInfo& info = p.component->type();
  for (const auto& [key, value] : p.data->items()) {
    if (key == "type") continue;
    auto at = At(key);
    const FieldInfo* field = info.FindField(key);
    if (!field) Fail(info.name + " has no field \"" + key + "\"");
    field->decode(*p.component, value, *this);
  }
}

GameObject& ObjectBuilder::ResolveObject(const Json& ref) {
  Expect(ref.is_object() && ref.contains("ref") && ref["ref"].is_string(), ref, "{\"ref\": \"<id or path>\"}", *this);
  for (const auto& [key, value] : ref.items())
    if (key != "ref" && key != "component") Fail("unknown member \"" + key + "\" of a reference");
  const auto key = ref["ref"].get<std::string>();
  if (auto it = byId_.find(key); it != byId_.end()) return *it->second;
  if (auto it = byPath_.find(key); it != byPath_.end()) return *it->second;
  auto at = At("ref");
  Fail("no object with id or path \"" + key + "\" in this file");
}

SpritePtr ObjectBuilder::FindSprite(const std::string& name) { return engine_.resources().FindSprite(name); }
AudioClipPtr ObjectBuilder::FindClip(const std::string& name) { return engine_.resources().FindClip(name); }
TemplatePtr ObjectBuilder::FindTemplate(const std::string& path) { return engine_.resources().LoadTemplate(path); }
const TypeRegistry& ObjectBuilder::registry() const { return engine_.registry(); }

}  // namespace sp
