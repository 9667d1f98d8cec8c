#pragma once
#include <cstddef>
#include <optional>
#include <string>

#include "platform/engine/Assets.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Routine.h"
#include "platform/net/HttpClient.h"

namespace sp {

// How picture downloads are bounded: a picture that takes longer, or brings more bytes, ends as a
// download that brought nothing, so the launch never waits on a slow or endless server.
struct ImageDownloadOptions {
  double connectTimeoutSeconds = 5;
  double totalTimeoutSeconds = 15;
  size_t maxBodyBytes = 8 << 20;
  // file:// addresses: only for pictures the app ships itself, never for remote settings' ones.
  bool allowFile = false;
};

struct ImageDownload {
  // Nothing came: no address, or the connection failed (refused, timed out, cut off, over the
  // byte bound, cancelled).
  bool noData = false;
  std::string error;    // why, when nothing came
  long status = 0;      // the HTTP status of what came
  size_t bytes = 0;     // the size of the body that came
  TexturePtr texture;   // the decoded picture; null when nothing came or the body is not one
  std::string decodeError;  // why a body that came gave no texture
};

// Downloads pictures by address and decodes them into textures. A download is waited for across
// frames (`ImageDownload d = co_await ImageDownloader::Of(engine).Download(url)`); its completion
// runs on the main thread in a later frame. The request goes through the app's one HTTP client,
// which traces it as `net` (address, outcome, status, size); a body that came adds
// "image <url> texture <w>x<h>" or "image <url> no texture \"<why>\"", and no address
// "image (no address) no request".
class ImageDownloader : public EngineService {
 public:
  explicit ImageDownloader(Engine& engine);
  static ImageDownloader& Of(Engine& engine) { return engine.Service<ImageDownloader>(); }

  ImageDownloadOptions options;

  // Absent or empty `url`: no request; the download ends, having brought nothing, in the next frame.
  Async<ImageDownload> Download(const std::optional<std::string>& url);

 private:
  void Finish(const std::string& url, const HttpResponse& response, Async<ImageDownload> operation);

  Engine& engine_;
};

// The texture's name for a picture from `url`: the last part of its path ("promo.png"), or the
// whole address when that is empty.
std::string PictureName(const std::string& url);

}  // namespace sp
