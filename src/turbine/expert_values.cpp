// The internal values of a design, shown in expert mode with the same French labels in every
// language.
#include "platform/base/cp437.hpp"
#include "turbine/detail/price_estimate.hpp"
#include "turbine/detail/turbine_result_screens.hpp"

namespace hydro {
namespace {

// The labels are UTF-8 in the source and are converted to code page 437 so that their accents
// print. The two overloads hand the console a Single or an Integer in its own type.
void printValue(Console& console, const char* label, Single value) {
  console.print(utf8ToCp437(label));
  console.print(value);
  console.endLine();
}

void printValue(Console& console, const char* label, Integer value) {
  console.print(utf8ToCp437(label));
  console.print(value);
  console.endLine();
}

}  // namespace

// Each pass clears the screen and redraws the whole page from the working record, which is only
// read here; the loop returns once a key is waiting.
void showExpertValues(TurbineContext& context, Console& console) {
  const DesignWork& d = context.work();
  for (;;) {
    console.clear();
    console.printLine(d.modelName);
    console.printLine();
    console.printLine();
    printValue(console, "Nombres de portées:", d.spans);
    printValue(console, "Diamètre min. de l'arbre:", d.minShaftDiameterMm);
    printValue(console, "Compartiments :", d.compartments);
    printValue(console, "Frettes   100 KG/M :", d.kwPerRpm);
    // Written out instead of going through printValue, because the limit has to follow the value
    // on the same line.
    console.print("Flexion aubages:");
    console.print(d.bladeBending);
    console.printLine(utf8ToCp437("Limite sup. à 3.8"));
    printValue(console, "Nombre de rotor:", d.rotors);
    printValue(console, "Nombre d'entretoises:", d.spacers);
    printValue(console, " Couple commande de vanne : Nm :", d.gateTorqueNm);
    console.printLine();
    printValue(console, "Prix rotor:", spareRotorPrice(d));
    console.printLine();
    // The price as the record holds it, not the euro figure of turbinePriceEur.
    printValue(console, "Prix turbine:", d.turbinePrice);
    console.pauseAwaitingKey(5);
    console.locate(25, 2);
    console.printLine(" ");
    if (console.keyWaiting()) {
      // The key is taken before returning, so that it is not still waiting when the result screen
      // opens.
      console.takeKey();
      return;
    }
  }
}

}  // namespace hydro
