#include "platform/engine/DataFile.h"

#include <fstream>
#include <utility>
#include <vector>

#include "platform/engine/DataError.h"

namespace sp {
namespace fs = std::filesystem;

namespace {
[[noreturn]] void FailTooLarge(const std::string& file) {
  throw DataError(file, "$", "larger than the bound of " + std::to_string(kMaxDataFileBytes) + " bytes for a data file");
}
}  // namespace

std::string ReadDataText(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw DataError(file, "$", "cannot be read");
  // Read in chunks and stop past the bound, so a huge or endless file costs no more than that.
  std::string text;
  char chunk[1 << 16];
  while (text.size() <= kMaxDataFileBytes && in.read(chunk, sizeof chunk).gcount() > 0)
    text.append(chunk, static_cast<size_t>(in.gcount()));
  if (in.bad()) throw DataError(file, "$", "cannot be read");
  if (text.size() > kMaxDataFileBytes) FailTooLarge(file);
  return text;
}

namespace {
// Builds the document from the parser's events, keeping members in document order (the last of
// two same-named members wins, at the place of the first) and knowing where it is for messages.
class DocumentBuilder {
 public:
  explicit DocumentBuilder(const std::string& file) : file_(file) {}
  Json Take() { return std::move(result_); }

  bool null() { return Put(Json()); }
  bool boolean(bool v) { return Put(Json(v)); }
  bool number_integer(Json::number_integer_t v) { return Put(Json(v)); }
  bool number_unsigned(Json::number_unsigned_t v) { return Put(Json(v)); }
  bool number_float(Json::number_float_t v, const std::string&) { return Put(Json(v)); }
  bool string(std::string& v) { return Put(Json(std::move(v))); }
  bool binary(Json::binary_t&) { return Put(Json()); }  // not produced by the text parser
  bool start_object(std::size_t) { return Open(true); }
  bool key(std::string& k) {
    frames_.back().key = std::move(k);
    return true;
  }
  bool end_object() { return Close(); }
  bool start_array(std::size_t) { return Open(false); }
  bool end_array() { return Close(); }
  bool parse_error(std::size_t, const std::string& token, const nlohmann::detail::exception& e) {
    // nlohmann reports a number too large for a double (1e400) as out_of_range 406.
    if (dynamic_cast<const nlohmann::detail::out_of_range*>(&e))
      throw DataError(file_, PathText(), "number out of range: " + token);
    throw DataError(file_, "$", std::string("not JSON: ") + e.what());
  }

 private:
  struct Frame {
    bool object;
    Json::array_t items;
    // Gathered first and moved into the object at its end: an ordered object's members have const
    // keys, so growing it member by member would copy every key again.
    std::vector<std::pair<std::string, Json>> members;
    std::string key;  // of the member being read
  };

  bool Open(bool object) {
    if (frames_.size() >= kMaxDataDepth)
      throw DataError(file_, PathText(), "nested deeper than " + std::to_string(kMaxDataDepth) + " levels of arrays and objects");
    frames_.push_back({object, {}, {}, {}});
    return true;
  }
  bool Close() {
    Frame& f = frames_.back();
    Json done;
    if (f.object) {
      done = Json::object();
      auto& members = done.get_ref<Json::object_t&>();
      members.reserve(f.members.size());
      for (auto& [k, v] : f.members) {
        auto [it, added] = members.emplace(std::move(k), Json());
        it->second = std::move(v);
        (void)added;
      }
    } else {
      done = Json(std::move(f.items));
    }
    frames_.pop_back();
    return Put(std::move(done));
  }
  bool Put(Json&& v) {
    if (frames_.empty()) {
      result_ = std::move(v);
      return true;
    }
    Frame& f = frames_.back();
    if (f.object)
      f.members.emplace_back(std::move(f.key), std::move(v));
    else
      f.items.push_back(std::move(v));
    return true;
  }
  // The json-path of the value being read.
  std::string PathText() const {
    std::string path = "$";
    for (const Frame& f : frames_)
      path += f.object ? "." + f.key : "[" + std::to_string(f.items.size()) + "]";
    return path;
  }

  const std::string& file_;
  std::vector<Frame> frames_;
  Json result_;
};
}  // namespace

Json ParseDataText(const std::string& text, const std::string& file) {
  if (text.size() > kMaxDataFileBytes) FailTooLarge(file);
  DocumentBuilder builder(file);
  try {
    Json::sax_parse(text, &builder);
  } catch (const DataError&) {
    throw;
  } catch (const std::exception& e) {
    throw DataError(file, "$", std::string("not JSON: ") + e.what());
  }
  return builder.Take();
}

Json ReadDataFile(const std::string& file) { return ParseDataText(ReadDataText(file), file); }

fs::path ResolveInside(const fs::path& root, const std::string& relative) {
  std::error_code ec;
  const fs::path base = fs::weakly_canonical(root, ec);
  if (ec) return {};
  const fs::path resolved = fs::weakly_canonical(root / relative, ec);
  if (ec) return {};
  const fs::path inside = resolved.lexically_relative(base);
  if (inside.empty() || inside == "." || *inside.begin() == "..") return {};
  return resolved;
}

}  // namespace sp
