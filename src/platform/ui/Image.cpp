/*
 * Holds an image's sprite, colour and enabled flag, and traces each change made through the
 * setters. Setting an equal value returns early and writes no line.
 */
#include "platform/ui/Image.h"

#include <cstdio>

#include "platform/engine/Engine.h"
#include "platform/engine/FieldCodecs.h"

namespace sp {

void Image::SetSprite(SpritePtr sprite) {
  if (sprite == sprite_) return;
  sprite_ = std::move(sprite);
  // Reads the member, as the argument has been moved from; a null sprite is traced as "none".
  engine().TraceUi("sprite " + gameObject().Path() + " " + (sprite_ ? sprite_->name : std::string("none")));
}

void Image::SetColor(Color color) {
  if (color == color_) return;
  color_ = color;
  TraceColor();
}

// Separate from SetColor so that a fade can set many untraced values and write one line at its
// end.
void Image::TraceColor() const {
  char buf[80];
  std::snprintf(buf, sizeof buf, " %.3g %.3g %.3g %.3g", color_.r, color_.g, color_.b, color_.a);
  engine().TraceUi("color " + gameObject().Path() + buf);
}

void Image::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  engine().TraceUi("image " + gameObject().Path() + (enabled ? " enabled" : " disabled"));
}

void Image::Reflect(TypeBuilder<Image>& t) {
  t.Field("sprite", &Image::sprite_).Field("color", &Image::color_).Field("enabled", &Image::enabled_);
}

}  // namespace sp
