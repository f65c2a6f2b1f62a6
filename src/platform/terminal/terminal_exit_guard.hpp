// Gives the terminal back on every way out of a full-screen run. While the guard lives, the
// signals that end a run (interrupt, quit, termination, hang-up, abort) first put back the
// shell's terminal modes and leave the full-screen mode, then end the program as they would
// have; and what the program writes to standard error is held back, so that it does not land
// inside the full screen, and written out when the terminal is given back.
#pragma once

#include <termios.h>

#include <string>

namespace hydro {

class TerminalExitGuard {
 public:
  // Records the terminal modes of standard input as the shell left them. Only one guard can
  // be armed at a time.
  TerminalExitGuard();
  ~TerminalExitGuard();
  TerminalExitGuard(const TerminalExitGuard&) = delete;
  TerminalExitGuard& operator=(const TerminalExitGuard&) = delete;

  // The control sequences that leave the full-screen mode, written when a signal ends the run.
  void setLeaveSequence(const std::string& sequence);

  // Stops catching the signals, gives standard error back and writes out what it held. The
  // terminal must already be back in the shell's modes. Safe to call more than once.
  void release();

 private:
  bool released_ = false;
};

}  // namespace hydro
