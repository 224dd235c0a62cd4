#pragma once
// What stops a save part way, for the tests of saving: a full disk, a folder that cannot be written.
#include <fcntl.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>

namespace testing_support {

/// Files may grow to `bytes` while it lives; a write past that fails with EFBIG, as on a full disk.
/// This stops root as well as anyone else.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    oldHandler_ = signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, oldHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  sighandler_t oldHandler_;
};

/// A folder in which no file can be made, renamed or removed while it lives: read-only (mode 0555) for
/// anyone but root, whom the mode does not stop; for root the folder is made immutable instead, where the
/// file system allows it. `refuses()` says whether either worked (else the test has no obstacle to try).
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(std::filesystem::path folder) : folder_(std::move(folder)) {
    namespace fs = std::filesystem;
    if (::geteuid() != 0) {
      std::error_code ec;
      fs::permissions(folder_, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                      fs::perm_options::remove, ec);
      refuses_ = mode_ = !ec;
      return;
    }
    refuses_ = immutable_ = setImmutable(true);
  }
  ~ReadOnlyFolder() {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (mode_) fs::permissions(folder_, fs::perms::owner_write, fs::perm_options::add, ec);
    if (immutable_) setImmutable(false);
  }
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
  bool refuses() const { return refuses_; }

 private:
  bool setImmutable(bool on) const {
    const int fd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return ok;
  }

  std::filesystem::path folder_;
  bool refuses_ = false, mode_ = false, immutable_ = false;
};

}  // namespace testing_support
