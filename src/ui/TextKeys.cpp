/*
 * Lists the localisation keys by hand, so a new key must be added here too.
 */
#include "ui/TextKeys.h"

namespace sp::textkey {

std::vector<std::string> All() {
  return {Level, TapToPlay, ChooseLevel, Music, Sound, Settings, RateUs, Continues, NoThanks, Wasted, Claim, YouAreHero};
}

}  // namespace sp::textkey
