/*
 * Designs the turbine at each studied width, computes its energy over one shared record profile
 * and marks the widths that stand out. The options and the record are checked first, so a refusal
 * there ends the study before any design. A width whose design is refused still keeps its entry,
 * without figures.
 */
#include "energy/width_study.hpp"

namespace hydro {

void markWidths(WidthStudy& study) {
  WidthStudyEntry* cheapest = nullptr;
  WidthStudyEntry* strongest = nullptr;
  for (WidthStudyEntry& entry : study.widths) {
    // Past this test the figures exist, which lets both pointers be dereferenced below without a
    // further check.
    if (!entry.figures || entry.figures->meanAnnualEnergyKwh <= 0) continue;
    const EnergyFigures& figures = *entry.figures;
    // An entry without a price can still win on energy. The strict comparisons keep the earlier
    // entry on a tie.
    if (figures.eurPerAnnualKwh &&
        (!cheapest || *figures.eurPerAnnualKwh < *cheapest->figures->eurPerAnnualKwh))
      cheapest = &entry;
    if (!strongest || figures.meanAnnualEnergyKwh > strongest->figures->meanAnnualEnergyKwh)
      strongest = &entry;
  }
  if (cheapest) {
    cheapest->lowestPricePerKwh = true;
    study.lowestPricePerKwhWidthCm = cheapest->widthCm;
  }
  if (strongest) {
    strongest->mostEnergy = true;
    study.mostEnergyWidthCm = strongest->widthCm;
  }
}

WidthStudyOutcome studyWidths(const TurbineInputs& site, const FlowRecord& record,
                              const EnergyOptions& options) {
  if (std::optional<EnergyRefusal> refusal = checkEnergyOptions(options)) return *refusal;
  if (std::optional<EnergyRefusal> refusal = recordProblem(record)) return *refusal;
  const RecordProfile profile = profileOf(record);
  WidthStudy study;
  study.record = profile.summary;
  TurbineInputs inputs = site;
  for (int width = kNarrowestStudiedWidthCm; width <= kWidestStudiedWidthCm; ++width) {
    WidthStudyEntry entry;
    entry.widthCm = static_cast<Integer>(width);
    inputs.runnerWidthCm = entry.widthCm;
    entry.outcome = designTurbine(inputs);
    if (entry.outcome.design) {
      EnergyTurbine turbine = energyTurbineOf(*entry.outcome.design);
      entry.ratedPowerKw = turbine.ratedElectricKw;
      EnergyOutcome outcome = computeEnergy(turbine, profile, options);
      // The options were checked above, and an accepted design has its table.
      if (const auto* result = std::get_if<EnergyResult>(&outcome)) entry.figures = result->figures;
    }
    study.widths.push_back(std::move(entry));
  }
  // Marking waits until the list is complete, since it compares all the entries and holds pointers
  // into the vector.
  markWidths(study);
  return study;
}

}  // namespace hydro
