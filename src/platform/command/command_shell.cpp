/*
 * Finds a bare command name as an executable file and runs it through runChild, with the name as
 * its sole argument, argv[0].
 */
#include "platform/command/command_shell.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/command/child_process.hpp"

namespace hydro {
namespace {

// The regular-file test is needed because access with X_OK also succeeds for a directory that can
// be searched.
bool isProgram(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
}

}  // namespace

std::optional<std::string> findCommand(const std::string& name,
                                       const std::string& programDirectory) {
  if (name.empty() || name.find('/') != std::string::npos) return std::nullopt;
  if (!programDirectory.empty() && isProgram(programDirectory + "/" + name))
    return programDirectory + "/" + name;
  const char* path = std::getenv("PATH");
  std::string directories = path ? path : "/usr/local/bin:/usr/bin:/bin";
  std::size_t start = 0;
  for (;;) {
    std::size_t end = directories.find(':', start);
    // An empty PATH element stands for the current directory: "/a::/b" tries /a, then ".", then
    // /b. The last element has no colon after it, so npos takes the rest.
    std::string directory = directories.substr(start, end == std::string::npos ? end : end - start);
    std::string candidate = (directory.empty() ? "." : directory) + "/" + name;
    if (isProgram(candidate)) return candidate;
    if (end == std::string::npos) return std::nullopt;
    start = end + 1;
  }
}

int runCommand(const std::string& name, const std::string& programDirectory,
               const std::vector<std::string>& environment) {
  std::optional<std::string> program = findCommand(name, programDirectory);
  if (!program) return -1;
  ChildOutcome outcome = runChild({*program, {name}, environment, std::nullopt, false});
  // A child that was started can also give -1, when waiting for it failed.
  return outcome.started ? outcome.exitStatus : -1;
}

}  // namespace hydro
