#pragma once
#include <string>

#include "platform/engine/Assets.h"
#include "platform/engine/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace sp {

// What the menus do to their scene's labels and pictures. A label or picture that is gone is
// logged against `who` and skipped, so a broken panel shows less but never stops the game.
void SetLabel(const Component& who, const Ref<Text>& label, const char* field, const std::string& text);
void ShowSprite(const Component& who, const Ref<Image>& image, const char* field, const SpritePtr& sprite);
// Logs that `who`'s `field` no longer names anything.
void ReportGone(const Component& who, const char* field);
// The click cue of a menu button.
void PlayClickCue(const Component& who);

}  // namespace sp
