#pragma once
#include <string>

#include "platform/engine/Engine.h"
#include "platform/net/HttpClient.h"

namespace sp {

// The app's one HTTP client, made on first use, its completions run by the frame loop. Every
// request goes to the trace as `net`: its address when sent, then its outcome, status and size.
class Network : public EngineService {
 public:
  explicit Network(Engine& engine);
  static Network& Of(Engine& engine) { return engine.Service<Network>(); }
  HttpClient& http() { return http_; }
  // Headless runs: at the end of each frame, wait until every request sent so far has ended, so
  // that each response lands in the frame after the one that sent it, whatever the network's speed.
  void WaitForResponsesEachFrame();

 private:
  Engine& engine_;
  HttpClient http_;
  bool waiting_ = false;
};

// The trace's text of a finished request: "done <url> status <n> bytes <n>" or
// "failed <url> \"<why>\"".
std::string NetTraceText(const HttpRequest& request, const HttpResponse& response);

}  // namespace sp
