/*
 * Reads a preference, with 0 as the fallback, and raises negatives to 0.
 */
#include "ui/StoredLevel.h"

namespace sp {

int StoredLevelIndex(const PreferenceStore& prefs, const char* key) {
  const int stored = prefs.GetInt(key, 0);
  return stored < 0 ? 0 : stored;
}

}  // namespace sp
