// A command line and an environment as posix_spawn takes them, for a test that starts the
// program itself (to signal it, or to feed it slowly).
#pragma once

#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace hydro::test {

// The words and the test's environment with TMPDIR set to `temporaryFolder`, as the pointer
// arrays posix_spawn takes; they point into this object, which therefore stays where it is.
class SpawnWords {
 public:
  SpawnWords(std::vector<std::string> words, const std::string& temporaryFolder)
      : words_(std::move(words)), variables_{"TMPDIR=" + temporaryFolder} {
    for (char** e = environ; *e; ++e)
      if (std::strncmp(*e, "TMPDIR=", 7) != 0) variables_.emplace_back(*e);
    for (std::string& w : words_) argv_.push_back(w.data());
    argv_.push_back(nullptr);
    for (std::string& v : variables_) envp_.push_back(v.data());
    envp_.push_back(nullptr);
  }
  SpawnWords(const SpawnWords&) = delete;
  SpawnWords& operator=(const SpawnWords&) = delete;

  char* const* argv() const { return argv_.data(); }
  char* const* envp() const { return envp_.data(); }

 private:
  std::vector<std::string> words_, variables_;
  std::vector<char*> argv_, envp_;
};

}  // namespace hydro::test
