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
  // file addresses: only for pictures the app ships itself, never for remote settings' ones.
  bool allowFile = false;
  // With `allowFile`: the folder a file address must lie inside once its links are resolved (a
  // path that leaves it, by "../" or a link, is refused), and the folder a relative file address
  // ("file:pictures/promo.png") is read from. Empty: any local file, and no relative addresses.
  std::string fileRoot;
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
// "image <url> texture <w>x<h>" or "image <url> no texture \"<why>\"", no address
// "image (no address) no request", and a file address it may not read (logged at error level too)
// "image <url> refused \"<why>\"": both bring nothing and send no request.
class ImageDownloader : public EngineService {
 public:
  explicit ImageDownloader(Engine& engine);
  static ImageDownloader& Of(Engine& engine) { return engine.Service<ImageDownloader>(); }

  ImageDownloadOptions options;

  // Absent or empty `url`: no request; the download ends, having brought nothing, in the next frame.
  Async<ImageDownload> Download(const std::optional<std::string>& url);

 private:
  void Finish(const std::string& url, const HttpResponse& response, Async<ImageDownload> operation);
  // Ends `operation` in the next frame, having brought nothing because of `why`; traces `what`.
  void EndWithNothing(Async<ImageDownload> operation, std::string what, std::string why);

  Engine& engine_;
};

// The local file a file address names, made absolute against `root` when relative, with its links
// resolved; or, in `why`, the reason it may not be read (another host, a relative address without a
// root, a path outside a non-empty `root`). Addresses: "file:///abs/path",
// "file://localhost/abs/path", "file:/abs/path", "file:relative/path" (percent-encoding decoded).
std::optional<std::string> ResolveFileAddress(const std::string& url, const std::string& root, std::string& why);

// The texture's name for a picture from `url`: the last part of its path ("promo.png"), or the
// whole address when that is empty.
std::string PictureName(const std::string& url);

}  // namespace sp
