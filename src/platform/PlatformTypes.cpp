/*
 * Ties each component class to the text name by which data and calls find it; the names are plain
 * strings, so renaming a class in code leaves its registered name as it was.
 */
#include "platform/PlatformTypes.h"

#include "platform/audio/AudioSource.h"
#include "platform/localisation/LocalizedText.h"
#include "platform/timeline/TimelinePlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace sp {

void RegisterPlatformTypes(TypeRegistry& registry) {
  registry.Add<RectTransform>("RectTransform");
  registry.Add<Text>("Text");
  registry.Add<Image>("Image");
  registry.Add<Button>("Button");
  registry.Add<AudioSource>("AudioSource");
  registry.Add<TimelinePlayer>("TimelinePlayer");
  registry.Add<LocalizedText>("LocalizedText");
}

}  // namespace sp
