#include "platform/net/ImageDownloader.h"

#include "platform/net/ImageDecoder.h"
#include "platform/net/Network.h"

namespace sp {

ImageDownloader::ImageDownloader(Engine& engine) : engine_(engine) {}

Async<ImageDownload> ImageDownloader::Download(const std::optional<std::string>& url) {
  Async<ImageDownload> operation;
  if (!url || url->empty()) {
    // Ends like any download, in a later frame, so callers have one road.
    engine_.mainThread().Post([this, operation]() mutable {
      engine_.trace().Emit("net", "image (no address) no request");
      ImageDownload none;
      none.noData = true;
      none.error = "no address";
      operation.Complete(std::move(none));
    });
    return operation;
  }
  HttpRequest request;
  request.url = *url;
  request.connectTimeoutSeconds = options.connectTimeoutSeconds;
  request.totalTimeoutSeconds = options.totalTimeoutSeconds;
  request.maxBodyBytes = options.maxBodyBytes;
  request.allowFile = options.allowFile;
  // The app's one client: the same worker as every other request, and in headless runs the same
  // wait at the end of each frame, so the picture lands in the frame after the one that asked.
  Network::Of(engine_).http().Send(std::move(request), [this, address = *url, operation](HttpResponse response) {
    Finish(address, response, operation);
  });
  return operation;
}

void ImageDownloader::Finish(const std::string& url, const HttpResponse& response, Async<ImageDownload> operation) {
  ImageDownload result;
  if (response.networkError) {
    result.noData = true;
    result.error = response.error;
    operation.Complete(std::move(result));
    return;
  }
  result.status = response.status;
  result.bytes = response.body.size();
  DecodedImage decoded = DecodeImage(response.body, PictureName(url));
  result.texture = std::move(decoded.texture);
  result.decodeError = std::move(decoded.error);
  if (result.texture)
    engine_.trace().Emit("net", "image " + url + " texture " + std::to_string(result.texture->width) + "x" +
                                    std::to_string(result.texture->height));
  else
    engine_.trace().Emit("net", "image " + url + " no texture \"" + result.decodeError + "\"");
  operation.Complete(std::move(result));
}

std::string PictureName(const std::string& url) {
  std::string path = url.substr(0, url.find_first_of("?#"));
  const size_t slash = path.find_last_of('/');
  std::string last = slash == std::string::npos ? path : path.substr(slash + 1);
  return last.empty() ? url : last;
}

}  // namespace sp
