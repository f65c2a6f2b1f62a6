// hydrodesign in a web page: the same program on a canvas, its data files preloaded at /data,
// its printers in memory with every report offered by the page.
#include <memory>

#include "platform/base/exit_status.hpp"
#include "platform/base/fault.hpp"
#include "platform/console/console.hpp"
#include "platform/console/fault_report.hpp"
#include "platform/files/data_folder.hpp"
#include "platform/last_resort.hpp"
#include "platform/services.hpp"
#include "platform/web/browser_page.hpp"
#include "platform/web/web_frontend.hpp"
#include "platform/web/web_printers.hpp"
#include "shell/dispatcher.hpp"
#include "shell/session.hpp"

namespace {

using namespace hydro;

constexpr const char* kProgramDirectory = "/";

// Runs the program until its end and tells the page how it ended.
int runInPage(web::WebPrinters& printers) {
  Services services{DataFiles({kPreloadedDataFolder}), kProgramDirectory,
                    PrinterPorts(printers.portTable()), switchPortsInProgram};
  services.ports.watchJobs([&printers](const PrintJob& job) { printers.keepDrawings(job); });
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
    return kExitFault;
  }
  printers.handOverNewReports();
  if (!session->failedIntegrityTest.empty()) {
    web::showEnd(session->integrityTestReport());
    return kExitFault;
  }
  web::showEnd({});
  return kExitAfterQuit;
}

}  // namespace

int main() {
  web::WebPrinters printers;
  bool toldThePage = false;
  int status = withLastResort([&] {
    int ended = runInPage(printers);
    toldThePage = true;
    return ended;
  });
  if (!toldThePage) web::showEnd("the run ended on an unexpected fault");
  return status;
}
