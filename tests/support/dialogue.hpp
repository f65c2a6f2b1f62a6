// Whole-dialogue tests: runs the real program headless with a key script in a scratch
// directory and reads back what the screen showed at every wait (the transcript), what it
// wrote on standard error and any files it left (printer sinks).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace hydro::test {

// Keys that choose a language and pass the three introduction screens, ending at the main
// menu's question.
inline constexpr const char* kToMenuFrench = "F\nxxx";
inline constexpr const char* kToMenuEnglish = "E\nxxx";
inline constexpr const char* kToMenuSpanish = "S\nxxx";

// The quit line of the main menu, in every language: a screen showing it is the menu.
inline constexpr const char* kMainMenuQuitLine = "QUIT    :      Q";

struct Wait {
  std::string kind;  // "line", "key" or "pause"
  int pauseSeconds = 0;
  std::vector<std::string> rows;  // 30 rows, UTF-8, trailing blanks removed

  // Row 1..30.
  const std::string& row(int r) const { return rows.at(static_cast<std::size_t>(r - 1)); }
  bool contains(const std::string& text) const;
  std::string text() const;  // all rows joined by newlines
};

struct DialogueOptions {
  std::vector<std::string> arguments;          // extra options, e.g. "--lpt1=report.prn"
  std::map<std::string, std::string> files;    // written into the run's directory first
  bool withScreenshots = false;                // --screenshot-dir=<dir>/shots
  std::vector<std::string> folders{};          // made in the run's directory first
  std::string program{};                       // the program to run; the built one when empty
  std::map<std::string, std::string> links{};  // symbolic links made there first: name, target
};

struct DialogueResult {
  int exitStatus = -1;
  std::vector<Wait> waits;
  std::string standardError;
  std::string directory;  // the run's scratch directory (current directory of the program)
  // Removes the scratch directory with the last copy of the result (kept when the environment
  // sets HYDRO_KEEP_DIALOGUES, for looking at a failing run).
  std::shared_ptr<void> cleanup;

  const Wait& last() const { return waits.at(waits.size() - 1); }
  // The first wait whose screen contains the text (fails the test when there is none).
  const Wait& firstShowing(const std::string& text) const;
  bool anyShows(const std::string& text) const;
  // A file the run left in its directory ("" when missing).
  std::string file(const std::string& name) const;
};

// Runs the program with the key script (UTF-8; see the key script rules).
DialogueResult runDialogue(const std::string& keys, const DialogueOptions& options = {});

// Text of a shipped data file.
std::string shippedFile(const std::string& name);

}  // namespace hydro::test
