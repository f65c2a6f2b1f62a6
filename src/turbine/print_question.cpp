// The print question after a turbine design, the printer choice and the report. Every path
// ends in the main menu. For the second printer swapport exchanges the two ports around the
// report, so that the first channel reaches the second printer meanwhile.
//
// Mended fault: a printer that cannot take the report (no spooler, a file that cannot be
// written, a command that fails or exits non-zero) does not end the run. Its device error is
// shown on a line of its own, a key is awaited, swapport is run again if it ran before (so the
// ports are never left exchanged), and the main menu comes; the session goes on. When swapport
// cannot be run or fails, nothing is printed: a line says that the second printer could not be
// selected, a key is awaited, and the main menu comes.
#include "platform/console/answers.hpp"
#include "platform/printer/printer_error.hpp"
#include "turbine/turbine_report.hpp"
#include "turbine/turbine_screens.hpp"

namespace hydro {
namespace {

const InEachLanguage kSecondPrinterNotSelected{
    "La seconde imprimante (LPT2) n'a pas pu \x88tre choisie : rien n'est imprim\x82",
    "The second printer (LPT2) could not be selected: nothing is printed",
    "No se pudo seleccionar la segunda impresora (LPT2): no se imprime nada"};

// False when swapport cannot be run or fails: the ports are then as they were.
bool swapPrinterPorts(TurbineContext& context) {
  Services& services = context.services;
  return services.switchPorts(services.ports, services.programDirectory);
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
    if (!swapPrinterPorts(context)) {
      // The first channel still reaches the first printer, which the user did not choose.
      console.printLine();
      console.printLine(kSecondPrinterNotSelected.in(context.language));
      console.waitKey();
      return;
    }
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
