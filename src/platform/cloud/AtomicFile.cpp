/*
 * Replaces files whole and reads them up to a size limit. Writing runs in a fixed order: fill a
 * temporary, flush it, close it, rename it onto the target, flush the folder. A failure before the
 * rename has happened leaves the target untouched and comes back as text.
 */
#include "platform/cloud/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace sp {
namespace {

// Reads errno, so call it straight after the failing call, before another one overwrites the
// value.
std::string SystemError(const std::string& what, const std::string& path) {
  return what + " " + path + ": " + std::strerror(errno);
}

// A write may take fewer bytes than asked, so the loop goes on from where the last one stopped,
// and repeats a call that a signal interrupted.
bool WriteAll(int fd, const std::string& bytes) {
  size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    written += static_cast<size_t>(n);
  }
  return true;
}

// Makes the rename itself durable.
void SyncFolder(const std::filesystem::path& folder) {
  // A bare file name has an empty parent path, which means the current folder.
  const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace

std::string WriteFileAtomically(const std::string& path, const std::string& bytes) {
  const std::string temp = path + ".tmp";
  const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return SystemError("cannot create", temp);
  // The flush must come before the rename, or a crash could leave the new name on data that never
  // reached the disk.
  const bool written = WriteAll(fd, bytes) && fsync(fd) == 0;
  std::string error = written ? "" : SystemError("cannot write", temp);
  // The descriptor is closed even after a failed write, but the first error is the one reported.
  if (close(fd) != 0 && error.empty()) error = SystemError("cannot close", temp);
  if (error.empty() && std::rename(temp.c_str(), path.c_str()) != 0) error = SystemError("cannot rename onto", path);
  if (!error.empty()) {
    unlink(temp.c_str());
    return error;
  }
  SyncFolder(std::filesystem::path(path).parent_path());
  return "";
}

std::optional<std::string> ReadFileBounded(const std::string& path, size_t maxBytes, std::string* error) {
  auto fail = [&](std::string why) -> std::optional<std::string> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  std::ifstream in(path, std::ios::binary);
  if (!in) return fail("cannot read " + path);
  std::string bytes;
  char chunk[65536];
  while (in) {
    in.read(chunk, sizeof chunk);
    // The last read usually comes up short and sets the fail bit; gcount still tells how many
    // bytes it delivered.
    bytes.append(chunk, static_cast<size_t>(in.gcount()));
    if (bytes.size() > maxBytes) return fail(path + " is larger than " + std::to_string(maxBytes) + " bytes");
  }
  if (in.bad()) return fail("cannot read " + path);
  if (error) error->clear();
  return bytes;
}

}  // namespace sp
