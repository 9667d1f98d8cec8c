/*
 * Registers the two placement values under names; both bind straight to public members, with no
 * setter.
 */
#include "platform/ui/RectTransform.h"

#include "platform/engine/FieldCodecs.h"

namespace sp {

void RectTransform::Reflect(TypeBuilder<RectTransform>& t) {
  t.Field("anchoredPosition", &RectTransform::anchoredPosition).Field("sizeDelta", &RectTransform::sizeDelta);
}

}  // namespace sp
