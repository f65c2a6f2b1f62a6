// The two drawings of a design: the turbine, then its runner stretched to the runner length
// with three dimensions.
#include "pictures/picture_io.hpp"
#include "turbine/turbine_result_screens.hpp"

namespace hydro {
namespace {

void printTitle(TurbineContext& context, Console& console, Text caption) {
  console.colour(Colour::White);
  console.locate(1, 15);
  console.print(context.texts[Text::DrawingTitle]);
  console.print(context.turbine.modelName);
  console.print("H    ");
  console.locate(28, 10);
  console.printLine(context.texts[caption]);
}

void printDimensions(TurbineDesign& d, Console& console) {
  d.drawOverallMm = store(double(d.runnerLengthMm) + 520);
  d.drawCasingMm = store(double(d.runnerLengthMm) + 92);
  d.drawRunnerDimMm = store(double(d.runnerLengthMm) + 42);
  console.colour(Colour::Cyan);
  console.locate(4, 39);
  console.print(d.drawOverallMm);
  console.endLine();
  console.locate(19, 39);
  console.print(d.drawCasingMm);
  console.endLine();
  console.locate(25, 39);
  console.print(d.drawRunnerDimMm);
  console.endLine();
}

// Refreshes once a second until a key, which is taken.
bool keyTakenAfterPause(Console& console) {
  console.pauseAwaitingKey(1);
  if (!console.keyWaiting()) return false;
  console.takeKey();
  return true;
}

}  // namespace

void showTurbineDrawings(TurbineContext& context, Console& console) {
  TurbineDesign& d = context.turbine;
  console.clear();
  drawPicture(context.pictures.tup, console);
  do {
    printTitle(context, console, Text::TurbineDrawingCaption);
  } while (!keyTakenAfterPause(console));

  drawStretchedTurbine(context.pictures.tu6, d.runnerLengthMm, d.compartments, console);
  do {
    printTitle(context, console, Text::RunnerDrawingCaption);
    printDimensions(d, console);
  } while (!keyTakenAfterPause(console));
}

}  // namespace hydro
