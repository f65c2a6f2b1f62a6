/*
 * Turns the command-line arguments into an Options record and supplies the usage text. Parsing
 * stops at the first bad argument and returns its message, with the options before it already
 * stored; an option given twice keeps its last value. Display and scale are checked while parsing.
 * The commands given as printer sinks are checked by unusableOptionValue, which reads the filled
 * record and so belongs after parsing.
 */
#include "platform/options.hpp"

#include <cstdlib>
#include <utility>

#include "platform/printer/pdf/pdf_document.hpp"

namespace hydro {
namespace {

// Names match exactly, case included. A name added here also belongs in kUsage and in the message
// for an unknown display.
std::optional<Display> displayNamed(const std::string& name) {
  if (name == "auto") return Display::Auto;
  if (name == "sdl") return Display::Window;
  if (name == "terminal") return Display::Terminal;
  if (name == "headless") return Display::Headless;
  return std::nullopt;
}

}  // namespace

// The defaults stated here, such as scale 2 and the automatic display, repeat the initial values
// in Options and must change with them.
const char* const kUsage =
    "usage: hydrodesign [--display=auto|sdl|terminal|headless] [--keys=FILE|-]\n"
    "                   [--transcript=FILE] [--screenshot-dir=DIR] [--lpt1=SINK] [--lpt2=SINK]\n"
    "                   [--scale=N] [--data-dir=DIR] [--help] [--version]\n"
    "       hydrodesign calc CALCULATION ...  (the calculations without the dialogue:\n"
    "                   hydrodesign calc --help)\n"
    "\n"
    "  --display=auto      a window when a display can be opened, else the terminal (default)\n"
    "  --display=sdl       a desktop window of the 640 x 480 screen\n"
    "  --display=terminal  the text terminal (80 x 30), drawings in braille dots\n"
    "  --display=headless  no display: keys from --keys, outputs in the transcript and "
    "screenshots\n"
    "  --keys=FILE         the key script of a headless run (- reads standard input)\n"
    "  --transcript=FILE   the 30 text rows at every wait of a headless run\n"
    "  --screenshot-dir=DIR  the screen as DIR/NNNN.png at every wait of a headless run\n"
    "                      (the folder is made when it is missing)\n"
    "  --lpt1=SINK, --lpt2=SINK  the printer ports: a file the reports are appended to,\n"
    "                      a file ending in .pdf (each report a new PDF document beside it),\n"
    "                      or |COMMAND, a command that takes each report on its input\n"
    "  --scale=N           the window's scale factor (default 2)\n"
    "  --data-dir=DIR      where the data files are looked for after the current directory\n"
    "                      (default: the program's installed data directory)\n"
    "\n"
    "exit status:\n"
    "  0    after the quit screen, or when the window is closed\n"
    "  1    a fatal fault, a failed integrity test of txt.txt or LOGO.vkt, or a transcript\n"
    "       or screenshot that cannot be written during the run\n"
    "  2    a bad option, a path that cannot be used, or no display to run on\n"
    "  3    a headless run's key script is used up while the program waits for input\n"
    "  129  a hang-up (SIGHUP) ended the run\n"
    "  130  an interrupt (Ctrl-C, SIGINT) ended the run\n"
    "  143  a termination signal (SIGTERM) ended the run\n";

std::optional<std::string> unusableOptionValue(const Options& o) {
  for (const auto& [name, sink] : {std::pair{"--lpt1", o.lpt1}, std::pair{"--lpt2", o.lpt2}}) {
    // Only a sink that starts with | is a command; absent, empty and file sinks pass without a
    // check.
    if (!sink || sink->empty() || (*sink)[0] != '|') continue;
    // The search starts after the |, so a sink of | and blanks is refused, while "| lpr" passes at
    // its l.
    if (sink->find_first_not_of(" \t", 1) == std::string::npos)
      return std::string(name) + "=" + *sink + ": no command after the |";
  }
  return std::nullopt;
}

std::string usage() {
  std::string text = kUsage;
  // Whether PDF output exists depends on the build, so the note is added to a copy of the fixed
  // text.
  if (!pdfOutputBuiltIn()) text += "\nPDF output is not built in: a .pdf sink is unavailable.\n";
  return text;
}

std::optional<std::string> parseOptions(const std::vector<std::string>& args, Options& o) {
  for (const std::string& a : args) {
    auto value = [&](const std::string& name) -> std::optional<std::string> {
      // A search that may match only at position 0 is a prefix test. "--keys=a=b" gives "a=b",
      // while "--keys" without the equals sign gives nothing and ends as an unknown option.
      if (a.rfind(name + "=", 0) == 0) return a.substr(name.size() + 1);
      return std::nullopt;
    };
    // Help does not end the loop, so a bad option after it is still reported.
    if (a == "--help") {
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (auto v = value("--display")) {
      auto display = displayNamed(*v);
      if (!display) return "unknown display '" + *v + "': choose auto, sdl, terminal or headless";
      o.display = *display;
    } else if (auto v = value("--keys")) {
      // An empty value is stored as an empty string, which stays distinct from an option that was
      // not given.
      o.keysFile = *v;
    } else if (auto v = value("--transcript")) {
      o.transcriptPath = *v;
    } else if (auto v = value("--screenshot-dir")) {
      o.screenshotDir = *v;
    } else if (auto v = value("--data-dir")) {
      o.dataDir = *v;
    } else if (auto v = value("--lpt1")) {
      o.lpt1 = *v;
    } else if (auto v = value("--lpt2")) {
      o.lpt2 = *v;
    } else if (auto v = value("--scale")) {
      char* end = nullptr;
      long n = std::strtol(v->c_str(), &end, 10);
      // The end pointer must reach the final zero, so "2x" is refused. A number too large for a
      // long is clamped by strtol and then fails the range, which is tested before the value is
      // narrowed to int.
      if (v->empty() || *end != '\0' || n < 1 || n > 8)
        return "--scale takes a whole number from 1 to 8";
      o.scale = static_cast<int>(n);
    } else {
      return "unknown option '" + a + "'";
    }
  }
  return std::nullopt;
}

}  // namespace hydro
