// Where the program's data files are found: the current directory first, then the data
// directory the program was installed with. Names are matched without regard to case, so
// "LOGO.vkt" finds "logo.VKT" on a case-sensitive file system.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hydro {

inline constexpr const char* kFileTooLarge = "File too large";

// A data file as it was read, with the path it was found at.
struct DataFile {
  std::string path;
  std::string content;
};

class DataFiles {
 public:
  explicit DataFiles(std::vector<std::string> directories);

  // The path of the file, if one of the directories has it. The first directory that holds
  // the name decides: when its file cannot be read (a folder in its place, no permission),
  // there is none, and `unreadable` says "path: reason".
  std::optional<std::string> find(std::string_view name) const;
  std::optional<std::string> find(std::string_view name, std::string& unreadable) const;

  // The whole file; a missing or unreadable file stops the run with "File not found", which
  // carries the system's reason when the file is there but cannot be read, and one longer
  // than `limitBytes` (input_limits.hpp) with "File too large", which names the limit.
  DataFile load(std::string_view name, std::size_t limitBytes) const;
  std::string read(std::string_view name, std::size_t limitBytes) const;

  const std::vector<std::string>& directories() const { return directories_; }

 private:
  std::vector<std::string> directories_;
};

// A text file read line by line, as a DOS program reads it: lines end with CR LF (or LF);
// reading past the last line stops the run with "Input past end of file".
class LineReader {
 public:
  LineReader(std::string content, std::string name);
  bool atEnd() const { return position_ >= content_.size(); }
  std::string nextLine();

 private:
  std::string content_;
  std::string name_;
  std::size_t position_ = 0;
};

}  // namespace hydro
