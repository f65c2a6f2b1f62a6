/*
 * Runs a program once as a child process and gathers what it left: exit status, standard error,
 * transcript and the names remaining in its temporary folder. Arguments, environment and limits
 * are built first, the child applies them and executes the program, and the parent waits, reads
 * the files and then deletes the directory. Reading has to come before the deletion, as the
 * outcome holds text rather than paths.
 */
#include "soak/headless_run.hpp"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "support/scratch_files.hpp"

namespace hydro::soak {

namespace fs = std::filesystem;

// The program should be given by an absolute path: the child changes directory before execve,
// which would look up a relative one inside the scratch directory.
RunOutcome runHeadless(const std::string& program, const std::string& keys,
                       const RunLimits& limits) {
  RunOutcome outcome;
  char pattern[] = "/tmp/hydro-soak-XXXXXX";
  if (!mkdtemp(pattern)) {
    outcome.standardError = "cannot make a scratch directory";
    return outcome;
  }
  const fs::path dir = pattern;
  const fs::path tmp = dir / "tmp";
  fs::create_directory(tmp);
  std::ofstream(dir / "keys.txt", std::ios::binary) << keys;

  // Everything the child needs is prepared before the fork: after it, only calls that are
  // safe between fork and exec.
  std::vector<std::string> args = {program,           "--display=headless",
                                   "--keys=keys.txt", "--transcript=transcript.txt",
                                   "--lpt1=lpt1.prn", "--lpt2=lpt2.prn"};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const std::string tmpdir = "TMPDIR=" + tmp.string();
  std::vector<std::string> environment = {tmpdir};
  // An inherited TMPDIR is skipped so that the child sees one value, the scratch one.
  for (char** e = environ; *e; ++e)
    if (std::string_view(*e).rfind("TMPDIR=", 0) != 0) environment.emplace_back(*e);
  // The pointers are taken once the vector is complete; a later push_back could move the strings
  // and leave them dangling.
  std::vector<char*> envp;
  for (std::string& e : environment) envp.push_back(e.data());
  envp.push_back(nullptr);
  const std::string dirText = dir.string();
  const std::string errPath = (dir / "stderr.txt").string();
  const rlimit fileLimit{static_cast<rlim_t>(limits.fileBytes),
                         static_cast<rlim_t>(limits.fileBytes)};

  pid_t child = fork();
  if (child == 0) {
    int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int nothing = open("/dev/null", O_RDONLY);
    if (err < 0 || nothing < 0 || chdir(dirText.c_str()) != 0) _exit(126);
    dup2(nothing, 0);
    dup2(err, 2);
    setrlimit(RLIMIT_FSIZE, &fileLimit);
    alarm(limits.wallSeconds);  // survives the exec: SIGALRM ends a run that hangs
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  if (child < 0) {
    outcome.standardError = "cannot start the program";
  } else {
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // A run ended by SIGALRM, number 14 on Linux, gives 128 + 14 = 142.
    outcome.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    outcome.standardError = test::fileBytes((dir / "stderr.txt").string());
    outcome.transcript = test::fileBytes((dir / "transcript.txt").string());
    for (const auto& entry : fs::directory_iterator(tmp))
      outcome.leftInTemporaryDirectory += entry.path().filename().string() + " ";
  }
  std::error_code ignored;
  fs::remove_all(dir, ignored);
  return outcome;
}

bool holdsSanitizerReport(const std::string& e) {
  // An undefined behaviour report may say "runtime error:" without naming its sanitizer, hence the
  // fourth mark.
  for (const char* mark :
       {"AddressSanitizer", "LeakSanitizer", "UndefinedBehaviorSanitizer", "runtime error:"})
    if (e.find(mark) != std::string::npos) return true;
  return false;
}

}  // namespace hydro::soak
