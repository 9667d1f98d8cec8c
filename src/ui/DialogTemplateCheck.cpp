/*
 * Tests a built dialog template against the rules of the dialog on its root. CheckDialogTemplate
 * finds the dialog, wraps it in a DialogRules and runs the check for its type. Each rule throws at
 * the first breach, so one run reports one error, and a normal return means that every rule held.
 * Messages carry a JSON path worked out from the built objects, which leads back to the spot in
 * the template file.
 */
#include "ui/DialogTemplateCheck.h"

#include <functional>
#include <string>

#include "platform/engine/DataError.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TypeRegistry.h"
#include "ui/GameoverDialog.h"
#include "ui/ReviveDialog.h"
#include "ui/VictoryDialog.h"

namespace sp {
namespace {

// The JSON path of the root's first component of type `typeName` ("$.components[1]").
std::string ComponentPath(const Json& root, const std::string& typeName) {
  const Json& components = root.at("components");
  for (size_t i = 0; i < components.size(); ++i)
    if (components[i].value("type", "") == typeName) return "$.components[" + std::to_string(i) + "]";
  // Without a match the path names the list as a whole.
  return "$.components";
}

// The JSON path of `go` inside the template whose built root is `root` ("$.children[2]").
std::string ObjectPath(const GameObject& root, const GameObject& go) {
  // An object without a parent counts as the root too, which ends the recursion in every case.
  if (&go == &root || !go.parent()) return "$";
  const auto& siblings = go.parent()->children();
  size_t index = 0;
  while (index < siblings.size() && siblings[index].get() != &go) ++index;
  // The parent's path is built first, so the third child of the root's first child gives
  // "$.children[0].children[2]". This holds as long as built children keep the order of the
  // template.
  return ObjectPath(root, *go.parent()) + ".children[" + std::to_string(index) + "]";
}

// Checks one dialog component of the root, naming the offending field in the message.
class DialogRules {
 public:
  // Keeps references only, so a DialogRules must not outlive the template, the root or the dialog.
  // The callers below use a temporary that lasts just for the one check.
  DialogRules(const Template& tpl, GameObject& root, const Component& dialog)
      : tpl_(tpl), root_(root), dialog_(dialog), path_(ComponentPath(tpl.root, dialog.TypeName())) {}

  template <class C>
  void Set(const char* field, const Ref<C>& ref) const {
    // Because Fail throws, code after a call to Set may dereference the reference; Hidden and
    // Calls depend on that.
    if (!ref) Fail(path_ + "." + field, dialog_.TypeName() + " needs " + field + " set");
  }
  // A button that the dialog reveals later: it starts at scale 0.
  void Hidden(const char* field, const Ref<Button>& button) const {
    Set(field, button);
    const GameObject& go = button.get()->gameObject();
    if (go.transform().localScale() != Vector3{0, 0, 0})
      Fail(ObjectPath(root_, go) + ".scale", std::string(field) + " must start at scale [0, 0, 0]: it appears later");
  }
  // The button of `field` calls `method` of this dialog.
  void Calls(const char* field, const Ref<Button>& button, const char* method) const {
    Set(field, button);
    // One fitting binding is enough, whatever else the button calls. The target must be this very
    // component: a method of the same name on another object does not count.
    for (const auto& b : button.get()->onClick)
      if (b.target.get() == &dialog_ && b.method && b.method->name == method) return;
    Fail(ObjectPath(root_, button.get()->gameObject()), std::string(field) + " must call " + dialog_.TypeName() + "." + method);
  }
  // Some button of the template calls `method` of this dialog.
  void Bound(const char* method) const {
    // Serves targets whose button the dialog does not hold in a field, so the whole tree is
    // searched.
    if (!AnyButton(root_, [&](const Button& button) {
          for (const auto& b : button.onClick)
            if (b.target.get() == &dialog_ && b.method && b.method->name == method) return true;
          return false;
        }))
      Fail(path_, std::string("no button calls ") + dialog_.TypeName() + "." + method);
  }
  void Require(bool ok, const char* field, const std::string& message) const {
    if (!ok) Fail(path_ + "." + field, message);
  }

 private:
  // Goes depth first from `go` itself and stops at the first button that fits.
  static bool AnyButton(const GameObject& go, const std::function<bool(const Button&)>& fits) {
    if (const Button* b = go.GetComponent<Button>(); b && fits(*b)) return true;
    for (const auto& child : go.children())
      if (AnyButton(*child, fits)) return true;
    return false;
  }
  // Declared noreturn because it always throws; the rules count on nothing running after it.
  [[noreturn]] void Fail(const std::string& path, const std::string& message) const {
    throw DataError(tpl_.file, path, message);
  }

  const Template& tpl_;
  GameObject& root_;
  const Component& dialog_;
  std::string path_;
};

void CheckRevive(const DialogRules& rules, const ReviveDialog& d) {
  // 0 passes and -1 is refused.
  rules.Require(d.countDownMax >= 0, "countDownMax", "the countdown must be 0 seconds or more");
  rules.Set("count", d.count);
  rules.Set("continueTxt", d.continueTxt);
  rules.Set("noThankTxt", d.noThankTxt);
  rules.Hidden("btnHome", d.btnHome);
  // Hidden has already proved that btnHome is set. Its target may be any object, so only a button
  // with no binding at all is refused.
  if (d.btnHome.get()->onClick.empty()) rules.Require(false, "btnHome", "btnHome's button calls nothing");
  rules.Bound("OnBtnWatchVideoClick");
  rules.Bound("OnBtnSkipClick");
}

void CheckVictory(const DialogRules& rules, const VictoryDialog& d) {
  rules.Set("coinTxt", d.coinTxt);
  rules.Set("claimTxt", d.claimTxt);
  rules.Set("youAreHeroTxt", d.youAreHeroTxt);
  // watchVideo has no scale rule, unlike the three buttons below, which must both start hidden and
  // call their own method.
  rules.Calls("watchVideo", d.watchVideo, "OnBtnWatchClick");
  rules.Hidden("btnPlayNextLevel", d.btnPlayNextLevel);
  rules.Hidden("btnReset", d.btnReset);
  rules.Hidden("btnBack", d.btnBack);
  rules.Calls("btnPlayNextLevel", d.btnPlayNextLevel, "OnBtnNextLevelClick");
  rules.Calls("btnReset", d.btnReset, "OnBtnRestartClick");
  rules.Calls("btnBack", d.btnBack, "OnBtnBackClick");
}

// This dialog has no buttons to bind, so set references are all it needs.
void CheckGameover(const DialogRules& rules, const GameoverDialog& d) {
  rules.Set("centerText", d.centerText);
  rules.Set("panel", d.panel);
  rules.Set("wastedTxt", d.wastedTxt);
}

}  // namespace

// The order decides when a root carries several dialogs: with both a ReviveDialog and a
// VictoryDialog, only the ReviveDialog is checked.
void CheckDialogTemplate(const Template& tpl, GameObject& root) {
  if (const auto* d = root.GetComponent<ReviveDialog>()) return CheckRevive(DialogRules(tpl, root, *d), *d);
  if (const auto* d = root.GetComponent<VictoryDialog>()) return CheckVictory(DialogRules(tpl, root, *d), *d);
  if (const auto* d = root.GetComponent<GameoverDialog>()) return CheckGameover(DialogRules(tpl, root, *d), *d);
  throw DataError(tpl.file, "$.components", tpl.path + ": the root carries no dialog (ReviveDialog, VictoryDialog or GameoverDialog)");
}

}  // namespace sp
