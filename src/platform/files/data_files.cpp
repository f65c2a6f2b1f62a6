/*
 * Looks a data file up in an ordered list of directories, reads it whole under a size limit, and
 * hands text out line by line. In each directory the exact name is tried before the entries are
 * scanned for one that differs in case, and the search moves on only when both leave the file
 * absent. Loading searches first and then opens the found path anew, so either step can fail, and
 * both failures end in a RuntimeFault. LineReader takes no part in the search and works on content
 * already in memory.
 */
#include "platform/files/data_files.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/fault.hpp"
#include "platform/files/whole_file.hpp"

namespace hydro {

namespace {

enum class Candidate { Readable, Absent, Unreadable };

// Whether a candidate can be read: a file that opens for reading and is not a folder. One that
// is there but cannot be read leaves the system's reason.
Candidate probe(const std::string& path, std::string& reason) {
  // Without O_NONBLOCK, opening a named pipe that has no writer would block here.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  int error = fd < 0 ? errno : 0;
  if (fd >= 0) {
    struct stat status {};
    // A folder opens for reading without an error, so only its mode tells it from a file.
    if (::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode)) error = EISDIR;
    ::close(fd);
  }
  if (error == 0) return Candidate::Readable;
  // ENOTDIR means that an earlier part of the path is not a folder, so the file cannot be there
  // either.
  if (error == ENOENT || error == ENOTDIR) return Candidate::Absent;
  reason = path + ": " + std::strerror(error);
  return Candidate::Unreadable;
}

// The directory's entry of that name, matched without regard to case.
std::optional<std::string> entryLike(const std::string& directory, const std::string& wanted) {
  DIR* d = opendir(directory.c_str());
  if (!d) return std::nullopt;
  std::optional<std::string> found;
  while (dirent* e = readdir(d)) {
    if (strcasecmp(e->d_name, wanted.c_str()) == 0) {
      // The name belongs to the directory stream, so it is copied before closedir. Of several
      // entries that differ only in case, the first one listed wins.
      found = directory + "/" + e->d_name;
      break;
    }
  }
  closedir(d);
  return found;
}

}  // namespace

DataFiles::DataFiles(std::vector<std::string> directories) : directories_(std::move(directories)) {}

std::optional<std::string> DataFiles::find(std::string_view name) const {
  std::string unreadable;
  return find(name, unreadable);
}

std::optional<std::string> DataFiles::find(std::string_view name, std::string& unreadable) const {
  std::string wanted(name);
  for (const std::string& dir : directories_) {
    // An empty directory name stands for the current one; without the dot the path would start at
    // the root, as in "/LOGO.vkt".
    std::string base = dir.empty() ? "." : dir;
    std::optional<std::string> candidate = base + "/" + wanted;
    Candidate found = probe(*candidate, unreadable);
    if (found == Candidate::Absent) {
      candidate = entryLike(base, wanted);
      // A listed entry can still prove absent, such as a link that leads nowhere; the loop then
      // goes on to the next directory.
      if (candidate) found = probe(*candidate, unreadable);
    }
    if (found == Candidate::Readable) return candidate;
    if (found == Candidate::Unreadable) return std::nullopt;  // the file is there: it decides
  }
  return std::nullopt;
}

DataFile DataFiles::load(std::string_view name, std::size_t limitBytes) const {
  std::string reason;
  auto path = find(name, reason);
  if (!path) throw RuntimeFault("File not found", std::string(name), reason);
  std::optional<std::string> content = readWholeFile(*path, limitBytes, reason);
  if (!content) {
    // The failure comes back as text alone, so the limit's message is built again and compared to
    // choose between the two faults.
    bool tooLarge = reason == tooLargeReason(limitBytes);
    throw RuntimeFault(tooLarge ? kFileTooLarge : "File not found", std::string(name),
                       *path + ": " + reason);
  }
  return {*path, std::move(*content)};
}

std::string DataFiles::read(std::string_view name, std::size_t limitBytes) const {
  return load(name, limitBytes).content;
}

LineReader::LineReader(std::string content, std::string name)
    : content_(std::move(content)), name_(std::move(name)) {
  // A DOS text file ends at its first end-of-file mark (Ctrl-Z).
  auto eof = content_.find('\x1a');
  if (eof != std::string::npos) content_.resize(eof);
}

std::string LineReader::nextLine() {
  if (atEnd()) throw RuntimeFault("Input past end of file", name_);
  // For "a\r\nb" the first call finds the LF at 2, returns "a" and moves to 3; the second finds
  // none, returns "b" and stops at the size, 4. An LF at the very end leaves no empty line after
  // it.
  std::size_t end = content_.find('\n', position_);
  std::string line;
  if (end == std::string::npos) {
    line = content_.substr(position_);
    position_ = content_.size();
  } else {
    line = content_.substr(position_, end - position_);
    position_ = end + 1;
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

}  // namespace hydro
