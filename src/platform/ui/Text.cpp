/*
 * Holds the label's string and traces a change after storing it; the reflected field binds to
 * text_ directly, bypassing SetText and its trace.
 */
#include "platform/ui/Text.h"

#include "platform/engine/Engine.h"
#include "platform/engine/FieldCodecs.h"

namespace sp {

void Text::SetText(const std::string& value) {
  if (value == text_) return;
  text_ = value;
  engine().TraceUi("text " + gameObject().Path() + " \"" + text_ + "\"");
}

void Text::Reflect(TypeBuilder<Text>& t) { t.Field("text", &Text::text_); }

}  // namespace sp
