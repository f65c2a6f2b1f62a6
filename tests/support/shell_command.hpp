// Running a shell command from a test: a word quoted for the shell, and what a command wrote.
#pragma once

#include <string>

namespace hydro::test {

// The text as one shell word, whatever it holds.
std::string shellQuoted(const std::string& text);

// What the command wrote on its standard output.
std::string commandOutput(const std::string& command);

}  // namespace hydro::test
