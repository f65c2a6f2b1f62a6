// One headless run of the built program in its own scratch directory, under limits: a wall
// clock alarm and a ceiling on the size of any file it writes, so a hang or a runaway
// transcript ends as a signal instead of stalling the soak.
#pragma once

#include <string>

namespace hydro::soak {

struct RunLimits {
  unsigned wallSeconds = 120;
  long long fileBytes = 64LL << 20;
};

struct RunOutcome {
  int exitStatus = -1;  // 128 + signal number when a signal ended it
  std::string standardError;
  std::string transcript;
  std::string leftInTemporaryDirectory;  // names of files the run left in its TMPDIR
};

// Runs `program --display=headless --keys=keys.txt --transcript=transcript.txt` with the
// printers on files of the scratch directory and TMPDIR inside it; the directory is removed.
RunOutcome runHeadless(const std::string& program, const std::string& keys,
                       const RunLimits& limits = {});

// True when the text holds a report of AddressSanitizer, LeakSanitizer or
// UndefinedBehaviorSanitizer.
bool holdsSanitizerReport(const std::string& standardError);

}  // namespace hydro::soak
