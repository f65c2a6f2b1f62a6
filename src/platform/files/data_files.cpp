#include "platform/files/data_files.hpp"

#include <dirent.h>
#include <strings.h>

#include <fstream>
#include <sstream>

#include "platform/fault.hpp"

namespace hydro {

DataFiles::DataFiles(std::vector<std::string> directories) : directories_(std::move(directories)) {}

std::optional<std::string> DataFiles::find(std::string_view name) const {
  std::string wanted(name);
  for (const std::string& dir : directories_) {
    std::string base = dir.empty() ? "." : dir;
    std::string exact = base + "/" + wanted;
    if (std::ifstream(exact, std::ios::binary).good()) return exact;
    DIR* d = opendir(base.c_str());
    if (!d) continue;
    std::optional<std::string> found;
    while (dirent* e = readdir(d)) {
      if (strcasecmp(e->d_name, wanted.c_str()) == 0) {
        found = base + "/" + e->d_name;
        break;
      }
    }
    closedir(d);
    if (found && std::ifstream(*found, std::ios::binary).good()) return found;
  }
  return std::nullopt;
}

std::string DataFiles::read(std::string_view name) const {
  auto path = find(name);
  if (!path) throw RuntimeFault("File not found", std::string(name));
  std::ifstream in(*path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  if (in.bad()) throw RuntimeFault("File not found", std::string(name));
  return content.str();
}

LineReader::LineReader(std::string content, std::string name)
    : content_(std::move(content)), name_(std::move(name)) {
  // A DOS text file ends at its first end-of-file mark (Ctrl-Z).
  auto eof = content_.find('\x1a');
  if (eof != std::string::npos) content_.resize(eof);
}

std::string LineReader::nextLine() {
  if (atEnd()) throw RuntimeFault("Input past end of file", name_);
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
