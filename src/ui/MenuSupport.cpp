/*
 * Gives menus writes to labels and images that tolerate a missing target: each helper resolves its
 * Ref at the time of the call, and an empty one goes to ReportGone, which logs the component's
 * description with the field name.
 */
#include "ui/MenuSupport.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Published.h"
#include "ui/AudioManager.h"

namespace sp {
void ReportGone(const Component& who, const char* field) {
  who.engine().log().Error(who.Describe() + ": its " + field + " is gone");
}

void SetLabel(const Component& who, const Ref<Text>& label, const char* field, const std::string& text) {
  if (Text* t = label.get())
    t->SetText(text);
  else
    ReportGone(who, field);
}

void ShowSprite(const Component& who, const Ref<Image>& image, const char* field, const SpritePtr& sprite) {
  if (Image* i = image.get())
    i->SetSprite(sprite);
  else
    ReportGone(who, field);
}

void PlayClickCue(const Component& who) {
  With(who, AudioManager::instance, [](AudioManager& a) { a.PlayClick(); });
}

}  // namespace sp
