// The machine services a session uses besides the console: data files and printer ports.
#pragma once

#include <string>

#include "platform/files/data_files.hpp"
#include "platform/printer/port_switch.hpp"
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
  // Where the running program lies (external commands are found there first).
  std::string programDirectory;
  // The run's port table: what each printer port, and so the first channel, reaches.
  PrinterPorts ports{};
  // How the two ports are exchanged for a report to the second printer.
  PortSwitch switchPorts = switchPortsBySwapport;
};

}  // namespace hydro
