// A report file that never replaces another: it is written under a temporary name in the
// target's folder and, once complete, given the first free name of "design.pdf",
// "design-2.pdf", "design-3.pdf", ..., so that a failed write leaves nothing behind.
#pragma once

#include <string>

namespace hydro {

// Name `number` of the series: 1 is the path itself, n > 1 has "-n" before the extension.
std::string numberedPath(const std::string& path, int number);

// Writes the bytes as a new file under the first free name of the series and returns that
// name. Throws PrinterError: "Device unavailable" when the folder takes no file, "Out of
// paper" when the file system is full, "Device fault" for any other failure.
std::string writeNumberedFile(const std::string& path, const std::string& bytes);

}  // namespace hydro
