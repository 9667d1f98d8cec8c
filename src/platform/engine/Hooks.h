#pragma once
#include <array>
#include <cstddef>
#include <type_traits>

namespace sp {

class Component;

// The stages of a frame that run every frame, in this order (after the scene load, the clock and
// the starts; before the front end draws and destruction). Each stage runs the systems registered
// in it (Engine::AddStageSystem), then the hooks of the components that take part in it.
enum class FrameStage : unsigned {
  Input,       // queued input, then jobs posted to the main thread
  Update,      // Component::Update
  Routines,    // due deferred calls and routines
  Tweens,      // the tween system
  Timelines,   // timeline players
  LateUpdate,  // Component::LateUpdate
  EndOfFrame,  // routines waiting for the end of the frame
};
inline constexpr std::array<FrameStage, 7> kFrameStages = {
    FrameStage::Input,     FrameStage::Update,     FrameStage::Routines,  FrameStage::Tweens,
    FrameStage::Timelines, FrameStage::LateUpdate, FrameStage::EndOfFrame};
inline constexpr size_t kFrameStageCount = kFrameStages.size();

constexpr unsigned StageBit(FrameStage s) { return 1u << static_cast<unsigned>(s); }

// Which stages a component type takes part in, worked out when the type is registered, so the
// frame loop calls only those. Update and LateUpdate are found by override; any other stage is
// declared by the type as `static constexpr unsigned kOwnStages = StageBit(...)` together with an
// override of Component::StageUpdate(FrameStage).
template <class T>
constexpr unsigned HookMaskOf() {
  unsigned mask = 0;
  if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) mask |= StageBit(FrameStage::Update);
  if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) mask |= StageBit(FrameStage::LateUpdate);
  constexpr bool overridesStage = !std::is_same_v<decltype(&T::StageUpdate), void (Component::*)(FrameStage)>;
  if constexpr (requires { T::kOwnStages; }) {
    static_assert(overridesStage, "a type with kOwnStages overrides StageUpdate");
    static_assert((T::kOwnStages & (StageBit(FrameStage::Update) | StageBit(FrameStage::LateUpdate))) == 0,
                  "Update and LateUpdate are found by override, not declared");
    mask |= T::kOwnStages;
  } else {
    static_assert(!overridesStage, "a type overriding StageUpdate declares its stages in kOwnStages");
  }
  return mask;
}

}  // namespace sp
