// The command line: options that describe the machine, read by the platform layer only.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace hydro {

// Where the program shows its screen.
enum class Display {
  Auto,    // a window when a display can be opened, else the terminal
  Window,  // --display=sdl
  Terminal,
  Headless,  // no display: keys from a script
};

struct Options {
  Display display = Display::Auto;
  std::optional<std::string> keysFile;  // "-" for standard input
  std::optional<std::string> transcriptPath;
  std::optional<std::string> screenshotDir;
  std::optional<std::string> dataDir;  // replaces the installed data directory
  std::optional<std::string> lpt1, lpt2;
  int scale = 2;
  bool help = false, version = false;
};

// Parses the arguments; returns an error message for a bad option.
std::optional<std::string> parseOptions(const std::vector<std::string>& args, Options& options);

// One line that names an option whose value cannot be used ("--lpt1=|: no command after the
// |"), or nothing when every value can be.
std::optional<std::string> unusableOptionValue(const Options& options);

extern const char* const kUsage;
// The usage text, with a note when PDF output is not built in.
std::string usage();

}  // namespace hydro
