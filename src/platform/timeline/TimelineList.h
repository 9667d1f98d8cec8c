#pragma once
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/engine/FieldCodecs.h"

namespace sp {

// One list of a timeline player's content (its markers or a kind of track). Read it freely; every
// edit goes through here and bumps the list's version, so the player prepares again (order,
// cursors, end) before it next plays, whatever the edit was.
template <class T>
class TimelineList {
 public:
  TimelineList() = default;
  // Not copied or assigned: a copy would carry the version of other content.
  TimelineList(const TimelineList&) = delete;
  TimelineList& operator=(const TimelineList&) = delete;

  size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  const T& operator[](size_t i) const { return items_[i]; }
  auto begin() const { return items_.cbegin(); }
  auto end() const { return items_.cend(); }
  uint64_t version() const { return version_; }

  void Assign(std::vector<T> items) {
    items_ = std::move(items);
    ++version_;
  }
  void Add(T item) {
    items_.push_back(std::move(item));
    ++version_;
  }
  void Remove(size_t i) {
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
    ++version_;
  }
  // Changes item i in place: `edit(T&)`.
  template <class F>
  void Edit(size_t i, F&& edit) {
    ++version_;
    std::forward<F>(edit)(items_.at(i));
  }

 private:
  std::vector<T> items_;
  uint64_t version_ = 0;
};

template <class T>
struct FieldCodec<TimelineList<T>> {
  static void Decode(const Json& j, TimelineList<T>& out, DecodeContext& ctx) {
    std::vector<T> items;
    DecodeField(j, items, ctx);
    out.Assign(std::move(items));
  }
};

}  // namespace sp
