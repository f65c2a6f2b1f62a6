// The print question after a turbine design, the printer choice and the report. Every path
// ends in the main menu. For the second printer swapport exchanges the two ports around the
// report, so that the first channel reaches the second printer meanwhile.
//
// Mended fault: a printer that cannot take the report (no spooler, a file that cannot be
// written, a command that fails or exits non-zero) does not end the run. Its device error is
// shown on a line of its own, a key is awaited, swapport is run again if it ran before (so the
// ports are never left exchanged), and the main menu comes; the context goes on.
#include "platform/command/command_shell.hpp"
#include "platform/console/answers.hpp"
#include "platform/printer/printer_error.hpp"
#include "turbine/turbine_report.hpp"
#include "turbine/turbine_screens.hpp"

namespace hydro {
namespace {

// Its outcome is not looked at: if it fails, the report still goes to the first channel.
void swapPrinterPorts(TurbineContext& context) {
  Services& services = context.services;
  (void)runCommand("swapport", services.programDirectory, services.ports.childEnvironment());
}

}  // namespace

void askPrintReport(TurbineContext& context, Console& console) {
  ReportAnswers& answers = context.report;
  console.print(context.texts[Text::PrintReportQuestion]);
  answers.printAnswer = console.readLine(true);
  // Every yes letter is kept as "o".
  if (isYes(answers.printAnswer)) answers.printAnswer = "o";
  if (answers.printAnswer != "o") return;

  console.endLine();
  console.printLine();
  console.printLine(" LPT1  / LPT2  ?");
  answers.printerPort = console.readLine(true);
  bool secondPrinter = answers.printerPort == "LPT2" || answers.printerPort == "lpt2";
  if (secondPrinter) {
    swapPrinterPorts(context);
    console.printLine();
    console.printLine("imprime sur  LPT2");
  } else {
    console.printLine();
    console.printLine("imprime sur  LPT1");
  }
  console.pause(1);

  try {
    printTurbineReport(context);
  } catch (const PrinterError& error) {
    if (console.column() != 1) console.endLine();
    console.printLine(error.what());
    console.waitKey();
  }
  if (secondPrinter) swapPrinterPorts(context);
}

}  // namespace hydro
