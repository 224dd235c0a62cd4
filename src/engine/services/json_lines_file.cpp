/*
 * Appends each record in one go: it is serialized to a line, measured against the cap, the full
 * file is rotated away if needed, and the line is written through a freshly opened descriptor. No
 * descriptor stays open between calls.
 */
#include "engine/services/json_lines_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/core/log.h"

namespace engine {
namespace fs = std::filesystem;

JsonLinesFile::JsonLinesFile(fs::path file, uintmax_t capBytes) : file_(std::move(file)), cap_(capBytes) {}

fs::path JsonLinesFile::previousFile() const {
  fs::path p = file_;
  // Appends to the name itself, so "a.jsonl" becomes "a.jsonl.1"; "/=" would name a child instead.
  p += ".1";
  return p;
}

bool JsonLinesFile::append(const nlohmann::ordered_json& record) {
  const std::string line =
      record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
  if (line.size() > cap_) {
    logWarning("a record of {} bytes is larger than the cap of {}; dropped", line.size(), file_.string());
    return false;
  }
  std::error_code ec;
  const uintmax_t size = fs::exists(file_, ec) ? fs::file_size(file_, ec) : 0;
  // With a cap of 1000 and 950 bytes on disk, a line of 50 still fits, while one of 51 rotates
  // first.
  if (!ec && size + line.size() > cap_) {
    fs::rename(file_, previousFile(), ec);
    if (ec) logWarning("could not rotate {}: {}", file_.string(), ec.message());
  }
  // A bare file name has an empty parent, which leaves no folder to create.
  if (!file_.parent_path().empty()) fs::create_directories(file_.parent_path(), ec);
  const int fd = ::open(file_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    logWarning("could not open {}: {}", file_.string(), std::strerror(errno));
    return false;
  }
  // One write for the whole line, so that a line is never split by another writer.
  const ssize_t written = ::write(fd, line.data(), line.size());
  const bool ok = written == static_cast<ssize_t>(line.size());
  if (!ok) logWarning("could not append to {}: {}", file_.string(), std::strerror(errno));
  ::close(fd);
  return ok;
}

}  // namespace engine
