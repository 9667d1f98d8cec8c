#pragma once
#include "platform/engine/Assets.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/TypeRegistry.h"

namespace sp {

// A picture on screen: a sprite tinted by a colour with alpha; drawn only while enabled.
class Image : public Component {
 public:
  const SpritePtr& sprite() const { return sprite_; }
  Color color() const { return color_; }
  bool enabled() const { return enabled_; }
  // Each traced as "ui sprite|color|image <path> ...", only when the value changes.
  void SetSprite(SpritePtr sprite);
  void SetColor(Color color);
  void SetEnabled(bool enabled);
  // For animations, which set a value every frame and trace only where a step ends.
  void SetColorUntraced(Color color) { color_ = color; }
  void TraceColor() const;

  static void Reflect(TypeBuilder<Image>& t);

 private:
  SpritePtr sprite_;
  Color color_;
  bool enabled_ = true;
};

}  // namespace sp
