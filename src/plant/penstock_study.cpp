/*
 * Recomputes the plant for one penstock diameter after another and picks the ones of cheapest
 * energy and highest net present value. The inputs are checked first; the design flow and gross
 * head then give the range of diameters, which is cut into steps. One profile of the flow record
 * serves every row. An energy or input refusal ends the study, while a refusal by another part
 * stays in its row.
 */
#include "plant/penstock_study.hpp"

#include "energy/flow_statistics.hpp"
#include "plant/plant_calculation.hpp"

namespace hydro {
namespace {

const PlantFigures* figuresOf(const PenstockStudyRow& row) {
  const auto* plant = std::get_if<PlantRecord>(&row.plant);
  return plant ? &plant->figures : nullptr;
}

// The diameter whose figure is best by `better` (strictly, so the narrower keeps a tie).
template <class Figure, class Better>
std::optional<Single> bestDiameter(const std::vector<PenstockStudyRow>& rows, Figure figure,
                                   Better better) {
  std::optional<Single> best;
  std::optional<double> bestValue;
  for (const PenstockStudyRow& row : rows) {
    const PlantFigures* f = figuresOf(row);
    if (!f) continue;
    const std::optional<double> value = figure(*f);
    if (value && (!bestValue || better(*value, *bestValue))) {
      best = row.penstockDiameterMm;
      bestValue = value;
    }
  }
  return best;
}

}  // namespace

std::vector<Single> studiedDiametersMm(Single lowestMm, Integer highestMm) {
  std::vector<Single> diameters;
  for (int step = 0;; ++step) {
    // Counts from the lowest end, not from the previous diameter, so rounding to Single does not
    // build up. Ends of 105 and 130 give 105, 115, 125 and then 130.
    const Single d = store(double{lowestMm} + step * kPenstockStudyStepMm);
    // The strict comparison leaves the highest diameter to the push after the loop, so it appears
    // once even when a step lands on it.
    if (!(d < Single(highestMm))) break;
    diameters.push_back(d);
  }
  diameters.push_back(Single(highestMm));
  return diameters;
}

PenstockStudyOutcome studyPenstockDiameters(const PlantInputs& inputs, const FlowRecord& record,
                                            const EnergyOptions& options) {
  if (std::optional<PlantInputError> error = checkPlantInputs(inputs)) return *error;
  PenstockStudy study;
  advisePenstockDiameters({inputs.site.designFlowLps, inputs.site.grossHeadM, 0, 0, 0},
                          study.advice);
  const RecordProfile profile = profileOf(record);
  PlantInputs rowInputs = inputs;
  for (Single diameterMm :
       studiedDiametersMm(study.advice.lowestDiameterMm, study.advice.highestDiameterMm)) {
    rowInputs.site.penstock->diameterMm = diameterMm;
    PlantOutcome plant = computePlant(rowInputs, profile, options);
    if (const auto* refusal = std::get_if<PlantRefusal>(&plant)) {
      if (const auto* energy = std::get_if<EnergyRefusal>(refusal)) return *energy;
      if (const auto* error = std::get_if<PlantInputError>(refusal)) return *error;
    }
    // A row refused by the penstock or turbine is kept; figuresOf gives null for it, so
    // bestDiameter passes over it.
    study.rows.push_back({diameterMm, std::move(plant)});
  }
  study.lowestLcoeDiameterMm = bestDiameter(
      study.rows, [](const PlantFigures& f) { return f.lcoeEurPerKwh; },
      [](double a, double b) { return a < b; });
  study.highestNpvDiameterMm = bestDiameter(
      study.rows, [](const PlantFigures& f) { return f.npvEur; },
      [](double a, double b) { return a > b; });
  return study;
}

}  // namespace hydro
