/*
 * Runs a command by name in one of two ways: as a child process given the ports' environment
 * entries, or inside this program, where swapport is the one name accepted.
 */
#include "platform/command/command_runner.hpp"

#include "platform/command/command_shell.hpp"
#include "platform/printer/port_table.hpp"

namespace hydro {
namespace {

constexpr int kCommandFailed = 1, kNoSuchCommand = -1;

}  // namespace

int runCommandAsProcess(const std::string& name, const std::string& programDirectory,
                        PrinterPorts& ports) {
  return runCommand(name, programDirectory, ports.childEnvironment());
}

int runCommandInProcess(const std::string& name, const std::string&, PrinterPorts& ports) {
  if (name != "swapport") return kNoSuchCommand;
  ports.childEnvironment();  // makes the table when it is not there yet
  if (ports.tablePath().empty()) return kCommandFailed;
  // A nonzero result from swapPorts means failure here.
  return swapPorts(ports.tablePath()) ? kCommandFailed : kCommandSucceeded;
}

}  // namespace hydro
