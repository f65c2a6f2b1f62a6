// Where a printer port's reports go.
#pragma once

#include <optional>
#include <string>

namespace hydro {

struct PrinterSink {
  enum class Kind {
    None,     // nothing is connected: "Device unavailable"
    File,     // a file each report is appended to
    Command,  // a command (run by /bin/sh -c) that takes each report on its input
    Spooler,  // the system's print spooler (lp), fed with UTF-8 text
  };
  Kind kind = Kind::None;
  std::string target;  // the path or the command

  bool operator==(const PrinterSink&) const = default;
};

// A --lpt option: "|COMMAND" is a command, any other text a file, an empty text no sink.
PrinterSink sinkFromOption(const std::string& option);

// True for a file path ending in ".pdf" in any case: such a file sink makes PDF documents.
bool isPdfPath(const std::string& path);

// The sink in words, for a message: "file design.pdf", "command 'lp -d x'", "the print
// spooler (lp)", "no printer".
std::string describeSink(const PrinterSink& sink);

// One line of the port table: "none", "spooler", "file PATH" or "command TEXT".
std::string sinkAsTableEntry(const PrinterSink& sink);
std::optional<PrinterSink> sinkFromTableEntry(const std::string& entry);

}  // namespace hydro
