#pragma once
#include "platform/prefs/PreferenceStore.h"

namespace sp {

// A level index kept under "CurrentLevel" or "UnlockLevel". A value of another kind, or a negative
// one (neither can come from the game itself), reads as 0, the first level.
int StoredLevelIndex(const PreferenceStore& prefs, const char* key);

}  // namespace sp
