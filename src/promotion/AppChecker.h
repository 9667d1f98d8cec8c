#pragma once
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"

namespace sp {

// Finds out whether the promoted game is installed, by asking Android's package manager for its
// launch intent, and records the outcome in the install-check states. The checks are public for
// whatever outside the game's own code wants them; the game itself only runs the reset on waking.
class AppChecker : public Component {
 public:
  static inline const std::string GiftGamePackage = "com.tavorin.velmordash3";
  static inline const std::string GiftGameName = "Velmor Dash 3";

  void Awake() override;

  // True when `package` can be launched. Throws when there is no activity or package manager to
  // ask (off Android); a failure of the query itself counts as not installed.
  bool IsAppInstalled(const std::string& package);
  bool CheckGiftObj();
  // A check argument is "<package>_<coins>": stores the package, then checks it after 0.5 s.
  void crossCheckExternal(const std::string& argument);

  // Waiting routines: nothing happens until the receiver starts one (StartCoroutine).
  Routine CheckAppinstalledExternal(std::string argument);  // 1 s, then the 0.5 s check
  Routine ExternalCheckAppinstalled(int coins);             // 0.5 s, then GiftInstallExternal
  Routine CheckAppinstalled(int ignored);                   // 1 s, then GiftInstall

  static void Reflect(TypeBuilder<AppChecker>& t);

 private:
  bool StoredPackageInstalled();
};

}  // namespace sp
