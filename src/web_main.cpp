// hydrodesign in a web page: the same program on a canvas, its data files preloaded at /data,
// its printers in memory with every report offered by the page.
#include <memory>

#include "platform/command/command_runner.hpp"
#include "platform/console/console.hpp"
#include "platform/console/fault_report.hpp"
#include "platform/fault.hpp"
#include "platform/services.hpp"
#include "platform/web/browser_page.hpp"
#include "platform/web/web_frontend.hpp"
#include "platform/web/web_printers.hpp"
#include "shell/dispatcher.hpp"
#include "shell/session.hpp"

namespace {

constexpr const char* kDataDirectory = "/data";
constexpr const char* kProgramDirectory = "/";

}  // namespace

int main() {
  using namespace hydro;
  web::WebPrinters printers;
  Services services{DataFiles({kDataDirectory}),
                    {},
                    kProgramDirectory,
                    PrinterPorts(printers.portTable()),
                    runCommandInProcess};
  std::unique_ptr<Frontend> frontend =
      openWebFrontend([&printers] { printers.handOverNewReports(); });
  Screen screen;
  Console console(*frontend, screen);
  auto session = std::make_unique<Session>(services);
  try {
    runProgram(*session, console);
  } catch (const RuntimeFault& fault) {
    printFaultReport(console, fault);
    console.present();
    printers.handOverNewReports();
    web::showEnd(fault.describe());
    return 1;
  }
  printers.handOverNewReports();
  web::showEnd({});
  return 0;
}
