/*
 * Builds the Java classes of the emulated device as tables of named closures. Game code starts
 * from a static field, a static method or a constructor and gets objects whose methods are
 * closures too, so state such as a text or a package list lives in what they capture. Calls that
 * need the device go through Reach to the runtime. Bad arguments and failed lookups surface as
 * JavaException with a Java-style message.
 */
#include "platform/android/AndroidClasses.h"

namespace sp {
namespace {

using Runtime = std::weak_ptr<AndroidRuntime>;

// The strong pointer returned keeps the runtime alive for the length of the call made through it;
// the objects themselves hold it weakly and so never prolong its life.
std::shared_ptr<AndroidRuntime> Reach(const Runtime& runtime) {
  auto r = runtime.lock();
  if (!r) throw JavaException("java.lang.IllegalStateException: the device has shut down");
  return r;
}

// Must run before args is indexed, since a short list would otherwise be read past its end. Two
// arguments to makeText give "java.lang.NoSuchMethodError: Toast.makeText takes 3 arguments".
void ExpectArgs(const JavaArgs& args, size_t n, const std::string& method) {
  if (args.size() != n) throw JavaException("java.lang.NoSuchMethodError: " + method + " takes " + std::to_string(n) + " arguments");
}

JavaObjectRef NotNull(const JavaValue& v, const std::string& what) {
  // A value that holds no object reference, the void value included, fails here as a
  // ClassCastException; only an empty reference goes on to the null check below.
  auto object = JavaAs<JavaObjectRef>(v, what);
  if (!object) throw JavaException("java.lang.NullPointerException: " + what);
  return object;
}

// A CharSequence argument: a java.lang.String object or a plain text.
std::string TextOf(const JavaValue& v, const std::string& what) {
  if (const auto* s = std::get_if<std::string>(&v)) return *s;
  // The object's class is not checked: whatever has a toString that returns text will do, and one
  // without it throws NoSuchMethodError.
  return NotNull(v, what)->Call<std::string>("toString");
}

JavaObjectRef MakeString(std::string text) {
  return std::make_shared<JavaObject>("java.lang.String", std::map<std::string, JavaObject::Method>{
      {"toString", [text](const JavaArgs&) -> JavaValue { return text; }},
  });
}

JavaObjectRef MakeIntent(std::string package) {
  return std::make_shared<JavaObject>("android.content.Intent", std::map<std::string, JavaObject::Method>{
      {"getPackage", [package](const JavaArgs&) -> JavaValue { return package; }},
  });
}

// getLaunchIntentForPackage(String): an intent for a launchable package, null for any other.
JavaObjectRef MakePackageManager(std::shared_ptr<const EmulatedPackages> packages) {
  return std::make_shared<JavaObject>("android.content.pm.PackageManager", std::map<std::string, JavaObject::Method>{
      {"getLaunchIntentForPackage",
       [packages](const JavaArgs& args) -> JavaValue {
         ExpectArgs(args, 1, "PackageManager.getLaunchIntentForPackage");
         const std::string package = TextOf(args[0], "PackageManager.getLaunchIntentForPackage(packageName)");
         // The query error goes before the list, so when it is set even a launchable package
         // throws.
         if (!packages->queryError.empty()) throw JavaException(packages->queryError);
         for (const auto& p : packages->launchable)
           if (p == package) return MakeIntent(package);
         // This is an empty object reference and not the void value, so a caller that asks for a
         // JavaObjectRef gets null and no ClassCastException.
         return JavaObjectRef();
       }},
  });
}

// The context and the package manager are made once and captured, so repeated calls on the
// activity return the same objects.
JavaObjectRef MakeActivity(const Runtime& runtime, EmulatedPackages packages) {
  auto context = std::make_shared<JavaObject>("android.app.Application", std::map<std::string, JavaObject::Method>{});
  auto packageManager = MakePackageManager(std::make_shared<const EmulatedPackages>(std::move(packages)));
  return std::make_shared<JavaObject>("android.app.Activity", std::map<std::string, JavaObject::Method>{
      {"runOnUiThread",
       [runtime](const JavaArgs& args) -> JavaValue {
         ExpectArgs(args, 1, "Activity.runOnUiThread");
         auto job = JavaAs<JavaRunnable>(args[0], "Activity.runOnUiThread(Runnable)");
         // An empty runnable is refused here, on the caller's thread; once queued it would fail
         // only later, on the UI thread.
         if (!job) throw JavaException("java.lang.NullPointerException: Activity.runOnUiThread(null)");
         // The job is queued and the call returns without waiting for it, even when the caller is
         // already on the UI thread.
         Reach(runtime)->PostToUiThread(std::move(job));
         return {};
       }},
      {"getApplicationContext", [context](const JavaArgs&) -> JavaValue { return JavaObjectRef(context); }},
      {"getPackageManager", [packageManager](const JavaArgs&) -> JavaValue { return packageManager; }},
  });
}

// Making a toast shows nothing. Its text and duration are copied into the closure, and each call
// of show reports one toast to the runtime.
JavaObjectRef MakeToast(const Runtime& runtime, std::string text, int duration) {
  return std::make_shared<JavaObject>("android.widget.Toast", std::map<std::string, JavaObject::Method>{
      {"show",
       [runtime, text, duration](const JavaArgs&) -> JavaValue {
         Reach(runtime)->ShowToast(text, duration);
         return {};
       }},
  });
}

constexpr int kLengthShort = 0;

}  // namespace

std::vector<std::shared_ptr<const JavaClassDefinition>> EmulatedAndroidClasses(std::weak_ptr<AndroidRuntime> runtime,
                                                                               EmulatedPackages packages) {
  auto player = std::make_shared<JavaClassDefinition>();
  player->name = kAndroidPlayerClass;
  // The activity is built once with the class, so each read of the field gives the same object.
  player->staticFields["currentActivity"] = MakeActivity(runtime, std::move(packages));

  auto string = std::make_shared<JavaClassDefinition>();
  string->name = "java.lang.String";
  string->constructor = [](const JavaArgs& args) {
    ExpectArgs(args, 1, "new String");
    return MakeString(TextOf(args[0], "new String(text)"));
  };

  auto toast = std::make_shared<JavaClassDefinition>();
  toast->name = "android.widget.Toast";
  toast->staticFields["LENGTH_SHORT"] = kLengthShort;
  toast->staticMethods["makeText"] = [runtime](const JavaArgs& args) -> JavaValue {
    ExpectArgs(args, 3, "Toast.makeText");
    // As on a phone: a toast is made on a thread with a message loop, here the UI thread.
    if (!Reach(runtime)->OnUiThread())
      throw JavaException("java.lang.RuntimeException: Can't toast on a thread that has not called Looper.prepare()");
    // The context only has to be a non-null object; the toast does not use it.
    NotNull(args[0], "Toast.makeText(context)");
    return MakeToast(runtime, TextOf(args[1], "Toast.makeText(text)"), JavaAs<int>(args[2], "Toast.makeText(duration)"));
  };

  return {player, string, toast};
}

}  // namespace sp
