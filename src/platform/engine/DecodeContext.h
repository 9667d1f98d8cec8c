#pragma once
#include <string>
#include <vector>

#include "platform/engine/Assets.h"
#include "platform/engine/DataError.h"
#include "platform/engine/Json.h"

namespace sp {

class GameObject;
class TypeRegistry;

// What a field decoder can ask of the document being loaded: where it is (for messages), the objects
// of the same document, the asset catalogue and the templates.
class DecodeContext {
 public:
  explicit DecodeContext(std::string file) : file_(std::move(file)) {}
  virtual ~DecodeContext() = default;

  [[noreturn]] void Fail(const std::string& message) const { throw DataError(file_, PathText(), message); }
  std::string PathText() const;
  const std::string& file() const { return file_; }

 protected:
  // Where the steps below start, made only for a message: "" is the document's root.
  virtual std::string BasePath() const { return {}; }

 public:
  // Pushes one step of the JSON path for the life of the scope.
  class Scope {
   public:
    Scope(DecodeContext& ctx, std::string step) : ctx_(ctx) { ctx_.path_.push_back(std::move(step)); }
    ~Scope() { ctx_.path_.pop_back(); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    DecodeContext& ctx_;
  };
  Scope At(const std::string& key) { return Scope(*this, "." + key); }
  Scope At(size_t index) { return Scope(*this, "[" + std::to_string(index) + "]"); }

  // {"ref": "<id or path>"} to an object of this document; fails on anything else.
  virtual GameObject& ResolveObject(const Json& ref) = 0;
  virtual SpritePtr FindSprite(const std::string& name) = 0;
  virtual AudioClipPtr FindClip(const std::string& name) = 0;
  virtual TemplatePtr FindTemplate(const std::string& path) = 0;
  virtual const TypeRegistry& registry() const = 0;

 private:
  std::string file_;
  std::vector<std::string> path_;
};

}  // namespace sp
