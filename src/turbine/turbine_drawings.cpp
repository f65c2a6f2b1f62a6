// The two drawings of a design: the turbine, then its runner stretched to the runner length
// with three dimensions.
#include "pictures/picture_io.hpp"
#include "turbine/design_drawings.hpp"
#include "turbine/detail/turbine_result_screens.hpp"

namespace hydro {
namespace {

void printLabel(Console& console, const DrawnLabel& label) {
  console.colour(label.colour);
  console.locate(label.row, label.column);
  console.print(label.text);
}

void printTitle(TurbineContext& context, Console& console, Text caption) {
  printLabel(console, drawingTitle(context.texts[Text::DrawingTitle], context.work().modelName));
  console.locate(28, 10);
  console.printLine(context.texts[caption]);
}

void printDimensions(const DesignWork& d, Console& console) {
  for (const DrawnLabel& label : dimensionLabels(drawingDimensions(d.runnerLengthMm))) {
    printLabel(console, label);
    console.endLine();
  }
}

// Refreshes once a second until a key, which is taken.
bool keyTakenAfterPause(Console& console) {
  console.pauseAwaitingKey(1);
  if (!console.keyWaiting()) return false;
  // A key left waiting here would end the next drawing's loop at its first pause.
  console.takeKey();
  return true;
}

}  // namespace

void showTurbineDrawings(TurbineContext& context, Console& console) {
  const DesignWork& d = context.work();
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
