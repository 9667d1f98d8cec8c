#include "platform/net/ImageDownloader.h"

#include "platform/net/ImageDecoder.h"

namespace sp {

ImageDownloader::ImageDownloader(Engine& engine) : engine_(engine), http_(engine.mainThread()) {}

Async<ImageDownload> ImageDownloader::Download(const std::optional<std::string>& url) {
  Async<ImageDownload> operation;
  if (!url || url->empty()) {
    // Ends like any download, in a later frame, so callers have one road.
    engine_.mainThread().Post([this, operation]() mutable {
      engine_.trace().Emit("net", "image failed (no address) \"no address\"");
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
  engine_.trace().Emit("net", "image get " + request.url);
  http_.Send(std::move(request), [this, address = *url, operation](HttpResponse response) {
    Finish(address, response, operation);
  });
  return operation;
}

void ImageDownloader::Finish(const std::string& url, const HttpResponse& response, Async<ImageDownload> operation) {
  ImageDownload result;
  if (response.networkError) {
    result.noData = true;
    result.error = response.error;
    engine_.trace().Emit("net", "image failed " + url + " \"" + response.error + "\"");
    operation.Complete(std::move(result));
    return;
  }
  result.status = response.status;
  result.bytes = response.body.size();
  DecodedImage decoded = DecodeImage(response.body, PictureName(url));
  result.texture = std::move(decoded.texture);
  result.decodeError = std::move(decoded.error);
  std::string line = "image done " + url + " status " + std::to_string(result.status) + " bytes " + std::to_string(result.bytes);
  if (result.texture)
    line += " texture " + std::to_string(result.texture->width) + "x" + std::to_string(result.texture->height);
  else
    line += " no texture \"" + result.decodeError + "\"";
  engine_.trace().Emit("net", line);
  operation.Complete(std::move(result));
}

std::string PictureName(const std::string& url) {
  std::string path = url.substr(0, url.find_first_of("?#"));
  const size_t slash = path.find_last_of('/');
  std::string last = slash == std::string::npos ? path : path.substr(slash + 1);
  return last.empty() ? url : last;
}

}  // namespace sp
