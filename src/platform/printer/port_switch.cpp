#include "platform/printer/port_switch.hpp"

#include "platform/command/command_shell.hpp"
#include "platform/printer/port_table.hpp"

namespace hydro {

bool switchPortsBySwapport(PrinterPorts& ports, const std::string& programDirectory) {
  return runCommand("swapport", programDirectory, ports.childEnvironment()) == kCommandSucceeded;
}

bool switchPortsInProgram(PrinterPorts& ports, const std::string&) {
  ports.childEnvironment();  // makes the table when it is not there yet
  return !ports.tablePath().empty() && !swapPorts(ports.tablePath());
}

}  // namespace hydro
