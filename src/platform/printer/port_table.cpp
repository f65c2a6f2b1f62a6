/*
 * Turns the table of two ports into text and back, and replaces its file in one step. A swap reads
 * the file, exchanges the two sinks in memory and writes the result through the same reader and
 * writer that other callers use. Text that cannot be read or parsed gives an empty optional, and a
 * write that fails before the rename leaves the old file in place.
 */
#include "platform/printer/port_table.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/files/input_limits.hpp"
#include "platform/files/whole_file.hpp"
#include "platform/signals/ending_signals.hpp"

namespace hydro {

std::string formatPortTable(const PortTable& table) {
  return "LPT1 " + sinkAsTableEntry(table.lpt1) + "\nLPT2 " + sinkAsTableEntry(table.lpt2) + "\n";
}

std::optional<PortTable> parsePortTable(const std::string& text) {
  // Two lines, each ended by a newline except perhaps the last, and nothing after them.
  std::size_t firstEnd = text.find('\n');
  if (firstEnd == std::string::npos) return std::nullopt;
  std::size_t secondEnd = text.find('\n', firstEnd + 1);
  std::string first = text.substr(0, firstEnd);
  // Without a final newline secondEnd is npos, and substr cuts the oversized count to the rest of
  // the text.
  std::string second = text.substr(firstEnd + 1, secondEnd - firstEnd - 1);
  if (secondEnd != std::string::npos) {
    std::size_t extraEnd = text.find('\n', secondEnd + 1);
    if (extraEnd != secondEnd + 1 && secondEnd + 1 != text.size()) return std::nullopt;
  }
  if (first.rfind("LPT1 ", 0) != 0 || second.rfind("LPT2 ", 0) != 0) return std::nullopt;
  auto lpt1 = sinkFromTableEntry(first.substr(5));
  auto lpt2 = sinkFromTableEntry(second.substr(5));
  if (!lpt1 || !lpt2) return std::nullopt;
  return PortTable{*lpt1, *lpt2};
}

std::optional<PortTable> readPortTable(const std::string& path) {
  std::string reason;
  std::optional<std::string> text = readWholeFile(path, kPortTableLimitBytes, reason);
  if (!text) return std::nullopt;
  return parsePortTable(*text);
}

bool writePortTable(const std::string& path, const PortTable& table) {
  // A name in the same directory keeps the rename within one file system.
  std::string temporary = path + ".XXXXXX";
  RemovedOnSignal removedOnSignal;
  int fd = makeTemporaryFile(temporary, O_CLOEXEC, removedOnSignal);
  if (fd < 0) return false;
  std::string text = formatPortTable(table);
  std::size_t written = 0;
  // write may take only part of the text or be interrupted, so each pass goes on from the bytes
  // already written.
  while (written < text.size()) {
    ssize_t n = write(fd, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    written += static_cast<std::size_t>(n);
  }
  bool ok = written == text.size() && fsync(fd) == 0;
  // close stands first so that the descriptor is released even when writing failed.
  ok = close(fd) == 0 && ok;
  if (ok && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
  unlink(temporary.c_str());
  return false;
}

std::optional<std::string> swapPorts(const std::string& path) {
  std::optional<PortTable> table = readPortTable(path);
  if (!table) return "cannot read the port table " + path;
  std::swap(table->lpt1, table->lpt2);
  if (!writePortTable(path, *table))
    return "cannot write the port table " + path + ": " + std::strerror(errno);
  return std::nullopt;
}

}  // namespace hydro
