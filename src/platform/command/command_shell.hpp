// The command shell: an external command of the project run by name, without arguments.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace hydro {

// The exit status of a command that did its work.
constexpr int kCommandSucceeded = 0;

// The program file for a bare command name: the program's own directory first, then the
// directories of PATH. A name with a slash in it, or an empty one, finds nothing.
std::optional<std::string> findCommand(const std::string& name,
                                       const std::string& programDirectory);

// Runs the named command with no arguments and waits for its end. Returns its exit status,
// or -1 when there is no such command or it cannot be started.
int runCommand(const std::string& name, const std::string& programDirectory,
               const std::vector<std::string>& environment);

}  // namespace hydro
