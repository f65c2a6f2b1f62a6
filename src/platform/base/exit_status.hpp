// How a run ends, as its exit status tells a calling script.
#pragma once

#include <csignal>

namespace hydro {

constexpr int kExitAfterQuit = 0;        // the quit screen, or the window closed
constexpr int kExitFault = 1;            // a fatal fault, a failed integrity test, a lost output
constexpr int kExitUnusableOptions = 2;  // a bad option or path, or no display to run on
constexpr int kExitScriptUsedUp = 3;     // a headless key script ran out while input was awaited
// Ended by a signal (or the terminal's Ctrl-C): 128 and the signal's number, as shells report.
constexpr int kExitHangUp = 128 + SIGHUP;
constexpr int kExitInterrupted = 128 + SIGINT;
constexpr int kExitTerminated = 128 + SIGTERM;

}  // namespace hydro
