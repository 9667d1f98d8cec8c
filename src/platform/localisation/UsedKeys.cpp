/*
 * Walks the JSON tree of a scene or template and collects the text keys it asks for, each with the
 * path where it stands. ObjectKeys recurses through the objects and hands their component lists to
 * ComponentKeys, which picks out labels and timelines. Parts of an unexpected shape are passed
 * over, but a label without a Text throws. One output vector is passed down the whole recursion,
 * which keeps the document order.
 */
#include "platform/localisation/UsedKeys.h"

#include <algorithm>

#include "platform/engine/DataError.h"

namespace sp {
namespace {
bool IsType(const Json& component, const char* type) {
  // The order of the tests matters: indexing a const Json needs an object that has the key.
  return component.is_object() && component.contains("type") && component["type"] == type;
}

// Keys of wrong JSON types are left to the scene loader, which reports them on its own.
void AddIfText(const Json& holder, const std::string& path, std::vector<KeyUse>& out) {
  if (holder.is_object() && holder.contains("key") && holder["key"].is_string())
    out.push_back({holder["key"].get<std::string>(), path + ".key"});
}

void CaptionKeys(const Json& player, const std::string& path, std::vector<KeyUse>& out) {
  if (!player.contains("captionTracks") || !player["captionTracks"].is_array()) return;
  const Json& tracks = player["captionTracks"];
  for (size_t t = 0; t < tracks.size(); ++t) {
    if (!tracks[t].is_object() || !tracks[t].contains("captions") || !tracks[t]["captions"].is_array()) continue;
    const Json& captions = tracks[t]["captions"];
    // The path grows with the descent, giving for instance
    // "$.objects[0].components[2].captionTracks[1].captions[0].key" for the first caption of the
    // second track.
    const std::string at = path + ".captionTracks[" + std::to_string(t) + "].captions";
    for (size_t c = 0; c < captions.size(); ++c) AddIfText(captions[c], at + "[" + std::to_string(c) + "]", out);
  }
}

void ComponentKeys(const Json& components, const std::string& path, const std::string& file, std::vector<KeyUse>& out) {
  // Looked up over the whole list beforehand, because the Text may come after the label that needs
  // it.
  const bool hasText = std::any_of(components.begin(), components.end(), [](const Json& c) { return IsType(c, "Text"); });
  for (size_t i = 0; i < components.size(); ++i) {
    const Json& c = components[i];
    const std::string at = path + "[" + std::to_string(i) + "]";
    if (IsType(c, "LocalizedText")) {
      if (!hasText) throw DataError(file, at, "a LocalizedText needs a Text on the same object");
      AddIfText(c, at, out);
    } else if (IsType(c, "TimelinePlayer")) {
      CaptionKeys(c, at, out);
    }
  }
}

void ObjectKeys(const Json& object, const std::string& path, const std::string& file, std::vector<KeyUse>& out) {
  if (!object.is_object()) return;
  // An object's own components come before its children, so a parent's keys precede those of its
  // subtree.
  if (object.contains("components") && object["components"].is_array())
    ComponentKeys(object["components"], path + ".components", file, out);
  if (object.contains("children") && object["children"].is_array()) {
    const Json& children = object["children"];
    for (size_t i = 0; i < children.size(); ++i)
      ObjectKeys(children[i], path + ".children[" + std::to_string(i) + "]", file, out);
  }
}
}  // namespace

std::vector<KeyUse> UsedKeys(const Json& doc, DataKind kind, const std::string& file) {
  // A key used in two places gets two entries, so each place can be reported by its own path.
  std::vector<KeyUse> out;
  // A template's root is itself an object, so its first child is "$.children[0]"; a scene's roots
  // sit in an array. A scene without that array yields an empty list.
  if (kind == DataKind::Template) {
    ObjectKeys(doc, "$", file, out);
  } else if (doc.is_object() && doc.contains("objects") && doc["objects"].is_array()) {
    const Json& objects = doc["objects"];
    for (size_t i = 0; i < objects.size(); ++i) ObjectKeys(objects[i], "$.objects[" + std::to_string(i) + "]", file, out);
  }
  return out;
}

}  // namespace sp
