/*
 * Ties a label's enabled time to its registration with the service, and writes the looked-up text
 * into the Text beside it.
 */
#include "platform/localisation/LocalizedText.h"

#include "platform/engine/Engine.h"
#include "platform/engine/FieldCodecs.h"
#include "platform/localisation/Localisation.h"
#include "platform/ui/Text.h"

namespace sp {

void LocalizedText::OnEnable() {
  if (Localisation* service = engine().localisation()) service->Manage(*this);
  // Runs without a service too: the label is then unregistered, and Localise falls back to the
  // key.
  Renew();
}

void LocalizedText::OnDisable() {
  if (Localisation* service = engine().localisation()) service->Release(*this);
}

void LocalizedText::Renew() {
  Text* label = GetComponent<Text>();
  if (!label) {
    engine().log().Error(Describe() + ": no Text on its object");
    return;
  }
  label->SetText(Localise(*this, key));
}

void LocalizedText::Reflect(TypeBuilder<LocalizedText>& t) { t.Field("key", &LocalizedText::key); }

}  // namespace sp
