// How the program runs one of the project's commands by name (they take no arguments). On the
// desktop a command is a program of its own, found beside hydrodesign or on PATH; where no
// process can be started (the browser) the commands run inside the program, on the same port
// table a separate swapport would reach.
#pragma once

#include <functional>
#include <string>

#include "platform/printer/printer_ports.hpp"

namespace hydro {

// The exit status of a command that did its work.
constexpr int kCommandSucceeded = 0;

// Returns the command's exit status, or -1 when there is no such command or it cannot start.
using CommandRunner = std::function<int(const std::string& name,
                                        const std::string& programDirectory, PrinterPorts& ports)>;

// Runs the command as a separate process, which reaches the port table through its environment.
int runCommandAsProcess(const std::string& name, const std::string& programDirectory,
                        PrinterPorts& ports);

// Runs the command inside this program.
int runCommandInProcess(const std::string& name, const std::string& programDirectory,
                        PrinterPorts& ports);

}  // namespace hydro
