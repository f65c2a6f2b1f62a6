// The port table: which sink each of the two printer ports reaches. It lives in a small file
// for the whole run so that an external command (swapport) can exchange the two ports.
#pragma once

#include <optional>
#include <string>

#include "platform/printer/printer_sink.hpp"

namespace hydro {

// The environment variable that tells child processes where the run's port table is.
inline constexpr const char* kPortTableVariable = "HYDRODESIGN_PORTS";

struct PortTable {
  PrinterSink lpt1, lpt2;

  bool operator==(const PortTable&) const = default;
};

// "LPT1 <entry>\nLPT2 <entry>\n".
std::string formatPortTable(const PortTable& table);
// nullopt when the text is not a port table.
std::optional<PortTable> parsePortTable(const std::string& text);

// nullopt when the file cannot be read or is not a port table.
std::optional<PortTable> readPortTable(const std::string& path);
// Writes a temporary file beside `path` and renames it over `path`, so that a reader sees
// either the old table or the new one. False when the file system refuses.
bool writePortTable(const std::string& path, const PortTable& table);

// Exchanges the two ports of the table file; the error message when it cannot.
std::optional<std::string> swapPorts(const std::string& path);

}  // namespace hydro
