// The two drawings of a design: the turbine, then its runner stretched to the runner length
// with three dimensions.
#include "pictures/picture_io.hpp"
#include "turbine/turbine_result_screens.hpp"

namespace hydro {
namespace {

void printTitle(Session& session, Console& console, Text caption) {
  console.colour(Colour::White);
  console.locate(1, 15);
  console.print(session.texts[Text::DrawingTitle]);
  console.print(session.turbine.modelName);
  console.print("H    ");
  console.locate(28, 10);
  console.printLine(session.texts[caption]);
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

void showTurbineDrawings(Session& session, Console& console) {
  TurbineDesign& d = session.turbine;
  console.clear();
  drawPicture(session.pictures.tup, console);
  do {
    printTitle(session, console, Text::TurbineDrawingCaption);
  } while (!keyTakenAfterPause(console));

  drawStretchedTurbine(session.pictures.tu6, d.runnerLengthMm, d.compartments, console);
  do {
    printTitle(session, console, Text::RunnerDrawingCaption);
    printDimensions(d, console);
  } while (!keyTakenAfterPause(console));
}

}  // namespace hydro
