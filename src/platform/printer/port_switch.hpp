// How the two printer ports are exchanged around a report for the second printer, until they
// are exchanged again. On the desktop the swapport command does it, a program of its own that
// reaches the run's port table through its environment; where no process can be started (the
// browser) the program exchanges the ports of the same table itself.
#pragma once

#include <functional>
#include <string>

#include "platform/printer/printer_ports.hpp"

namespace hydro {

// True when the ports were exchanged; false leaves them as they were.
using PortSwitch = std::function<bool(PrinterPorts& ports, const std::string& programDirectory)>;

// Runs swapport, found in the program's directory first and then on PATH.
bool switchPortsBySwapport(PrinterPorts& ports, const std::string& programDirectory);

// Exchanges the ports of the table without a process.
bool switchPortsInProgram(PrinterPorts& ports, const std::string& programDirectory);

}  // namespace hydro
