// hydrodesign: the layout of a small hydro-electric plant from site readings.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <sstream>
#include <string_view>

#include "calc/calc_command.hpp"
#include "platform/base/exit_status.hpp"
#include "platform/base/fault.hpp"
#include "platform/console/console.hpp"
#include "platform/console/fault_report.hpp"
#include "platform/files/data_folder.hpp"
#include "platform/headless/headless_opening.hpp"
#include "platform/last_resort.hpp"
#include "platform/options.hpp"
#include "platform/sdl/sdl_frontend.hpp"
#include "platform/services.hpp"
#include "platform/signals/ending_signals.hpp"
#include "platform/terminal/terminal_frontend.hpp"
#include "sheet/record_energy.hpp"
#include "shell/dispatcher.hpp"
#include "shell/session.hpp"

#ifndef HYDRO_VERSION
// Used when the build sets no version. It has to stay a string literal, because the version text
// is joined from adjacent literals at compile time.
#define HYDRO_VERSION "0.0"
#endif
#ifndef HYDRO_SOURCE_DATA_DIR
#define HYDRO_SOURCE_DATA_DIR ""
#endif

namespace {

using namespace hydro;

// Takes the path of the running executable and falls back to argv[0] when the link cannot be read.
// A path of "/opt/plant/hydrodesign" gives "/opt/plant"; a bare "hydrodesign" without a slash
// gives ".".
std::string programDirectory(const char* argv0) {
  char buf[4096];
  // readlink writes no terminating zero, so the string is built from the returned length; a result
  // of -1 selects the fallback.
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  std::string path = n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : std::string(argv0);
  auto slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

// Writes the text on standard output: 0, or a fault with the reason when it cannot be written
// (a full disk, a closed pipe), so that a script does not take a lost answer for one.
int writeOut(const std::string& text) {
  // The flush forces the write to happen here. Without it a full disk could show up only at exit,
  // after the stream state had been tested and 0 returned.
  std::cout << text << std::flush;
  if (std::cout) return 0;
  // errno may still be 0 when the stream fails, and EIO then gives the message a reason.
  int error = errno != 0 ? errno : EIO;
  std::cerr << "hydrodesign: standard output: " << std::strerror(error) << "\n";
  return kExitFault;
}

// Returns the front-end, or null with status set and the reason already on standard error. The
// status is left alone on success. The automatic choice tries the window first, then the terminal.
std::unique_ptr<Frontend> openFrontend(const Options& o, int& status) {
  std::string error;
  if (o.display == Display::Headless) {
    auto headless = openHeadlessFrontend(o, error);
    if (!headless) {
      std::cerr << "hydrodesign: " << error << "\n";
      status = kExitUnusableOptions;
    }
    return headless;
  }
  // Without a display server, SDL would fall back to an invisible off-screen window: the
  // automatic choice then goes to the terminal instead.
  bool displayServer =
      std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("SDL_VIDEODRIVER");
  // The window is not tried in this case, so its reason is noted here for the closing message.
  if (o.display == Display::Auto && !displayServer) error = "no DISPLAY or WAYLAND_DISPLAY is set";
  if (o.display == Display::Window || (o.display == Display::Auto && displayServer)) {
    if (auto fe = openSdlFrontend(o.scale, error)) return fe;
    // A window asked for by name ends the search here; under the automatic choice a failed window
    // goes on to the terminal.
    if (o.display == Display::Window) {
      std::cerr << "hydrodesign: no display: " << error << "\n";
      status = kExitUnusableOptions;
      return nullptr;
    }
  }
  std::string terminalError;
  // An explicit request tries the terminal even with redirected streams. The automatic choice
  // needs both standard input and standard output to be terminals, so a piped run does not start a
  // dialogue.
  if (o.display == Display::Terminal || (isatty(0) && isatty(1))) {
    if (auto fe = openTerminalFrontend(terminalError)) return fe;
  }
  std::cerr << "hydrodesign: no display to run on";
  if (!error.empty()) std::cerr << " (window: " << error << ")";
  if (!terminalError.empty()) std::cerr << " (terminal: " << terminalError << ")";
  std::cerr << ".\nChoose one with --display=sdl, --display=terminal or --display=headless.\n";
  status = kExitUnusableOptions;
  return nullptr;
}

// Checks everything that can be refused before a front-end is opened, so that these messages go to
// plain standard error with the exit status for unusable options.
int runFromCommandLine(int argc, char** argv) {
  Options options;
  SheetOptions sheetOptions;
  std::vector<std::string> args(argv + 1, argv + argc);
  // The second parser runs only if the first found nothing wrong, so the first error is the one
  // reported.
  auto error = takeSheetOptions(args, sheetOptions);
  if (!error) error = parseOptions(args, options);
  if (error) {
    std::cerr << "hydrodesign: " << *error << "\n" << usage();
    return kExitUnusableOptions;
  }
  if (auto unusable = unusableOptionValue(options)) {
    std::cerr << "hydrodesign: " << *unusable << "\n";
    return kExitUnusableOptions;
  }
  // Answered before the sheet record is read, so help appears even when that record is unusable.
  // The version answer comes later because it also prints the chosen data folder.
  if (options.help) return writeOut(usage());
  std::optional<SheetRecord> record;
  if (auto unusable = readSheetRecord(sheetOptions, record)) {
    std::cerr << "hydrodesign: " << *unusable << "\n";
    return kExitUnusableOptions;
  }
  std::string here = programDirectory(argv[0]);
  std::string dataFolder = chooseDataFolder(options.dataDir, here, HYDRO_SOURCE_DATA_DIR);
  if (options.version)
    return writeOut("hydrodesign " HYDRO_VERSION "\ndata folder: " + dataFolder + "\n");
  std::vector<std::string> dataDirectories{".", dataFolder};
  // The two flags keep a port option given with an empty value apart from one not given at all,
  // which value_or alone would merge.
  PrinterSettings printers{options.lpt1.value_or(""), options.lpt2.value_or(""),
                           options.lpt1.has_value(), options.lpt2.has_value()};
  Services services{DataFiles(dataDirectories), here, PrinterPorts(portTableFor(printers))};

  int status = 0;
  std::unique_ptr<Frontend> frontend = openFrontend(options, status);
  if (!frontend) return status;

  Screen screen;
  Console console(*frontend, screen);
  // Locals are destroyed in reverse order, so the session goes before the console, the screen, the
  // front-end and the services it was built from.
  auto session = std::make_unique<Session>(services);
  // The callback holds a reference to the local record, which is declared before the session and
  // so outlives it. Without a record the session keeps its own default.
  if (record)
    session->reportChartPages = [&record](const TurbineDesign& design, Language language) {
      return performancePages(design, *record, language);
    };
  // Leaving the dialogue is reported by exceptions as well as by a normal return, and each way out
  // maps to its own exit status.
  try {
    runProgram(*session, console);
    // A run that returned normally still ends with the fault status if an integrity test failed on
    // the way.
    if (!session->failedIntegrityTest.empty()) {
      std::cerr << "hydrodesign: " << session->integrityTestReport() << "\n";
      return kExitFault;
    }
    return kExitAfterQuit;
  } catch (const InputExhausted&) {
    return kExitScriptUsedUp;
  } catch (const UserEndedRun& ended) {
    return ended.exitStatus;
  } catch (const RuntimeFault& fault) {
    // Standard error gets the fault first, so its text is out even if drawing the report on the
    // console goes wrong.
    std::cerr << "hydrodesign: " << fault.describe() << "\n";
    if (!fault.systemReason().empty()) std::cerr << "hydrodesign: " << fault.systemReason() << "\n";
    printFaultReport(console, fault);
    // Gives the report a wait before the program closes. Headless runs call the front-end's hook
    // directly instead of waiting for a key. Whatever is thrown here is dropped, so the status
    // stays that of the original fault.
    try {
      if (options.display == Display::Headless)
        frontend->beforeWait(screen, WaitKind::Key, 0);
      else
        console.waitKey();
    } catch (...) {
    }
    return kExitFault;
  }
}

}  // namespace

// Chooses between the calc command and the dialogue. The word calc counts only as the first
// argument, and the argc test comes first so that argv[1] is not read when absent. Both routes run
// inside withLastResort, which also receives the message prefix belonging to the route.
int main(int argc, char** argv) {
  // The calculations without the dialogue: no front-end is opened.
  const bool calcCommand = argc >= 2 && std::string_view(argv[1]) == "calc";
  return withLastResort(
      [&] {
        // Before anything is written: a calc batch's design sheets are temporary files too.
        catchEndingSignals();
        // The program name and the word calc are left out of the arguments passed on.
        if (calcCommand)
          return calc::runCalcCommand(std::vector<std::string>(argv + 2, argv + argc),
                                      {programDirectory(argv[0]), HYDRO_SOURCE_DATA_DIR});
        return runFromCommandLine(argc, argv);
      },
      calcCommand ? calc::kCalcErrorPrefix : "hydrodesign: ");
}
