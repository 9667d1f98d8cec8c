/*
 * Binds the string names of the branch-frame fields to their members, for one record and the list.
 */
#include "level/SingleLevel.h"

namespace sp {

void TimeRange::Reflect(RecordBuilder<TimeRange>& r) {
  r.Field("successScene", &TimeRange::successScene).Field("failScene", &TimeRange::failScene).Field("retrieve", &TimeRange::retrieve);
}

void SingleLevel::Reflect(TypeBuilder<SingleLevel>& t) { t.Field("sceneTimeRange", &SingleLevel::sceneTimeRange); }

}  // namespace sp
