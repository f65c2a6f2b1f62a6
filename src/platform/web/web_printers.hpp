// The two printers of the browser edition: each port is a file in the program's memory, and
// what a report adds to it is handed to the page, which offers it for download and printing,
// the drawings of the report with it.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/printer/port_table.hpp"
#include "platform/printer/print_job.hpp"

namespace hydro::web {

class WebPrinters {
 public:
  WebPrinters();

  // LPT1 and LPT2, each appending to its own file.
  PortTable portTable() const;

  // Keeps the job's drawings, as SVG, for the report it prints.
  void keepDrawings(const PrintJob& job);

  // Hands each report printed since the last call to the page, with its drawings.
  void handOverNewReports();

 private:
  struct Port {
    std::string name, path;
    std::size_t handedOverBytes = 0;
  };
  std::array<Port, 2> ports_;
  std::vector<std::string> drawings_;  // of the report not handed over yet
};

}  // namespace hydro::web
