// The machine services a session uses besides the console: data files, printer ports and
// the project's commands.
#pragma once

#include <string>

#include "platform/command/command_runner.hpp"
#include "platform/files/data_files.hpp"
#include "platform/printer/printer_ports.hpp"

namespace hydro {

struct PrinterSettings {
  std::string lpt1;  // a file path, "|COMMAND", or empty for the default
  std::string lpt2;
  bool lpt1Given = false, lpt2Given = false;
};

// The ports as the options set them: LPT1 goes to the print spooler and LPT2 nowhere unless
// an option says otherwise.
inline PortTable portTableFor(const PrinterSettings& s) {
  return {s.lpt1Given ? sinkFromOption(s.lpt1) : PrinterSink{PrinterSink::Kind::Spooler, {}},
          s.lpt2Given ? sinkFromOption(s.lpt2) : PrinterSink{}};
}

struct Services {
  DataFiles files;
  PrinterSettings printers;
  // Where the running program lies (external commands are found there first).
  std::string programDirectory;
  // The run's port table: what each printer port, and so the first channel, reaches.
  PrinterPorts ports{};
  // How the project's commands (swapport) are run.
  CommandRunner commands = runCommandAsProcess;
};

}  // namespace hydro
