#pragma once
#include <type_traits>

namespace sp {

class Component;

// Which per-frame hooks a component type overrides, so the frame loop calls only those.
enum HookBits : unsigned {
  kHookUpdate = 1u << 0,
  kHookLateUpdate = 1u << 1,
  kHookTimeline = 1u << 2,
};

template <class T>
constexpr unsigned HookMaskOf() {
  unsigned mask = 0;
  if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) mask |= kHookUpdate;
  if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) mask |= kHookLateUpdate;
  if constexpr (!std::is_same_v<decltype(&T::TimelineUpdate), void (Component::*)()>) mask |= kHookTimeline;
  return mask;
}

}  // namespace sp
