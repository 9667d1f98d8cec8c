/*
 * Fetches a picture by address and completes an operation with a texture or the reason there is
 * none. Download settles missing addresses and refused files itself through EndWithNothing, and
 * sends the rest through the shared HTTP client, whose completion runs Finish to decode the body.
 * Both roads complete the operation from the main thread's queue, not inside Download. Local file
 * addresses are first resolved to a real path and held against the configured folder.
 */
#include "platform/net/ImageDownloader.h"

#include <strings.h>

#include <algorithm>
#include <filesystem>

#include "platform/net/ImageDecoder.h"
#include "platform/net/Network.h"

namespace sp {
namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "%41" -> "A"; a broken escape or an encoded NUL gives nothing.
std::optional<std::string> PercentDecoded(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    // Both digits must lie inside the text: "%4" at the end fails the bound and gives -1. For
    // "%41" the digits are 4 and 1, and 4 * 16 + 1 = 65 is "A".
    const int high = i + 2 < text.size() ? HexValue(text[i + 1]) : -1;
    const int low = high >= 0 ? HexValue(text[i + 2]) : -1;
    if (low < 0 || (high == 0 && low == 0)) return std::nullopt;
    out += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return out;
}

// The folder itself does not count as inside it.
bool IsInside(const std::filesystem::path& path, const std::filesystem::path& folder) {
  // Compares whole path parts, not characters, so "/pics2/a.png" is not inside "/pics" although
  // the text begins alike.
  const auto [inFolder, inPath] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
  return inFolder == folder.end() && inPath != path.end();
}

// Without a trailing separator, so that its last part is the folder's name.
std::filesystem::path CanonicalFolder(const std::string& folder, std::error_code& ec) {
  std::filesystem::path canonical = std::filesystem::weakly_canonical(folder, ec);
  // A path ending in a separator iterates with an empty last part, which would match no part of a
  // file's path in IsInside.
  if (!canonical.empty() && canonical.filename().empty()) canonical = canonical.parent_path();
  return canonical;
}

}  // namespace

ImageDownloader::ImageDownloader(Engine& engine) : engine_(engine) {}

Async<ImageDownload> ImageDownloader::Download(const std::optional<std::string>& url) {
  Async<ImageDownload> operation;
  if (!url || url->empty()) {
    EndWithNothing(operation, "image (no address) no request", "no address");
    return operation;
  }
  HttpRequest request;
  request.url = *url;
  // With files not allowed, a file address skips this block and is refused by the HTTP client as a
  // network error.
  if (options.allowFile && IsFileUrl(*url)) {
    std::string why;
    const std::optional<std::string> file = ResolveFileAddress(*url, options.fileRoot, why);
    if (!file) {
      engine_.log().Error("ImageDownloader: refused " + *url + ": " + why);
      EndWithNothing(operation, "image " + *url + " refused \"" + why + "\"", why);
      return operation;
    }
    // The client reads the resolved path that passed the check, while `url` keeps the address as
    // given for the trace.
    request.readUrl = FileUrl(*file);
  }
  request.connectTimeoutSeconds = options.connectTimeoutSeconds;
  request.totalTimeoutSeconds = options.totalTimeoutSeconds;
  request.maxBodyBytes = options.maxBodyBytes;
  request.allowFile = options.allowFile;
  // The app's one client: the same worker as every other request, and in headless runs the same
  // wait at the end of each frame, so the picture lands in the frame after the one that asked.
  Network::Of(engine_).http().Send(std::move(request), [this, address = *url, operation](HttpResponse response) {
    // The closure uses `this`, so the downloader must still exist when the queue runs it.
    Finish(address, response, operation);
  });
  return operation;
}

void ImageDownloader::EndWithNothing(Async<ImageDownload> operation, std::string what, std::string why) {
  // Ends like any download, in a later frame, so callers have one road.
  engine_.mainThread().Post([this, operation, what = std::move(what), why = std::move(why)]() mutable {
    engine_.trace().Emit("net", what);
    ImageDownload none;
    none.noData = true;
    none.error = std::move(why);
    operation.Complete(std::move(none));
  });
}

void ImageDownloader::Finish(const std::string& url, const HttpResponse& response, Async<ImageDownload> operation) {
  ImageDownload result;
  if (response.networkError) {
    // Set when there was no response at all; bytes that arrived but are no picture are told by
    // decodeError instead.
    result.noData = true;
    result.error = response.error;
    operation.Complete(std::move(result));
    return;
  }
  result.status = response.status;
  result.bytes = response.body.size();
  // Decoded whatever the status: a 404 with an HTML page ends with status 404, no texture and a
  // decode error.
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

// Expects an address that IsFileUrl accepts, since the first five characters are dropped unseen.
// Fills `why` when it returns nothing.
std::optional<std::string> ResolveFileAddress(const std::string& url, const std::string& root, std::string& why) {
  namespace fs = std::filesystem;
  std::string rest = url.substr(0, url.find_first_of("?#")).substr(5);  // after "file:", without query
  if (rest.rfind("//", 0) == 0) {
    const size_t slash = rest.find('/', 2);
    const std::string host = rest.substr(2, slash == std::string::npos ? std::string::npos : slash - 2);
    if (!host.empty() && strcasecmp(host.c_str(), "localhost") != 0) {
      why = "a file address names no other host";
      return std::nullopt;
    }
    rest = slash == std::string::npos ? std::string() : rest.substr(slash);
  }
  const std::optional<std::string> decoded = PercentDecoded(rest);
  if (!decoded || decoded->empty()) {
    why = "not a file's address";
    return std::nullopt;
  }
  fs::path path(*decoded);
  if (path.is_relative()) {
    if (root.empty()) {
      why = "a relative file address with no folder to read it from";
      return std::nullopt;
    }
    // For "file:cats/a.png" and the root "/data" this gives "/data/cats/a.png".
    path = fs::path(root) / path;
  }
  std::error_code ec;
  // Resolves links and ".." before the folder test, which compares names only. A file that does
  // not exist still resolves, and its absence shows when the request reads it.
  const fs::path resolved = fs::weakly_canonical(path, ec);
  if (ec) {
    why = "the file's path does not resolve: " + ec.message();
    return std::nullopt;
  }
  if (!root.empty()) {
    // The folder is made canonical as well; if it were reached through a link, its files would
    // otherwise seem to lie outside.
    const fs::path folder = CanonicalFolder(root, ec);
    if (ec || !IsInside(resolved, folder)) {
      why = "the file lies outside the folder of local pictures";
      return std::nullopt;
    }
  }
  return resolved.string();
}

std::string PictureName(const std::string& url) {
  std::string path = url.substr(0, url.find_first_of("?#"));
  const size_t slash = path.find_last_of('/');
  std::string last = slash == std::string::npos ? path : path.substr(slash + 1);
  // "pics/cat.png?s=2" gives "cat.png"; "pics/" has no last part, so the whole address serves as
  // the name.
  return last.empty() ? url : last;
}

}  // namespace sp
