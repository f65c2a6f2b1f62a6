// The machine services a session uses besides the console: data files, printer ports and
// the command shell.
#pragma once

#include <string>

#include "platform/files/data_files.hpp"

namespace hydro {

struct PrinterSettings {
  std::string lpt1;  // a file path, "|COMMAND", or empty for the default
  std::string lpt2;
  bool lpt1Given = false, lpt2Given = false;
};

struct Services {
  DataFiles files;
  PrinterSettings printers;
  std::string programDirectory;  // where the running program lies (external commands are found there first)
};

}  // namespace hydro
