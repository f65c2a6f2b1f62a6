// Menu choice 1: the flow of a stream over a rectangular measuring weir.
#include "hydraulics/answer_bounds.hpp"
#include "hydraulics/hydraulic_screens.hpp"
#include "hydraulics/weir_calculation.hpp"
#include "pictures/picture_io.hpp"

namespace hydro {
namespace {

// The picture is drawn right after the clear and the texts are then placed over it at fixed
// positions, so a changed picture means checking the marks as well.
void showExplanation(HydraulicsContext& context, Console& console) {
  const TextSlots& t = context.texts;
  console.colour(Colour::White);
  console.clear();
  drawPicture(context.pictures.devers, console);
  console.colour(Colour::Green);
  console.locate(1, 8);
  console.printLine(t[Text::WeirTitle]);
  console.locate(2, 8);
  console.printLine(" ______________________");
  console.printLine();
  console.colour(Colour::White);
  console.printLine(t[Text::WeirExplanation1]);
  console.printLine();
  console.printLine(t[Text::WeirExplanation2]);
  console.printLine(t[Text::WeirExplanation3]);
  console.printLine();
  console.printLine(t[Text::WeirExplanation4]);
  console.printLine(t[Text::WeirExplanation5]);
  console.printLine();
  console.printLine(t[Text::WeirExplanation6]);
  console.printLine(t[Text::WeirExplanation7]);
  // The marks stand on the drawing's dimension lines.
  console.locate(22, 16);
  console.print("Min 2 x H");
  console.locate(17, 44);
  console.print("Min 4 x H");
  console.locate(21, 70);
  console.print("H");
  console.waitKey();
}

}  // namespace

// A quit letter at either question returns at once: the weir record then keeps the values accepted
// so far, beside the flow of the last completed run, or 0 if there was none.
HydraulicsOutcome measureWeirFlow(HydraulicsContext& context, Console& console) {
  const TextSlots& t = context.texts;
  WeirMeasurement& weir = context.hydraulics.weir;
  showExplanation(context, console);

  console.clear();
  console.colour(Colour::Yellow);
  drawPicture(context.pictures.debit, console);

  // The colour is left white by the prompt, so a repeated instruction line shows in white.
  AnswerPlace lengthPlace(16, 22);
  auto crestLength = askWithinAt(console, kWeirCrestLengthM, lengthPlace, "L", [&] {
    console.locate(2, 2);
    console.printLine(t[Text::CrestLengthInstruction]);
    console.colour(Colour::White);
  });
  if (!crestLength) return HydraulicsOutcome::Quit;
  weir.weirCrestLengthM = *crestLength;

  AnswerPlace headPlace(17, 36);
  auto head = askWithinAt(console, kWeirHeadM, headPlace, "H", [&] {
    // Yellow is set again here because the length prompt left the colour white; unlike the length
    // instruction, a repeated head instruction therefore shows in yellow.
    console.colour(Colour::Yellow);
    // The same row as the crest length instruction, which this text is written over.
    console.locate(2, 2);
    console.printLine(t[Text::WeirHeadInstruction]);
    console.colour(Colour::White);
  });
  if (!head) return HydraulicsOutcome::Quit;
  weir.weirHeadM = *head;

  // A crest of 1 m with a head of 0.2 m gives 400 x 1 x 0.2 x sqrt(3.924) = 158.5 L/s: the record
  // keeps the full figure, the screen shows 158.
  const WeirResult result = computeWeirFlow({weir.weirCrestLengthM, weir.weirHeadM});
  weir.weirFlowLps = result.weirFlowLps;
  console.locate(28, 12);
  console.print(t[Text::WeirFlowLabel]);
  console.print(result.shownWeirFlowLps);
  console.printLine(t[Text::WeirFlowUnit]);
  // The wait must come before the clear, or the result would vanish unread.
  console.waitKey();
  console.clear();
  return HydraulicsOutcome::Shown;
}

}  // namespace hydro
