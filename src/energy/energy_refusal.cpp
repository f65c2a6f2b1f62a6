/*
 * Gives a refusal its code and its wording through two separate switches over the same
 * enumerators. Neither switch has a default, so a new enumerator needs a case in both, or it falls
 * through to the empty results at the end. The functions keep no state.
 */
#include "energy/energy_refusal.hpp"

namespace hydro {

// The views point at string literals, so they stay valid for the whole run and the caller owns
// nothing.
std::string_view refusalCode(EnergyRefusal refusal) {
  switch (refusal) {
    case EnergyRefusal::ResidualFlowOutOfRange:
      return "residualFlowOutOfRange";
    case EnergyRefusal::DowntimeOutOfRange:
      return "downtimeOutOfRange";
    case EnergyRefusal::ElectricityPriceOutOfRange:
      return "electricityPriceOutOfRange";
    case EnergyRefusal::NoPartLoadTable:
      return "noPartLoadTable";
    case EnergyRefusal::RecordWithoutDays:
      return "recordWithoutDays";
    case EnergyRefusal::TooFewDurationPoints:
      return "tooFewDurationPoints";
    case EnergyRefusal::ExceedanceNotRising:
      return "exceedanceNotRising";
  }
  // Reached for a value that matches no case, such as an integer cast to the enum; the view is
  // then empty.
  return {};
}

// The texts are given by position, French, English, then Spanish, so a new entry must keep that
// order.
InEachLanguage refusalWords(EnergyRefusal refusal) {
  switch (refusal) {
    case EnergyRefusal::ResidualFlowOutOfRange:
      // The limits are typed into the sentences: 1000000000 is kLargestFlowLps, the upper end of
      // kResidualFlowRule. A change to a rule's range must be repeated here in all three
      // languages, and likewise for downtime and price below.
      return {"Le débit réservé doit être de 0 à 1000000000 l/s.",
              "The residual flow must be from 0 to 1000000000 l/s.",
              "El caudal ecológico debe estar entre 0 y 1000000000 l/s."};
    case EnergyRefusal::DowntimeOutOfRange:
      return {"L'indisponibilité doit être de 0 à 100 %.", "The downtime must be from 0 to 100 %.",
              "La indisponibilidad debe estar entre 0 y 100 %."};
    case EnergyRefusal::ElectricityPriceOutOfRange:
      return {"Le prix de l'électricité doit être de 0 à 100 EUR/kWh.",
              "The electricity price must be from 0 to 100 EUR/kWh.",
              "El precio de la electricidad debe estar entre 0 y 100 EUR/kWh."};
    case EnergyRefusal::NoPartLoadTable:
      return {"La turbine n'a pas de tableau à charge partielle d'où tirer la puissance.",
              "The turbine has no part-load table to take the power from.",
              "La turbina no tiene tabla de carga parcial de la que tomar la potencia."};
    case EnergyRefusal::RecordWithoutDays:
      return {"Le relevé des débits n'a aucun jour avec un débit.",
              "The flow record has no day with a flow.",
              "El registro de caudales no tiene ningún día con caudal."};
    case EnergyRefusal::TooFewDurationPoints:
      return {"Une courbe des débits classés demande au moins deux points.",
              "A flow-duration table needs at least two points.",
              "Una curva de caudales clasificados necesita al menos dos puntos."};
    case EnergyRefusal::ExceedanceNotRising:
      return {"Les temps de dépassement d'une courbe des débits classés doivent croître.",
              "The exceedances of a flow-duration table must rise.",
              "Los tiempos de superación de una curva de caudales clasificados deben crecer."};
  }
  return {"", "", ""};
}

}  // namespace hydro
