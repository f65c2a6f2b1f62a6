/*
 * Quotes words for the shell and collects a command's output through a pipe; when popen fails, the
 * output is empty.
 */
#include "support/shell_command.hpp"

#include <cstdio>

namespace hydro::test {

std::string shellQuoted(const std::string& text) {
  std::string out = "'";
  // A quote closes, escapes and reopens: it's becomes 'it'\''s'.
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

std::string commandOutput(const std::string& command) {
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, p)) > 0) out.append(buffer, n);
    pclose(p);
  }
  return out;
}

}  // namespace hydro::test
