/*
 * Looks up a warning's code and its text in three languages in one table, so both come from the
 * same entry. The lookup goes by the warning's value and not by its position, so the enum and the
 * table need not share an order.
 */
#include "hydraulics/penstock_warnings.hpp"

namespace hydro {
namespace {

struct WarningEntry {
  PenstockWarning warning;
  std::string_view code;
  InEachLanguage text;
};

const WarningEntry kWarnings[] = {
    {PenstockWarning::LosesOneThird,
     "penstockLosesOneThird",
     {"La conduite forcée perd plus du tiers de la chute à son entrée : un diamètre plus grand ou "
      "une conduite plus lisse en garderait davantage.",
      "The penstock loses more than a third of the head at its intake: a wider or smoother pipe "
      "would keep more of it.",
      "La tubería forzada pierde más de un tercio del salto a su entrada: un diámetro mayor o una "
      "tubería más lisa conservaría más."}},
    {PenstockWarning::DiameterOutsideAdvice,
     "diameterOutsideAdvice",
     {"Le diamètre est hors des diamètres conseillés pour ce débit.",
      "The diameter is outside the diameters advised for this flow.",
      "El diámetro está fuera de los diámetros aconsejados para este caudal."}},
    {PenstockWarning::SurgeStressAboveAllowable,
     "surgeStressAboveAllowable",
     {"Sous le coup de bélier, la contrainte de la paroi dépasse la contrainte admissible : une "
      "fermeture plus lente ou une paroi plus épaisse est nécessaire.",
      "Under the pressure surge the wall's hoop stress exceeds the allowable stress: a slower "
      "closing or a thicker wall is needed.",
      "Con el golpe de ariete, la tensión de la pared supera la tensión admisible: se necesita "
      "un cierre más lento o una pared más gruesa."}},
};

// Returns a reference into the constant table, not a copy, so the text that warningText hands on
// outlives the call.
const WarningEntry& entryOf(PenstockWarning warning) {
  for (const WarningEntry& e : kWarnings)
    if (e.warning == warning) return e;
  // Reached only by a value with no entry, which then reads as LosesOneThird; a new warning
  // therefore needs its own entry in kWarnings.
  return kWarnings[0];
}

}  // namespace

std::string_view warningCode(PenstockWarning warning) {
  return entryOf(warning).code;
}

const InEachLanguage& warningText(PenstockWarning warning) {
  return entryOf(warning).text;
}

}  // namespace hydro
