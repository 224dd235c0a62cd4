/*
 * Keeps the game's files under one data folder and saves them so that a crash leaves either the
 * old content or the new. replace() writes a temporary file, flushes it, renames it over the
 * target and then flushes the folder. Failures are mostly logged and returned as false or an empty
 * optional, while a path that would leave the data folder raises a fault. The helpers report
 * system errors through errno, which has to be read before another call changes it.
 */
#include "engine/services/files.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>

#include "engine/core/fault.h"
#include "engine/core/log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

fs::path gDataFolder = "data";

std::string lastError() { return std::strerror(errno); }

/// Closes a descriptor on every way out.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  /// Closes now, reporting the error that a deferred write may only show here.
  bool close() {
    int fd = fd_;
    // Given up before closing, so the destructor does not close the same number again, which might
    // by then belong to another file.
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

// write() may take only part of the content, so the loop goes on from where it stopped, and a call
// interrupted by a signal is repeated.
bool writeAll(int fd, std::string_view content) {
  const char* p = content.data();
  size_t left = content.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) {
      // A write that takes nothing sets no error of its own; EIO gives the caller a reason to log,
      // and returning keeps the loop from spinning.
      errno = EIO;
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

/// A name beside the target that no other writer in this or another process picks.
fs::path temporaryBeside(const fs::path& file) {
  // The process id tells processes apart and the counter tells saves within one apart, as in
  // ".save.json.1234-7.tmp". Staying in the target's folder keeps the rename on one file system.
  // removeLeftTemporaries() parses this name, so the two must change together.
  static std::atomic<uint64_t> counter{0};
  std::string name = fmt::format(".{}.{}-{}.tmp", file.filename().string(), ::getpid(), ++counter);
  return file.parent_path() / name;
}

/// Removes the temporary files that saves of `file` killed part way left beside it: those named for a
/// process that no longer runs. A live writer's, in this or another process, is left alone.
void removeLeftTemporaries(const fs::path& file) {
  const std::string prefix = "." + file.filename().string() + ".";
  std::error_code ec;
  const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!name.starts_with(prefix) || !name.ends_with(".tmp")) continue;
    const std::string rest = name.substr(prefix.size());
    char* after = nullptr;
    const long pid = std::strtol(rest.c_str(), &after, 10);
    // Passes over names of another shape. For the target "a", the temporary ".a.b.12-1.tmp"
    // belongs to "a.b": its rest starts with "b", which gives no number.
    if (pid <= 0 || *after != '-') continue;
    // Signal 0 sends nothing and only asks whether the process exists. Only ESRCH means it is
    // gone; a refusal for lack of permission means it still runs.
    if (pid == ::getpid() || ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
    std::error_code ignored;
    fs::remove(it->path(), ignored);
  }
}

bool syncFolder(const fs::path& folder) {
  FileDescriptor dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  return dir.valid() && ::fsync(dir.get()) == 0;
}

bool fail(const fs::path& file, std::string_view step, const std::string& why) {
  logWarning("could not save {}: {} failed: {}", file.string(), step, why);
  return false;
}

}  // namespace

void Files::setDataFolder(fs::path folder) {
  gDataFolder = std::move(folder);
  std::error_code ec;
  fs::create_directories(gDataFolder, ec);
  if (ec) logWarning("could not create the data folder {}: {}", gDataFolder.string(), ec.message());
}

const fs::path& Files::dataFolder() { return gDataFolder; }

fs::path Files::dataPath(std::string_view relative) {
  fs::path rel(relative);
  // Joining an absolute path would drop the data folder altogether.
  if (rel.is_absolute()) fault("data path '{}' is absolute", relative);
  // Compares whole parts, so "a..b" passes, while "x/../y" is refused even though it would stay
  // inside.
  for (auto& part : rel)
    if (part == "..") fault("data path '{}' leaves the data folder", relative);
  return gDataFolder / rel;
}

bool Files::replace(const fs::path& file, std::string_view content) {
  const fs::path folder = file.parent_path();
  std::error_code ec;
  if (!folder.empty()) fs::create_directories(folder, ec);
  if (ec) return fail(file, "creating the folder", ec.message());

  removeLeftTemporaries(file);
  const fs::path temp = temporaryBeside(file);
  FileDescriptor out(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
  if (!out.valid()) return fail(file, "creating a temporary file", lastError());
  auto discard = [&](std::string_view step) {
    // Taken first, because removing the file may overwrite errno.
    std::string why = lastError();
    std::error_code ignored;
    fs::remove(temp, ignored);
    return fail(file, step, why);
  };
  if (!writeAll(out.get(), content)) return discard("writing");
  // The content must be on the disk before the rename, or a crash could leave the target's name on
  // an incomplete file.
  if (::fsync(out.get()) != 0) return discard("flushing");
  if (!out.close()) return discard("closing");
  if (::rename(temp.c_str(), file.c_str()) != 0) return discard("renaming");
  // The rename is only lasting once the folder's entry is on the disk too.
  if (!syncFolder(folder)) logWarning("could not flush the folder of {}: {}", file.string(), lastError());
  return true;
}

std::optional<std::string> Files::readText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return ss.str();
}

bool Files::exists(const fs::path& file) {
  std::error_code ec;
  return fs::exists(file, ec);
}

bool Files::remove(const fs::path& file) {
  std::error_code ec;
  // A file that was not there is no error, so removing it counts as success.
  fs::remove(file, ec);
  if (ec) logWarning("could not remove {}: {}", file.string(), ec.message());
  return !ec;
}

std::optional<fs::path> Files::moveAside(const fs::path& file, std::string_view why) {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
  fs::path aside = file;
  aside += fmt::format(".damaged-{}", stamp);
  // A rename would silently replace an earlier file set aside in the same second, so later ones
  // get -2, -3 and so on.
  for (int n = 2; exists(aside); ++n) {
    aside = file;
    aside += fmt::format(".damaged-{}-{}", stamp, n);
  }
  std::error_code ec;
  fs::rename(file, aside, ec);
  if (ec) {
    logError("{} is damaged ({}) and could not be moved aside: {}", file.string(), why, ec.message());
    return std::nullopt;
  }
  logWarning("{} is damaged ({}); moved it to {}", file.string(), why, aside.filename().string());
  return aside;
}

std::vector<fs::path> Files::list(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> out;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    // The extension is compared with its dot, as in ".json"; an empty one lets every regular file
    // through.
    if (!extension.empty() && it->path().extension() != extension) continue;
    out.push_back(it->path());
  }
  // Directory order is unspecified; sorting gives callers the same order each time. A folder that
  // cannot be opened gives an empty list.
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace engine
