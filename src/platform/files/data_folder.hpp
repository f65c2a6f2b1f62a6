// The folder the program's data files come from when the current directory lacks them.
#pragma once

#include <optional>
#include <string>

namespace hydro {

// Where an installed program keeps its data, relative to the folder of its executable, so
// that an installed tree can be moved as a whole.
inline constexpr const char* kInstalledDataFolder = "../share/hydrodesign";

// Where the browser edition finds its data files: preloaded into its own file system.
inline constexpr const char* kPreloadedDataFolder = "/data";

// The data folder: the one given with --data-dir; else the installed one beside the program
// when it exists; else, for a program run from its build folder, the source tree's data when
// it exists; else the installed one (whose files will then be reported missing).
std::string chooseDataFolder(const std::optional<std::string>& given,
                             const std::string& programDirectory,
                             const std::string& sourceDataFolder);

}  // namespace hydro
