/*
 * Asks Android whether a package can be launched and writes the answer to preferences as short
 * state words. The waiting routines take the package from the Giftpackage preference, so it must
 * be stored before the check's delay ends. An argument such as "com.a.b_50" is split at "_" into
 * package and coin count.
 */
#include "promotion/AppChecker.h"

#include <stdexcept>

#include "platform/android/AndroidDevice.h"
#include "platform/device/Culture.h"
#include "platform/engine/Engine.h"
#include "promotion/InstallCheckKeys.h"
#include "promotion/SplitField.h"

namespace sp {
namespace {

// The first part of a check argument; the whole text when it has no "_".
std::string PackageOf(const std::string& argument) { return std::string(*SplitField(argument, '_', 0)); }

}  // namespace

void AppChecker::Awake() {
  // GiftGame_ex is not cleared here, so the reset repeats at each waking while it holds "yes".
  if (engine().prefs().GetString(prefkey::GiftGame_ex) == "yes") engine().prefs().SetString(prefkey::GiftInstall, "nottried");
}

bool AppChecker::IsAppInstalled(const std::string& package) {
  // Outside the query's own catch: no activity here is a failure of the check, not a missing game.
  auto activity = AndroidDevice::Of(engine()).FindClass(kAndroidPlayerClass).GetStatic<JavaObjectRef>("currentActivity");
  if (!activity) throw JavaException("java.lang.NullPointerException: no current activity");
  auto packageManager = activity->Call<JavaObjectRef>("getPackageManager");
  if (!packageManager) throw JavaException("java.lang.NullPointerException: no package manager");
  engine().log().Info(" ********LaunchOtherApp ");
  try {
    // A null intent is the normal answer for a package that cannot be launched; only an exception
    // takes the path below.
    return packageManager->Call<JavaObjectRef>("getLaunchIntentForPackage", {package}) != nullptr;
  } catch (const JavaException& e) {
    engine().log().Info(std::string("exception") + e.what());
    return false;
  }
}

bool AppChecker::CheckGiftObj() { return IsAppInstalled(GiftGamePackage); }

void AppChecker::crossCheckExternal(const std::string& argument) {
  // Stored before the routine starts, because the routine gets no package of its own. The coin
  // part is not read here: the -1 below means a missing game is recorded as "nottried", not
  // "notdone".
  engine().prefs().SetString(prefkey::Giftpackage, PackageOf(argument));
  StartCoroutine(ExternalCheckAppinstalled(-1));
}

// The argument is taken by value so that the routine owns it across the wait; coinText is a view
// into that copy.
Routine AppChecker::CheckAppinstalledExternal(std::string argument) {
  co_await WaitForSeconds(1);
  // Both preferences are written before the coin count is tested, so a malformed argument still
  // replaces them although no check starts.
  engine().prefs().SetString(prefkey::GiftpackageExternal, argument);
  engine().prefs().SetString(prefkey::Giftpackage, PackageOf(argument));
  const auto coinText = SplitField(argument, '_', 1);
  if (!coinText) throw std::runtime_error("check argument \"" + argument + "\" has no coin count after \"_\"");
  const auto coins = Culture::Of(engine().device()).ParseInt(*coinText);
  if (!coins) throw std::runtime_error("check argument \"" + argument + "\": the coin count \"" + std::string(*coinText) +
                                       "\" is not a whole number");
  StartCoroutine(ExternalCheckAppinstalled(*coins));
}

Routine AppChecker::ExternalCheckAppinstalled(int coins) {
  co_await WaitForSeconds(0.5);
  const bool installed = StoredPackageInstalled();
  // For a missing game, 50 coins give "notdone", while 0 or -1 give "nottried".
  const char* state = installed ? "done" : coins > 0 ? "notdone" : "nottried";
  engine().prefs().SetString(prefkey::GiftInstallExternal, state);
}

Routine AppChecker::CheckAppinstalled(int /*ignored*/) {
  co_await WaitForSeconds(1);
  if (StoredPackageInstalled()) {
    engine().prefs().SetString(prefkey::Giftpackage, "done");
    engine().prefs().SetString(prefkey::GiftInstall, "done");
  } else {
    engine().prefs().SetString(prefkey::GiftInstall, "nottried");
  }
}

// The package stored when the wait ends, not when the check began: the last one stored wins.
bool AppChecker::StoredPackageInstalled() { return IsAppInstalled(engine().prefs().GetString(prefkey::Giftpackage)); }

// Only this entry can be called by name; the routines have to be started from C++.
void AppChecker::Reflect(TypeBuilder<AppChecker>& t) { t.Method("crossCheckExternal", &AppChecker::crossCheckExternal); }

}  // namespace sp
