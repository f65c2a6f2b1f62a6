// Running another program and waiting for its end, without a shell in between.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace hydro {

struct ChildOutcome {
  bool started = false;       // false: the program could not be run at all
  int exitStatus = -1;        // its exit status; 128 + the signal number when a signal ended it
  bool inputRefused = false;  // it stopped reading before it had taken all its input
};

struct ChildRequest {
  std::string path;                      // the program file
  std::vector<std::string> arguments;    // argv, argv[0] first
  std::vector<std::string> environment;  // "NAME=value" entries added to (or replacing) ours
  std::optional<std::string> input;      // fed to its standard input (else /dev/null)
  bool discardOutput = false;            // its standard output goes to /dev/null
};

// Starts the program, feeds its input, and blocks until it ends.
ChildOutcome runChild(const ChildRequest& request);

// The environment of this process with the entries of `additions` put in.
std::vector<std::string> environmentWith(const std::vector<std::string>& additions);

}  // namespace hydro
