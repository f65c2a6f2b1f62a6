/*
 * Keeps the configured ports in a temporary file that is made on first use and removed with the
 * object. A non-empty path_ means that the file was written and belongs to this object; while it
 * is empty, callers get no environment entry and the configured first port. The file is read again
 * for each request, so an exchange made by another process takes effect.
 */
#include "platform/printer/printer_ports.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/printer/printer_error.hpp"

namespace hydro {

PrinterPorts::~PrinterPorts() {
  if (!path_.empty()) unlink(path_.c_str());
}

PrinterPorts::PrinterPorts(PrinterPorts&& other) noexcept
    : configured_(std::move(other.configured_)),
      path_(std::move(other.path_)),
      removedOnSignal_(std::move(other.removedOnSignal_)),
      tried_(other.tried_),
      watcher_(std::move(other.watcher_)) {
  // The moved-from object must neither unlink the file in its destructor nor make a table of its
  // own.
  other.path_.clear();
  other.tried_ = true;
}

void PrinterPorts::makeTable() {
  if (tried_) return;
  tried_ = true;
  const char* tmp = std::getenv("TMPDIR");
  std::string path = std::string(tmp && *tmp ? tmp : "/tmp") + "/hydrodesign-ports-XXXXXX";
  int fd = makeTemporaryFile(path, O_CLOEXEC, removedOnSignal_);
  if (fd < 0) return;
  // Only the name is needed, since writePortTable renames a file of its own over it.
  close(fd);
  if (!writePortTable(path, configured_)) {
    unlink(path.c_str());
    removedOnSignal_ = RemovedOnSignal();
    return;
  }
  path_ = path;
}

std::vector<std::string> PrinterPorts::childEnvironment() {
  makeTable();
  if (path_.empty()) return {};
  return {std::string(kPortTableVariable) + "=" + path_};
}

PrinterSink PrinterPorts::firstChannel() {
  makeTable();
  if (path_.empty()) return configured_.lpt1;
  std::optional<PortTable> table = readPortTable(path_);
  if (!table) throw PrinterError(kDeviceUnavailable, path_, "the port table cannot be read");
  return table->lpt1;
}

}  // namespace hydro
