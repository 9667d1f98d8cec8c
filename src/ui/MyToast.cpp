/*
 * Shows Android toasts by carrying the text from the calling thread to the UI thread, and keeps
 * one copy of the component published. MyShowToastMethod drops the request off Android;
 * showToastOnUiThread gathers the activity and the text in a Request and posts showToast, which
 * makes and shows the toast through Java calls.
 */
#include "ui/MyToast.h"

#include "platform/android/AndroidDevice.h"
#include "platform/engine/Engine.h"

namespace sp {

void MyToast::Awake() { mee.Publish(this); }

// A dialog may carry its own copy (for its scene button); when that copy goes, the service stays
// reachable through another copy still standing.
void MyToast::OnDestroy() {
  // Destroying a copy that is not the published one must not change which one is.
  if (mee.get() != this) return;
  // Copies already marked for destruction are passed over, since publishing one would leave mee on
  // an object about to go.
  for (MyToast* other : engine().FindObjectsOfType<MyToast>())
    if (other != this && !other->gameObject().destroyRequested()) mee.Publish(other);
}

void MyToast::MyShowToastMethod(const std::string& _msg) {
  if (!AndroidDevice::Of(engine()).IsAndroid()) return;
  showToastOnUiThread(_msg);
}

void MyToast::showToastOnUiThread(const std::string& toastString) {
  AndroidDevice& device = AndroidDevice::Of(engine());
  try {
    Request request{device.FindClass(kAndroidPlayerClass).GetStatic<JavaObjectRef>("currentActivity"), toastString};
    if (!request.activity) throw JavaException("java.lang.NullPointerException: no current activity");
    // request is moved into the runnable within the next statement, so the call goes through this
    // separate reference.
    JavaObjectRef activity = request.activity;
    activity->Call("runOnUiThread", {JavaRunnable([&device, request = std::move(request)] { showToast(device, request); })});
  } catch (const JavaException& e) {
    engine().log().Error("MyToast: the toast \"" + toastString + "\" was not posted: " + e.what());
  }
}

void MyToast::showToast(AndroidDevice& device, const Request& request) {
  device.LogFromUiThread(LogLevel::Info, "Running on UI thread");
  const auto context = request.activity->Call<JavaObjectRef>("getApplicationContext");
  const auto text = device.FindClass("java.lang.String").New({request.text});
  const JavaClass toastClass = device.FindClass("android.widget.Toast");
  const int duration = toastClass.GetStatic<int>("LENGTH_SHORT");
  const auto toast = toastClass.CallStatic<JavaObjectRef>("makeText", {context, text, duration});
  // Reported as a Java exception, like the null activity above, instead of calling show through an
  // empty reference.
  if (!toast) throw JavaException("java.lang.NullPointerException: Toast.makeText returned null");
  toast->Call("show");
}

void MyToast::OpenScene(const std::string& _scn) { engine().LoadScene(_scn); }

void MyToast::Reflect(TypeBuilder<MyToast>& t) {
  t.Method("MyShowToastMethod", &MyToast::MyShowToastMethod)
      .Method("showToastOnUiThread", &MyToast::showToastOnUiThread)
      .Method("OpenScene", &MyToast::OpenScene);
  t.Published(mee);
}

}  // namespace sp
