// Reading a whole file through the system calls, so that a file that cannot be read gives the
// system's own reason ("Is a directory", "Permission denied", ...).
#pragma once

#include <optional>
#include <string>

namespace hydro {

// The bytes of the file; nullopt with the reason when it cannot be opened or read.
std::optional<std::string> readWholeFile(const std::string& path, std::string& reason);

// The same for an open file descriptor, read to its end (it stays open).
std::optional<std::string> readToEnd(int fd, std::string& reason);

}  // namespace hydro
