// Reading a whole file through the system calls, so that a file that cannot be read gives the
// system's own reason ("Is a directory", "Permission denied", ...), and never more of it than
// a limit.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace hydro {

// The reason given for a file longer than its limit: "larger than 1048576 bytes".
std::string tooLargeReason(std::size_t limitBytes);

// The bytes of the plain file; nullopt with the reason when it cannot be opened or read, is a
// folder, is not a plain file ("not a plain file": a device or a FIFO could give no end, or
// make the reader wait for a writer, so it is refused at once), or holds more than
// `limitBytes` (of which no more than one buffer past the limit is read).
std::optional<std::string> readWholeFile(const std::string& path, std::size_t limitBytes,
                                         std::string& reason);

// The same for an open file descriptor, read to its end (it stays open).
std::optional<std::string> readToEnd(int fd, std::size_t limitBytes, std::string& reason);

}  // namespace hydro
