// Menu choice 3, also run from the turbine result screen: the penstock's advised diameters,
// its friction head loss and wall thickness, and whether its data go on to the turbine.
#include <optional>
#include <string>

#include "hydraulics/answer_bounds.hpp"
#include "hydraulics/hydraulic_screens.hpp"
#include "hydraulics/penstock_calculation.hpp"
#include "platform/base/cp437.hpp"
#include "texts/refusal_words.hpp"

namespace hydro {
namespace {

PenstockInputs inputsOf(const HydraulicValues& v) {
  return {v.designFlowLps, v.grossHeadM, v.penstockDiameterMm, v.penstockLengthM,
          v.penstockStricklerK};
}

// A text question whose refused answers bring the question again on the next line. Empty when
// the answer is a quit letter.
std::optional<Single> askValue(Console& console, const std::string& question, Bounds bounds) {
  return askWithin(console, bounds, [&] { console.print(question); });
}

// The advice block comes back whole for a refused diameter; by then the colour is 15, so the
// repeated advice lines are white.
void askDiameter(HydraulicsContext& context, Console& console) {
  const TextSlots& t = context.texts;
  HydraulicValues& v = context.hydraulics.shared;
  PenstockResult& p = context.hydraulics.penstock;
  advisePenstockDiameters(inputsOf(v), p);
  for (;;) {
    console.print(t[Text::MinDiameterLabel]);
    console.print(p.minAdvisedDiameterMm);
    console.printLine("mm");
    console.print(t[Text::MaxDiameterLabel]);
    console.print(p.maxAdvisedDiameterMm);
    console.printLine("mm");
    console.printLine();
    console.colour(Colour::White);
    console.print(t[Text::DiameterQuestion]);
    v.penstockDiameterMm = console.readNumber();
    checkPenstockDiameter(inputsOf(v), p);
    if (p.refusal == PenstockRefusal::None) return;
  }
}

// Returns false on a quit letter.
bool askPipeData(HydraulicsContext& context, Console& console) {
  const TextSlots& t = context.texts;
  HydraulicValues& v = context.hydraulics.shared;

  console.clear();
  console.colour(Colour::Yellow);
  v.penstockDiameterMm = 1000;
  v.penstockLengthM = 1;
  v.penstockStricklerK = 500;
  console.printLine(t[Text::PenstockHeading]);
  console.printLine();
  console.colour(Colour::White);
  auto flow = askValue(console, t[Text::PenstockFlowQuestion], kPenstockFlowLps);
  if (!flow) return false;
  v.designFlowLps = *flow;
  console.printLine();
  // A head of zero or below has no wall thickness, and one beyond any real head only figures
  // that mean nothing: it is asked again on the next line.
  do {
    console.print(t[Text::GrossHeadQuestion]);
    v.grossHeadM = console.readNumber();
  } while (!penstockHeadAccepted(v.grossHeadM));
  console.printLine();
  console.colour(Colour::Green);
  console.printLine();
  askDiameter(context, console);

  console.printLine();
  auto length = askValue(console, t[Text::PenstockLengthQuestion], kPenstockLengthM);
  if (!length) return false;
  v.penstockLengthM = *length;
  console.printLine();
  console.printLine();
  console.colour(Colour::Green);
  console.printLine(t[Text::PipeStricklerHeading]);
  console.printLine();
  console.printLine();
  for (Text line : kPipeStricklerLines) console.printLine(t[line]);
  console.printLine();
  console.printLine();
  console.colour(Colour::White);
  auto stricklerK = askValue(console, t[Text::PipeStricklerQuestion], kPipeStricklerK);
  if (!stricklerK) return false;
  v.penstockStricklerK = *stricklerK;
  return true;
}

void showResult(HydraulicsContext& context, Console& console) {
  const TextSlots& t = context.texts;
  HydraulicValues& v = context.hydraulics.shared;
  PenstockResult& p = context.hydraulics.penstock;

  console.clear();
  console.colour(Colour::Yellow);
  console.printLine(t[Text::PenstockResultHeading]);
  console.printLine();
  console.printLine();
  console.printLine();
  console.colour(Colour::Cyan);
  console.print(t[Text::FlowQuestion]);
  console.print(v.designFlowLps);
  console.endLine();
  console.print(t[Text::PenstockDiameterLabel]);
  console.print(v.penstockDiameterMm);
  console.printLine("MM");
  console.print(v.penstockLengthM);
  console.printLine("M");
  console.printLine();
  computePenstockLosses(inputsOf(v), p);
  v.frictionLossM = p.frictionLossM;
  console.print(t[Text::FrictionLossLabel]);
  console.print(v.designFlowLps);
  console.print("l/s.=");
  console.print(v.frictionLossM);
  console.printLine("m");
  console.printLine();
  console.print(t[Text::GrossHeadQuestion]);
  console.print(v.grossHeadM);
  console.endLine();
  console.print(t[Text::WallThicknessLabel]);
  console.print(p.wallThicknessTotalMm);
  console.printLine("mm");
}

}  // namespace

PenstockOutcome sizePenstock(HydraulicsContext& context, Console& console) {
  if (!askPipeData(context, console)) return PenstockOutcome::Quit;
  showResult(context, console);

  HydraulicValues& v = context.hydraulics.shared;
  console.printLine();
  // A pipe that loses the whole head says so, with its figures, before it is handed on.
  if (v.frictionLossM >= v.grossHeadM) {
    console.colour(Colour::LightRed);
    console.print(utf8ToCp437(
        refusalWords(RefusalWords::PenstockLosesHead, context.language,
                     {{"loss", figureText(v.frictionLossM)}, {"head", figureText(v.grossHeadM)}})));
  }
  console.colour(Colour::White);
  console.printLine();
  switch (askYesNo(console, context.texts[Text::UsePenstockQuestion], context.lastAnswer,
                   [&] { console.printLine(context.texts[Text::YesNoReminder]); })) {
    case YesNoAnswer::Yes:
      v.penstockStatus = PenstockStatus::InUse;
      return PenstockOutcome::Accepted;
    case YesNoAnswer::No:
      v.penstockStatus = PenstockStatus::NoLosses;
      v.netHeadM = v.grossHeadM;
      return PenstockOutcome::Refused;
    case YesNoAnswer::Quit:
      break;
  }
  return PenstockOutcome::Quit;
}

}  // namespace hydro
