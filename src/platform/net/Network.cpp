/*
 * Connects an HTTP client to the main thread and the trace, and can make the end of each frame
 * wait for its requests.
 */
#include "platform/net/Network.h"

namespace sp {

Network::Network(Engine& engine) : engine_(engine), http_(engine.mainThread()) {
  Trace& trace = engine.trace();
  http_.SetObserver({[&trace](const HttpRequest& r) { trace.Emit("net", "get " + r.url); },
                     [&trace](const HttpRequest& r, const HttpResponse& response) {
                       trace.Emit("net", NetTraceText(r, response));
                     }});
}

void Network::WaitForResponsesEachFrame() {
  // A second call must not register the wait system again.
  if (waiting_) return;
  waiting_ = true;
  engine_.AddStageSystem(FrameStage::EndOfFrame, "network wait", [this] { http_.WaitIdle(); });
}

std::string NetTraceText(const HttpRequest& request, const HttpResponse& response) {
  // Only a networkError counts as failed: a 404 with an empty body gives "done <url> status 404
  // bytes 0".
  if (response.networkError) return "failed " + request.url + " \"" + response.error + "\"";
  return "done " + request.url + " status " + std::to_string(response.status) + " bytes " +
         std::to_string(response.body.size());
}

}  // namespace sp
