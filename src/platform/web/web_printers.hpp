// The two printers of the browser edition: each port is a file in the program's memory, and
// what a report adds to it is handed to the page, which offers it for download and printing.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/printer/port_table.hpp"

namespace hydro::web {

class WebPrinters {
 public:
  WebPrinters();

  // LPT1 and LPT2, each appending to its own file.
  PortTable portTable() const;

  // Hands each report printed since the last call to the page.
  void handOverNewReports();

 private:
  struct Port {
    std::string name, path;
    std::size_t handedOverBytes = 0;
  };
  std::array<Port, 2> ports_;
};

// The lines of a printer file (code page 437, CR LF line ends).
std::vector<std::string> linesOfPrinterBytes(const std::string& bytes);

}  // namespace hydro::web
