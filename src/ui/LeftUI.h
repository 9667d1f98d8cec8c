#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/FieldCodecs.h"
#include "platform/engine/Published.h"
#include "platform/ui/Text.h"

namespace sp {

// The in-level coin counter. It shows what level play hands it and keeps no count of its own.
class LeftUI : public Component {
 public:
  static inline Published<LeftUI> instance{"LeftUI.instance"};

  Ref<Text> GoldTxt;

  void Awake() override;
  void UpdateUICoin(int coin);

  static void Reflect(TypeBuilder<LeftUI>& t);
};

}  // namespace sp
