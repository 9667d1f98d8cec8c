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
  // A copy (a player built from a decoded prototype) takes the items; an assignment counts as an
  // edit, so a player that had prepared the old content prepares again.
  TimelineList(const TimelineList& other) : items_(other.items_) {}
  TimelineList& operator=(const TimelineList& other) {
    if (this != &other) Assign(other.items_);
    return *this;
  }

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
  template <class F>
  void EditAll(F&& edit) {
    ++version_;
    for (T& item : items_) edit(item);
  }

 private:
  std::vector<T> items_;
  uint64_t version_ = 0;
};

template <class T>
struct FieldCodec<TimelineList<T>> {
  static constexpr bool kPlain = PlainField<T>;
  static void Remap(TimelineList<T>& list, const CloneMap& map) {
    list.EditAll([&](T& item) { RemapRefs(item, map); });
  }
  static void Decode(const Json& j, TimelineList<T>& out, DecodeContext& ctx) {
    std::vector<T> items;
    DecodeField(j, items, ctx);
    out.Assign(std::move(items));
  }
};

}  // namespace sp
