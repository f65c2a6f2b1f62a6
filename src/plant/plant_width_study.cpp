/*
 * Computes the plant at each whole-centimetre runner width, then marks the best widths. The energy
 * options and the record are checked before the loop, and the record is profiled once for all
 * widths. Each pass adds one entry to study.widths.widths and one to study.plants, so an index
 * into one fits the other. The marking comes last because it compares all the widths.
 */
#include "plant/plant_width_study.hpp"

#include "energy/annual_energy.hpp"

namespace hydro {
namespace {

// Marks the widths of the lowest price per annual kWh and of the most energy.
void markWidths(WidthStudy& study) {
  // These point into study.widths, which must not grow while they are in use. Both may end on the
  // same entry, which then carries both marks.
  WidthStudyEntry* cheapest = nullptr;
  WidthStudyEntry* strongest = nullptr;
  for (WidthStudyEntry& entry : study.widths) {
    // Leaves out refused widths and those that make no energy, so neither mark can fall on them.
    if (!entry.figures || entry.figures->meanAnnualEnergyKwh <= 0) continue;
    const EnergyFigures& figures = *entry.figures;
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

// The first width of the least (or greatest) figure.
template <class Better>
std::optional<std::size_t> bestPlace(const std::vector<PlantWidth>& plants,
                                     std::optional<double> PlantFigures::*figure, Better better) {
  std::optional<std::size_t> best;
  for (std::size_t i = 0; i < plants.size(); ++i) {
    if (!plants[i].figures || !((*plants[i].figures).*figure)) continue;
    // Only a strictly better figure replaces the best, so if widths 12 and 14 share the lowest
    // LCOE, 12 keeps it.
    if (!best || better(*((*plants[i].figures).*figure), *((*plants[*best].figures).*figure)))
      best = i;
  }
  return best;
}

void markPlantWidths(PlantWidthStudy& study) {
  if (auto cheapest = bestPlace(study.plants, &PlantFigures::lcoeEurPerKwh,
                                [](double a, double b) { return a < b; })) {
    study.plants[*cheapest].lowestLcoe = true;
    // The index was found in study.plants but reads the width from study.widths, which holds only
    // while the two lists are filled in step.
    study.lowestLcoeWidthCm = study.widths.widths[*cheapest].widthCm;
  }
  if (auto richest = bestPlace(study.plants, &PlantFigures::npvEur,
                               [](double a, double b) { return a > b; })) {
    study.plants[*richest].highestNpv = true;
    study.highestNpvWidthCm = study.widths.widths[*richest].widthCm;
  }
}

}  // namespace

PlantWidthStudyOutcome studyPlantWidths(const PlantInputs& plant, const FlowRecord& record,
                                        const EnergyOptions& options) {
  if (std::optional<EnergyRefusal> refusal = checkEnergyOptions(options)) return *refusal;
  if (std::optional<EnergyRefusal> refusal = recordProblem(record)) return *refusal;
  const RecordProfile profile = profileOf(record);
  PlantWidthStudy study;
  study.widths.record = profile.summary;
  PlantInputs inputs = plant;
  for (int width = kNarrowestStudiedWidthCm; width <= kWidestStudiedWidthCm; ++width) {
    WidthStudyEntry entry;
    entry.widthCm = static_cast<Integer>(width);
    inputs.site.runnerWidthCm = entry.widthCm;
    PlantOutcome outcome = computePlant(inputs, profile, options);
    PlantWidth atWidth;
    if (auto* computed = std::get_if<PlantRecord>(&outcome)) {
      // The rated power and proposed width must be read before the design is moved into the entry
      // below.
      entry.ratedPowerKw = double(computed->turbine.partLoadRows.front().electricKw);
      entry.outcome.proposedWidthCm = computed->turbine.turbine.proposedWidthCm;
      entry.outcome.design = std::move(computed->turbine);
      entry.figures = computed->energy.figures;
      atWidth.figures = std::move(computed->figures);
    } else if (auto* turbine = std::get_if<TurbineOutcome>(&std::get<PlantRefusal>(outcome))) {
      // A turbine refusal belongs to this width alone: the entry keeps it, both sets of figures
      // stay empty and the loop goes on.
      entry.outcome = std::move(*turbine);
    } else {
      // Any other refusal ends the whole study, and the widths already computed are dropped.
      return std::get<PlantRefusal>(std::move(outcome));
    }
    study.widths.widths.push_back(std::move(entry));
    study.plants.push_back(std::move(atWidth));
  }
  markWidths(study.widths);
  markPlantWidths(study);
  return study;
}

}  // namespace hydro
