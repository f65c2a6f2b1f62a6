// `hydrodesign calc ...`: the calculations without the dialogue, for scripts and batches.
#pragma once

#include <string>
#include <vector>

namespace hydro::calc {

// Every line the command writes on standard error begins so.
inline constexpr const char* kCalcErrorPrefix = "hydrodesign calc: ";

// Where the program found itself, for its data folder.
struct ProgramPlace {
  std::string programDirectory;
  std::string sourceDataFolder;  // the source tree's data, for a program run from its build
};

// Runs the command with the arguments after "calc": records on standard output, problems on
// standard error. Returns the exit status.
int runCalcCommand(const std::vector<std::string>& args, const ProgramPlace& place);

}  // namespace hydro::calc
