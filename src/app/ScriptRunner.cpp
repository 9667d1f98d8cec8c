/*
 * Carries out parsed script commands by stepping the engine and reading its state. Execute offers
 * a command to the extensions first and then picks the method for its verb. Press and Tap queue
 * input and step one frame, Until steps until its condition holds, and Show and Prefs write to the
 * trace without stepping. A command that cannot be carried out throws CommandFailed. The sink
 * added in the constructor collects the log lines that Until searches.
 */
#include "app/ScriptRunner.h"

#include <cmath>
#include <cstdio>

#include "platform/PhoneServices.h"
#include "platform/audio/AudioSource.h"
#include "platform/timeline/TimelinePlayer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace sp {
namespace {
// Game time, used when an until command has no max clause.
constexpr double kDefaultUntilSeconds = 60;

std::string Vec(Vector3 v) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "(%.3f, %.3f, %.3f)", v.x, v.y, v.z);
  return buf;
}

// Joins the words from index `from` on: {"log", "level", "won"} from 1 gives "level won". An index
// past the end gives an empty string.
std::string Join(const std::vector<std::string>& words, size_t from) {
  std::string s;
  for (size_t i = from; i < words.size(); ++i) s += (i > from ? " " : "") + words[i];
  return s;
}
}  // namespace

// The sink shares ownership of the line list instead of pointing at the runner, so it can still
// write to the list if the log keeps it longer than the runner lives.
ScriptRunner::ScriptRunner(Engine& engine) : engine_(engine), logLines_(std::make_shared<std::vector<std::string>>()) {
  engine_.log().AddSink(std::make_shared<FunctionLogSink>([lines = logLines_](const LogLine& l) { lines->push_back(l.text); }));
}

void ScriptRunner::RunFrames(long long frames) {
  for (long long i = 0; i < frames; ++i) engine_.Step();
}

// Rounds to the nearest whole frame: at a step of 1/60 s, 1 s is 60 frames, 0.01 s is one and
// 0.005 s is none.
void ScriptRunner::RunSeconds(double seconds) { RunFrames(std::llround(seconds / engine_.dt())); }

// The condition is tested before the first step and again after the last. For 0.05 s at 1/60 s per
// frame that is 3 steps and 4 tests, and a condition that already holds costs no frame.
bool ScriptRunner::RunUntil(const std::function<bool()>& done, double maxSeconds) {
  const long long limit = std::llround(maxSeconds / engine_.dt());
  for (long long i = 0; i <= limit; ++i) {
    if (done()) return true;
    if (i < limit) engine_.Step();
  }
  return false;
}

// The first extension to return true ends the command, so an extension can also take over a
// built-in verb. The verb "answer" has no branch below: without an extension for it, it ends in
// the final throw.
void ScriptRunner::Execute(const ScriptCommand& c) {
  for (auto& extension : extensions_)
    if (extension(*this, c)) return;
  const auto& w = c.words;
  if (c.verb == "run" || c.verb == "frames") {
    // The parser checked the number; a command built elsewhere without one does nothing by guess.
    if (c.seconds) RunSeconds(*c.seconds);
    else if (c.frames) RunFrames(*c.frames);
    else throw CommandFailed(c.Text() + ": the number was not parsed");
  } else if (c.verb == "press") Press(w[0], w.size() > 1 ? &w[1] : nullptr);
  else if (c.verb == "tap") Tap(w[0]);
  else if (c.verb == "until") Until(c);
  else if (c.verb == "show") Show(w[0]);
  else if (c.verb == "prefs") Prefs(w);
  else if (c.verb == "call") Call(w[0], w.size() > 1 ? &w[1] : nullptr);
  else if (c.verb == "ad") AnswerAd(w[0]);
  else if (c.verb == "dialog") AnswerDialog(w[0]);
  else throw CommandFailed(c.verb + " is not available in this game yet");
}

// Without an argument a binding matches by method name alone, whatever argument it carries.
std::vector<Button*> ScriptRunner::ButtonsBoundTo(const std::string& method, const std::string* arg) const {
  std::vector<Button*> found;
  engine_.ForEachObject([&](GameObject& go) {
    for (const auto& c : go.components()) {
      auto* b = dynamic_cast<Button*>(c.get());
      if (!b) continue;
      for (const auto& binding : b->onClick) {
        if (!binding.method || binding.method->name != method) continue;
        if (arg) {
          // The text is parsed as the kind of argument this method takes, and values are compared,
          // not spellings. Text that does not parse as that kind is no match.
          auto parsed = ParseArg(binding.method->arg, *arg);
          if (!parsed || *parsed != binding.arg) continue;
        }
        // The break after this lists a button once, even if several of its bindings match;
        // otherwise Press would count it twice and call it ambiguous.
        found.push_back(b);
        break;
      }
    }
  });
  return found;
}

// No bound button, or several tappable ones, fails the command. If buttons are bound but none is
// tappable, the press is refused as a player's would be: the refusal is traced, a frame passes and
// the script goes on.
void ScriptRunner::Press(const std::string& method, const std::string* arg) {
  const auto bound = ButtonsBoundTo(method, arg);
  const std::string what = method + (arg ? " " + *arg : "");
  if (bound.empty()) throw CommandFailed("press " + what + ": no button is bound to it");
  std::vector<Button*> tappable;
  for (Button* b : bound)
    if (b->Tappable()) tappable.push_back(b);
  if (tappable.size() > 1) throw CommandFailed("press " + what + ": " + std::to_string(tappable.size()) + " tappable buttons are bound to it; use tap PATH");
  if (tappable.empty()) {
    // Names only the first bound button, which exists because the empty case has thrown above.
    engine_.trace().Emit("input", "press " + what + " refused: " + bound.front()->gameObject().Path() + " is " + bound.front()->RefusalReason());
    RunFrames(1);
    return;
  }
  Ref<Button> target = RefTo(tappable.front());
  // The tap runs from the input queue, not here, so the button is held by a Ref and looked up
  // again at that moment.
  engine_.QueueInput([target] {
    if (Button* b = target.get()) b->Tap();
  });
  RunFrames(1);
}

// Unlike Press, this does not ask whether the button is tappable; that is left to the button's own
// Tap.
void ScriptRunner::Tap(const std::string& path) {
  GameObject* go = engine_.Find(path);
  Button* b = go ? go->GetComponent<Button>() : nullptr;
  if (!b) throw CommandFailed("tap " + path + ": no button there");
  Ref<Button> target = RefTo(b);
  engine_.QueueInput([target] {
    if (Button* t = target.get()) t->Tap();
  });
  RunFrames(1);
}

void ScriptRunner::Until(const ScriptCommand& c) {
  const std::string& kind = c.words[0];
  // Names and log texts may hold spaces, so all words after the kind form one argument, with runs
  // of spaces reduced to one.
  const std::string arg = Join(c.words, 1);
  // Lines logged before this command do not count: with 40 lines collected so far, the search
  // starts at index 40.
  const size_t logStart = logLines_->size();
  std::function<bool()> done;
  if (kind == "scene") done = [&] { return engine_.activeSceneName() == arg; };
  else if (kind == "log")
    done = [&] {
      for (size_t i = logStart; i < logLines_->size(); ++i)
        if ((*logLines_)[i].find(arg) != std::string::npos) return true;
      return false;
    };
  else if (kind == "active" || kind == "inactive") {
    const bool wanted = kind == "active";
    // `wanted` is captured by value because its block ends before RunUntil calls the condition;
    // the other captures last as long as the method. An object that is not found meets neither
    // "active" nor "inactive".
    done = [&, wanted] {
      GameObject* go = engine_.Find(arg);
      return go && go->activeInHierarchy() == wanted;
    };
  } else {
    done = [&] {
      for (Button* b : ButtonsBoundTo(arg))
        if (b->Tappable()) return true;
      return false;
    };
  }
  const double max = c.maxSeconds.value_or(kDefaultUntilSeconds);
  if (!RunUntil(done, max)) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", max);
    throw CommandFailed(c.Text() + ": not reached within " + buf + " s");
  }
}

// Gathers the object's state into one line, to which the text, image, button, timeline and audio
// components each add their part.
void ScriptRunner::Show(const std::string& path) {
  GameObject* go = engine_.Find(path);
  if (!go) throw CommandFailed("show " + path + ": no such object");
  std::string s = go->Path() + " active=" + (go->activeInHierarchy() ? "true" : "false") +
                  " position=" + Vec(go->transform().position()) + " scale=" + Vec(go->transform().localScale());
  for (const auto& c : go->components()) {
    if (auto* t = dynamic_cast<Text*>(c.get())) s += " text=\"" + t->text() + "\"";
    if (auto* i = dynamic_cast<Image*>(c.get()))
      s += std::string(" sprite=") + (i->sprite() ? i->sprite()->name : "none") + (i->enabled() ? "" : " (disabled)");
    if (auto* b = dynamic_cast<Button*>(c.get())) s += std::string(" button=") + (b->Tappable() ? "tappable" : b->RefusalReason());
    if (auto* p = dynamic_cast<TimelinePlayer*>(c.get())) {
      char buf[64];
      std::snprintf(buf, sizeof buf, " timeline=%.3f%s", p->time(), p->paused() ? " paused" : "");
      s += buf;
    }
    if (auto* a = dynamic_cast<AudioSource*>(c.get())) {
      char buf[32];
      std::snprintf(buf, sizeof buf, "%.2f", a->volume);
      s += " audio=" + (a->clip ? a->clip->name : std::string("none")) + " volume=" + buf;
    }
  }
  engine_.trace().EmitAlways("show", s);
}

void ScriptRunner::Prefs(const std::vector<std::string>& keys) {
  PreferenceStore& prefs = engine_.prefs();
  // Without keys the whole store is listed; a key that is asked for but not stored is reported as
  // absent.
  const auto shown = keys.empty() ? prefs.Keys() : keys;
  for (const auto& key : shown) {
    const auto value = prefs.Describe(key);
    engine_.trace().EmitAlways("prefs", key + (value ? " is " + *value : " is absent"));
  }
}

namespace {
// The player's answer to the oldest prompt waiting, or, with none waiting, to the next one shown.
template <class Answer>
void Give(Engine& engine, PromptAnswers<Answer>& answers, Answer answer, const char* category) {
  if (!answers.Give(answer)) engine.trace().Emit(category, std::string("the player will answer ") + AnswerName(answer));
}
}  // namespace

// The parser lets only watch, skip and close through, so the last case stands for close.
void ScriptRunner::AnswerAd(const std::string& word) {
  const AdAnswer answer = word == "watch" ? AdAnswer::Watch : word == "skip" ? AdAnswer::Skip : AdAnswer::Close;
  Give(engine_, PhoneServices::Of(engine_).adAnswers(), answer, "ad");
}

void ScriptRunner::AnswerDialog(const std::string& word) {
  Give(engine_, PhoneServices::Of(engine_).dialogAnswers(), word == "yes" ? DialogAnswer::Yes : DialogAnswer::No,
       "dialog");
}

// Reaches the method through the type registry, with no button involved, on the instance its type
// publishes. Each lookup that can fail has its own message, and no frame is stepped here.
void ScriptRunner::Call(const std::string& typeDotMethod, const std::string* arg) {
  // Splits at the first dot, which the parser has made sure of: "A.B.C" gives type "A" and method
  // "B.C".
  const auto dot = typeDotMethod.find('.');
  const std::string typeName = typeDotMethod.substr(0, dot);
  const std::string method = typeDotMethod.substr(dot + 1);
  const TypeInfo* type = engine_.registry().Find(typeName);
  if (!type) throw CommandFailed("call " + typeDotMethod + ": no type " + typeName);
  if (!type->published) throw CommandFailed("call " + typeDotMethod + ": " + typeName + " publishes no instance");
  Component* instance = type->published();
  if (!instance) throw CommandFailed("call " + typeDotMethod + ": no published " + typeName);
  const MethodInfo* m = type->FindMethod(method);
  if (!m) throw CommandFailed("call " + typeDotMethod + ": " + typeName + " has no target " + method);
  // Parsed by the kind the method declares, before the call, so a wrong argument fails the command
  // and the method does not run.
  auto parsed = ParseArg(m->arg, arg ? *arg : "");
  if (!parsed) throw CommandFailed("call " + typeDotMethod + ": it takes " + ArgKindName(m->arg));
  engine_.Call(Binding{instance->SelfRef(), m, typeName, *parsed});
}

}  // namespace sp
