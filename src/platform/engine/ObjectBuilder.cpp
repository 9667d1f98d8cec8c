/*
 * Builds a Prototype from a JSON scene or template, and copies prototypes into new object trees.
 * Building runs in passes: create all objects and components, number them, decode the fields, then
 * run the type checks. References can therefore point forward in the file. current_ tracks the
 * node being worked on, so that BasePath can place an error. Copying likewise creates the whole
 * tree first and then copies fields through a CloneMap, relying on both trees being numbered in
 * the same order.
 */
#include "platform/engine/ObjectBuilder.h"

#include <algorithm>
#include <set>

#include "platform/engine/Engine.h"
#include "platform/engine/FieldCodecs.h"

namespace sp {
namespace {
const std::set<std::string, std::less<>> kObjectKeys = {"name", "id", "active", "position", "rotation", "scale", "components", "children"};
}  // namespace

// Links the component as GameObject::AddComponentOfType does, but never wakes it; both building
// and copying use this.
Component& ObjectBuilder::AddNewComponent(GameObject& go, const TypeInfo& info) {
  auto c = info.create();
  c->owner_ = &go;
  c->type_ = &info;
  c->hooks_ = info.hooks;
  go.components_.push_back(std::move(c));
  return *go.components_.back();
}

ObjectBuilder::ObjectBuilder(Engine& engine, std::string file) : DecodeContext(std::move(file)), engine_(engine) {}

std::shared_ptr<Prototype> ObjectBuilder::BuildScene(const Json& document) {
  if (!document.is_object() || !document.contains("objects")) Fail("a scene is an object with \"objects\"");
  const Json& objects = document["objects"];
  topMember_ = ".objects";
  Expect(objects.is_array(), objects, "an array of objects", *this);
  // Nodes and pending fields point into the document, so it has to outlive the build.
  std::vector<const Json*> tops;
  for (const auto& o : objects) tops.push_back(&o);
  return Build(tops);
}

std::shared_ptr<Prototype> ObjectBuilder::BuildTemplate(const Json& document) {
  if (!document.is_object()) Fail("a template is one object");
  // A template's root is the document itself and adds nothing to an error path.
  topMember_.clear();
  return Build({&document});
}

// One builder serves one document: ids, names and nodes gathered here are not cleared afterwards.
std::shared_ptr<Prototype> ObjectBuilder::Build(const std::vector<const Json*>& tops) {
  prototype_ = std::make_shared<Prototype>();
  // Depth first in data order, as the objects appear in the file.
  std::vector<size_t> toCreate;
  // Pushed in reverse because the stack pops from the back. For roots A (with child A1) and B,
  // creation runs A, A1, B.
  for (size_t i = tops.size(); i-- > 0;) {
    nodes_.push_back({tops[i], kNone, i, nullptr});
    toCreate.push_back(nodes_.size() - 1);
  }
  while (!toCreate.empty()) {
    const size_t node = toCreate.back();
    toCreate.pop_back();
    CreateObject(node, toCreate);
  }
  // Numbering needs the complete tree, and ApplyFields looks up each component's number, so this
  // stands between the two.
  prototype_->Index();
  prototype_->components_.resize(prototype_->componentIndex_.size());
  ApplyFields();
  current_ = kNone;
  return std::move(prototype_);
}

// Climbs from current_ to its root and writes the chain in reverse. The first child of a scene's
// second object gives ".objects[1].children[0]"; in a template the first child gives
// ".children[0]".
std::string ObjectBuilder::BasePath() const {
  std::vector<const Node*> chain;
  for (size_t n = current_; n != kNone; n = nodes_[n].parent) chain.push_back(&nodes_[n]);
  std::string path;
  for (size_t i = chain.size(); i-- > 0;) {
    const Node& n = *chain[i];
    const bool top = n.parent == kNone;
    if (!top || !topMember_.empty()) path += (top ? topMember_ : std::string(".children")) + "[" + std::to_string(n.index) + "]";
  }
  return path;
}

void ObjectBuilder::CreateObject(size_t node, std::vector<size_t>& toCreate) {
  // Set before the first check, so a failure is reported at this object.
  current_ = node;
  const Json& j = *nodes_[node].data;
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
    // Paths are split at '/', so a name holding one could never be found by path.
    if (name.empty() || name.find('/') != std::string::npos) Fail("a name must be non-empty and hold no '/'");
  }
  auto owned = std::make_unique<GameObject>(engine_, name);
  GameObject& go = *owned;
  // Owned at once by its parent (or the prototype), so a failure below releases it.
  if (const size_t parent = nodes_[node].parent; parent != kNone) {
    go.parent_ = nodes_[parent].object;
    go.parent_->children_.push_back(std::move(owned));
  } else {
    prototype_->roots_.push_back(std::move(owned));
  }
  // Children are created later and find their parent through this entry. Nodes are addressed by
  // index because nodes_ may reallocate as it grows.
  nodes_[node].object = &go;
  if (j.contains("active")) {
    auto at = At("active");
    DecodeField(j["active"], go.activeSelf_, *this);
  }
  Vector3 v;
  if (j.contains("position")) {
    auto at = At("position");
    DecodeField(j["position"], v, *this);
    go.transform().SetLocalPosition(v);
  }
  if (j.contains("rotation")) {
    auto at = At("rotation");
    DecodeField(j["rotation"], v, *this);
    go.transform().SetLocalEulerAngles(v);
  }
  if (j.contains("scale")) {
    auto at = At("scale");
    DecodeField(j["scale"], v, *this);
    go.transform().SetLocalScale(v);
  }
  if (j.contains("id")) {
    auto at = At("id");
    std::string id;
    DecodeField(j["id"], id, *this);
    // Ids share one namespace across the whole file, at every depth; emplace leaves the first
    // holder in place and reports the clash.
    if (!byId_.emplace(id, &go).second) Fail("duplicate id \"" + id + "\"");
  }
  if (j.contains("components")) CreateComponents(go, j["components"], node);
  if (j.contains("children")) {
    auto at = At("children");
    const Json& list = j["children"];
    Expect(list.is_array(), list, "an array of objects", *this);
    // Reversed so that the first child is popped first, and its whole subtree is created before
    // the second child.
    for (size_t i = list.size(); i-- > 0;) {
      nodes_.push_back({&list[i], node, i, nullptr});
      toCreate.push_back(nodes_.size() - 1);
    }
  }
}

void ObjectBuilder::CreateComponents(GameObject& go, const Json& list, size_t node) {
  auto at = At("components");
  Expect(list.is_array(), list, "an array of components", *this);
  for (size_t i = 0; i < list.size(); ++i) {
    auto item = At(i);
    const Json& cj = list[i];
    Expect(cj.is_object(), cj, "an object", *this);
    auto typeAt = At("type");
    if (!cj.contains("type") || !cj["type"].is_string()) Fail("every component needs a type");
    const auto& typeName = cj["type"].get_ref<const std::string&>();
    const TypeInfo* info = registry().Find(typeName);
    if (!info) Fail("unknown component type \"" + typeName + "\"");
    // Only the type is read now. The other members wait until every object exists, since they may
    // refer to objects further down the file.
    pending_.push_back({&AddNewComponent(go, *info), &cj, node, i});
  }
}

void ObjectBuilder::ApplyFields() {
  for (const auto& p : pending_) {
    // Stored under the number given by Index, which is how Copy later pairs an original with its
    // new component.
    auto& entry = prototype_->components_[prototype_->componentIndex_.at(p.component)];
    entry.original = p.component;
    entry.fields = ApplyFieldsOf(p);
  }
  // After every field of the file: a check may look at the objects and components that refer to.
  for (const auto& p : pending_) {
    const TypeInfo& info = p.component->type();
    if (!info.check) continue;
    // The earlier loop left current_ at the last component's node, so it is set again for the
    // error path.
    current_ = p.node;
    auto list = At("components");
    auto item = At(p.index);
    if (const std::string problem = info.check(*p.component); !problem.empty()) Fail(problem);
  }
  pending_.clear();
}

// Decodes one component's members and returns the fields the data set, in order of first
// appearance. Copy transfers just these; the rest keep what the type's create gives a new
// component.
std::vector<const FieldInfo*> ObjectBuilder::ApplyFieldsOf(const PendingFields& p) {
  current_ = p.node;
  auto list = At("components");
  auto item = At(p.index);
  const TypeInfo& info = p.component->type();
  std::vector<const FieldInfo*> set;
  for (const auto& [key, value] : p.data->items()) {
    if (key == "type") continue;
    auto at = At(key);
    const FieldInfo* field = info.FindField(key);
    if (!field) Fail(info.name + " has no field \"" + key + "\"");
    // Checked before decoding because a reference codec accepts null as an empty reference.
    if (field->required && value.is_null()) Fail(info.name + " needs \"" + key + "\"; it cannot be null");
    field->decode(*p.component, value, *this);
    // A member written twice in the file was read once; its value is the last one.
    if (std::find(set.begin(), set.end(), field) == set.end()) set.push_back(field);
  }
  // The member scope has ended by now, so a missing field is reported at the component itself.
  // Fields are compared by address, which relies on FindField returning entries of info.fields.
  for (const FieldInfo& field : info.fields)
    if (field.required && std::find(set.begin(), set.end(), &field) == set.end())
      Fail(info.name + " needs its field \"" + field.name + "\"");
  return set;
}

// Ids win over paths: if one object has the id "Door" and another root is named "Door", the
// reference means the first. A "component" member is allowed but not used here.
GameObject& ObjectBuilder::ResolveObject(const Json& ref) {
  Expect(ref.is_object() && ref.contains("ref") && ref["ref"].is_string(), ref, "{\"ref\": \"<id or path>\"}", *this);
  for (const auto& [key, value] : ref.items())
    if (key != "ref" && key != "component") Fail("unknown member \"" + key + "\" of a reference");
  const auto& key = ref["ref"].get_ref<const std::string&>();
  if (auto it = byId_.find(key); it != byId_.end()) return *it->second;
  if (GameObject* go = FindByPath(key)) return *go;
  auto at = At("ref");
  Fail("no object with id or path \"" + key + "\" in this file");
}

// "Root/Child": the first object in data order at that path.
GameObject* ObjectBuilder::FindByPath(std::string_view path) {
  // Built at the first path lookup. Fields are decoded after all objects exist, so the index is
  // complete and needs no updating.
  if (byName_.empty()) IndexNames(prototype_->roots_);
  return FindUnder(nullptr, path);
}

void ObjectBuilder::IndexNames(const std::vector<std::unique_ptr<GameObject>>& siblings) {
  for (const auto& go : siblings) {
    // Keyed by parent and name, with a null parent for roots; same-named siblings share a list in
    // data order.
    byName_[{go->parent_, go->name_}].push_back(go.get());
    IndexNames(go->children_);
  }
}

// Same-named siblings are tried in data order; the first whose subtree holds the rest wins.
GameObject* ObjectBuilder::FindUnder(const GameObject* parent, std::string_view rest) const {
  // Without a slash, substr takes all of rest, which is then the last segment. For "A/B" with two
  // roots named A, of which only the second has a B, the first A yields null and the search moves
  // on to the second.
  const size_t slash = rest.find('/');
  auto it = byName_.find({parent, rest.substr(0, slash)});
  if (it == byName_.end()) return nullptr;
  for (GameObject* go : it->second) {
    if (slash == std::string_view::npos) return go;
    if (GameObject* found = FindUnder(go, rest.substr(slash + 1))) return found;
  }
  return nullptr;
}

std::vector<std::unique_ptr<GameObject>> ObjectBuilder::Copy(Engine& engine, const Prototype& prototype) {
  CloneMap map(prototype);
  std::vector<std::unique_ptr<GameObject>> roots;
  for (const auto& r : prototype.roots_) roots.push_back(CopyTree(engine, *r, nullptr, map));
  // A separate pass after all trees are copied, because a reference may lead to a component in a
  // later root. Index i means the same component on both sides.
  for (size_t i = 0; i < prototype.components_.size(); ++i) {
    const auto& entry = prototype.components_[i];
    for (const FieldInfo* field : entry.fields) field->copy(*entry.original, *map.components_[i], map);
  }
  return roots;
}

// In the order Prototype::Index numbers them: the object, its components, then its children.
std::unique_ptr<GameObject> ObjectBuilder::CopyTree(Engine& engine, const GameObject& original, GameObject* parent, CloneMap& map) {
  auto go = std::make_unique<GameObject>(engine, original.name_);
  // The counters advance in visiting order, so changing the order of the steps here would pair
  // originals with the wrong copies.
  map.objects_[map.nextObject_++] = go.get();
  go->parent_ = parent;
  // Just the object's own flag is copied. The new object is neither live nor active in the
  // hierarchy, so no component wakes during the copy.
  go->activeSelf_ = original.activeSelf_;
  const Transform& t = original.transform();
  go->transform().SetLocalPosition(t.localPosition());
  go->transform().SetLocalEulerAngles(t.localEulerAngles());
  go->transform().SetLocalScale(t.localScale());
  // Created fresh from the type; field values follow in Copy once the map is full.
  for (const auto& c : original.components_) map.components_[map.nextComponent_++] = &AddNewComponent(*go, c->type());
  for (const auto& child : original.children_) go->children_.push_back(CopyTree(engine, *child, go.get(), map));
  return go;
}

SpritePtr ObjectBuilder::FindSprite(const std::string& name) { return engine_.resources().FindSprite(name); }
AudioClipPtr ObjectBuilder::FindClip(const std::string& name) { return engine_.resources().FindClip(name); }
// Goes through the engine's resources, so a field of one file can bring in another template while
// this one is being built.
TemplatePtr ObjectBuilder::FindTemplate(const std::string& path) { return engine_.resources().LoadTemplate(path); }
const TypeRegistry& ObjectBuilder::registry() const { return engine_.registry(); }

}  // namespace sp
